#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nz330 {

/// Where the window would open, as Qt will choose it: the platform asked for by -platform on
/// the command line, else by QT_QPA_PLATFORM, else Qt's default (X11, or Wayland), and the
/// display that platform needs.
struct DisplayChoice {
    /// The platforms Qt tries in turn ("xcb", "wayland", "offscreen" ...); empty for its default.
    QStringList platforms;
    /// The display named by the environment for the platforms that need one (":0",
    /// "wayland-0"); empty when there is none.
    QString display;
    /// True when every platform Qt would try needs a display and none is named: Qt would end
    /// the program with an abort. Platforms the tool does not know are trusted to work.
    bool missing = false;
};

/// arguments as the program received them (its name first); environment gives the value of a
/// variable, empty when it is not set.
DisplayChoice chooseDisplay(const QStringList& arguments,
                            const std::function<QString(const char*)>& environment);

/// The same for this process's command line and environment.
DisplayChoice chooseDisplay(const QStringList& arguments);

} // namespace nz330
