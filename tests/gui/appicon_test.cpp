// The window's icon and the desktop entry that a taskbar matches the window with.
#include "appicon.h"
#include "dialogs.h"

#include <QImage>
#include <QSettings>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(ApplicationIcon, IsPaintedAtTheSizesATaskbarAsksFor) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 64, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        // The case's grey below the display, the transparent corner above it.
        const QColor body = image.pixelColor(size * 30 / 64, size * 54 / 64);
        EXPECT_EQ(body.alpha(), 255) << size;
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << size;
    }
}

TEST(DesktopEntry, NamesTheWindowsClassTheApplicationName) {
    // Qt gives the window on X11 the application name as its class, which main() sets to
    // the caption's title.
    QSettings entry(QStringLiteral(NZ330_PACKAGING "/nz330.desktop"), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")).toString(), kApplicationTitle);
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("nz330"));
}

} // namespace
} // namespace nz330
