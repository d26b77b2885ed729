// Whether the window has a display to open on, read as Qt reads it: -platform, else
// QT_QPA_PLATFORM, else Qt's default; X11 needs DISPLAY, Wayland WAYLAND_DISPLAY.
#include "displaycheck.h"

#include <QHash>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// Each case gives the arguments and the environment, then whether a display is missing and which
// display value is chosen.
TEST(DisplayCheck, AMissingDisplayIsOneThatEveryPlatformQtWouldTryLacks) {
    struct Case {
        const char* what;
        QStringList arguments;
        QHash<QString, QString> environment;
        bool missing;
        const char* display;
    };
    // A platform may carry ":options" and may be a ";" list, in which the first entry able to open
    // wins. "wayland;xcb" with only DISPLAY ":2" gives ":2". -platform and --platform both
    // override QT_QPA_PLATFORM, but a -platform with no name after it is ignored.
    const Case cases[] = {
        {"nothing set", {}, {}, true, ""},
        {"X11 by default", {}, {{"DISPLAY", ":0"}}, false, ":0"},
        {"Wayland by default", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false, "wayland-0"},
        {"xcb without DISPLAY", {}, {{"QT_QPA_PLATFORM", "xcb"}}, true, ""},
        {"xcb with DISPLAY", {}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, false, ":1"},
        {"xcb when only Wayland is there",
         {},
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         true,
         ""},
        {"wayland without WAYLAND_DISPLAY", {}, {{"QT_QPA_PLATFORM", "wayland"}}, true, ""},
        {"wayland-egl with it",
         {},
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "w"}},
         false,
         "w"},
        {"offscreen needs none", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, false, ""},
        {"offscreen with options",
         {},
         {{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}},
         false,
         ""},
        {"the second of a list",
         {},
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":2"}},
         false,
         ":2"},
        {"a list of which none can open", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true, ""},
        {"-platform before the variable",
         {"-platform", "offscreen"},
         {{"QT_QPA_PLATFORM", "xcb"}},
         false,
         ""},
        {"--platform", {"--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true, ""},
        {"-platform without its name is not read", {"-platform"}, {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The argument list starts with a program name, as argv does. The lookup returns an empty
        // string for any name the case does not set, so nothing from the real environment is read.
        const DisplayChoice choice = chooseDisplay(
            QStringList{QStringLiteral("nz330")} + c.arguments,
            [&c](const char* name) { return c.environment.value(QString::fromLatin1(name)); });
        EXPECT_EQ(choice.missing, c.missing);
        EXPECT_EQ(choice.display, QString::fromLatin1(c.display));
    }
}

} // namespace
} // namespace nz330
