#pragma once

#include "app/journalnote.h"
#include "ui/usersurface.h"

#include <QPointer>

class QProgressBar;
class QWidget;

namespace nz330 {

class PanelStatusBar;
class PendingClose;
class Prompts;

/// The main window as the procedures see it: its message boxes, status bar, progress bar and
/// caption, and its enabling while a procedure runs.
class WindowSurface : public UserSurface {
public:
    WindowSurface(QWidget& window, Prompts& prompts, const TrafficJournal* journal,
                  PendingClose& pendingClose);

    /// The bars the texts and the progress go to, once the window has built them.
    void showOn(PanelStatusBar* statusBar, QProgressBar* progressBar);

    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    void showMessageWithDetail(const QString& text, const QString& detail) override;
    void setStatusText(StatusPanel panel, const QString& text) override;
    QString statusText(StatusPanel panel) const override;
    void setProgress(int position) override;
    int progress() const override { return progress_; }
    void setWindowCaption(const QString& caption) override;
    void setWindowEnabled(bool enabled) override;
    std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) override;

    /// A short form of a text too long for the panel, the whole text its tooltip (both already
    /// in the language of the run).
    void showShortened(StatusPanel panel, const QString& shown, const QString& whole);

private:
    QWidget& window_;
    Prompts& prompts_;
    PendingClose& pendingClose_;
    PanelStatusBar* statusBar_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    int progress_ = 0;
    QPointer<QWidget> focusBeforeDisabling_;
    JournalNote journalNote_;
};

} // namespace nz330
