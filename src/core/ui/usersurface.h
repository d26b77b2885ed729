#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

namespace nz330 {

/// A text as the installer reads it: one the code keeps as a Polish constant, marked with
/// QT_TRANSLATE_NOOP("nz330::ui", ...), in the language of the run; any other text (already
/// translated where it was made) as it is. The window and nz330-cli pass every message and
/// status text through it.
inline QString shownText(const QString& text) {
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("nz330::ui", source.constData());
}

/// The panels of the status bar, left to right: what a procedure is doing, the place of the
/// progress bar, the transmitter's version text, and the port's state ("COM: Open").
enum class StatusPanel { Activity = 0, Progress = 1, DeviceVersion = 2, PortState = 3 };

/// What the procedures show and ask of the installer: the main window in the GUI, the terminal
/// in the command-line tool, a recorder in tests.
class UserSurface {
public:
    virtual ~UserSurface() = default;

    /// A plain message box with an OK button; returns when it is closed.
    virtual void showMessage(const QString& text) = 0;
    /// An information message box with an OK button.
    virtual void showInformation(const QString& text) { showMessage(text); }
    /// A message box whose detail text explains the message (a system reason, a remedy).
    virtual void showMessageWithDetail(const QString& text, const QString& detail) {
        Q_UNUSED(detail);
        showMessage(text);
    }
    /// A message of the check before a write, which keeps the write from starting: a field
    /// not filled in, a radio group without a choice, a system not built yet. A plain message
    /// box like any other in the window; nz330-cli prints it as one of its own lines.
    virtual void showRefusalBeforeWrite(const QString& text) { showMessage(text); }
    /// The text of a status-bar panel.
    virtual void setStatusText(StatusPanel panel, const QString& text) = 0;
    virtual QString statusText(StatusPanel panel) const = 0;
    /// The progress bar (range 0..32; a larger position shows full).
    virtual void setProgress(int position) = 0;
    virtual int progress() const = 0;
    /// The main window's caption.
    virtual void setWindowCaption(const QString& caption) { Q_UNUSED(caption); }
    /// Enables or disables the main window (disabled while a procedure runs).
    virtual void setWindowEnabled(bool enabled) = 0;
    /// The manufacturer-code dialog: the code typed and OK, "****" for "Anuluj", nothing when
    /// the dialog was closed by its frame.
    virtual std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) = 0;
};

} // namespace nz330
