#include "displaycheck.h"

#include <QtGlobal>

namespace nz330 {

namespace {

bool isX11(const QString& platform) {
    return platform == QLatin1String("xcb");
}

bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

} // namespace

DisplayChoice chooseDisplay(const QStringList& arguments,
                            const std::function<QString(const char*)>& environment) {
    // Qt reads "-platform NAME" (also written "--platform NAME") before anything else, then
    // QT_QPA_PLATFORM; either may list several platforms, tried in turn, each with options
    // after a colon ("offscreen:fontengine=freetype").
    QString asked = environment("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform")) {
            asked = arguments[i + 1];
            break;
        }
    }
    DisplayChoice choice;
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        choice.platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();

    const QString x11 = environment("DISPLAY");
    const QString wayland = environment("WAYLAND_DISPLAY");
    if (choice.platforms.isEmpty()) {
        choice.display = !x11.isEmpty() ? x11 : wayland;
        choice.missing = choice.display.isEmpty();
        return choice;
    }
    // The first platform that can open: one that needs a display and has it, or any other.
    choice.missing = true;
    for (const QString& platform : std::as_const(choice.platforms)) {
        const bool needsDisplay = isX11(platform) || isWayland(platform);
        const QString display = isX11(platform) ? x11 : wayland;
        if (!needsDisplay || !display.isEmpty()) {
            choice.missing = false;
            if (needsDisplay)
                choice.display = display;
            break;
        }
    }
    return choice;
}

DisplayChoice chooseDisplay(const QStringList& arguments) {
    return chooseDisplay(arguments, [](const char* name) { return qEnvironmentVariable(name); });
}

} // namespace nz330
