#include "windowsurface.h"

#include "dialogs.h"
#include "panelstatusbar.h"
#include "pendingclose.h"

#include "ui/caption.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace nz330 {

WindowSurface::WindowSurface(QWidget& window, Prompts& prompts, const TrafficJournal* journal,
                             PendingClose& pendingClose)
    : window_(window), prompts_(prompts), pendingClose_(pendingClose), journalNote_(journal) {}

void WindowSurface::showOn(PanelStatusBar* statusBar, QProgressBar* progressBar) {
    statusBar_ = statusBar;
    progressBar_ = progressBar;
}

void WindowSurface::showMessage(const QString& text) {
    const QString detail = journalNote_.detailFor(text, {});
    prompts_.message(detail.isEmpty() ? Prompts::Kind::Plain : Prompts::Kind::WithDetail,
                     shownText(text), detail);
}

void WindowSurface::showInformation(const QString& text) {
    prompts_.message(Prompts::Kind::Information, shownText(text), {});
}

void WindowSurface::showMessageWithDetail(const QString& text, const QString& detail) {
    prompts_.message(Prompts::Kind::WithDetail, shownText(text),
                     journalNote_.detailFor(text, detail));
}

void WindowSurface::setStatusText(StatusPanel panel, const QString& text) {
    statusBar_->showText(int(panel), shownText(text));
}

void WindowSurface::showShortened(StatusPanel panel, const QString& shown, const QString& whole) {
    statusBar_->showText(int(panel), shown, whole);
}

QString WindowSurface::statusText(StatusPanel panel) const {
    return statusBar_->panel(int(panel))->text();
}

void WindowSurface::setProgress(int position) {
    progress_ = position;
    // A position beyond the range shows the bar full.
    progressBar_->setValue(qBound(progressBar_->minimum(), position, progressBar_->maximum()));
}

void WindowSurface::setWindowCaption(const QString& caption) {
    // The tool's own caption at the start of any caption is shown in the language of the run.
    QString shown = caption;
    if (shown.startsWith(kWindowCaption))
        shown.replace(0, kWindowCaption.size(), windowCaption());
    window_.setWindowTitle(pendingClose_.caption(shown));
}

void WindowSurface::setWindowEnabled(bool enabled) {
    // Disabling takes the focus from the field that has it; it goes back there afterwards, as
    // if the field had never been left.
    if (!enabled && window_.isEnabled()) {
        QWidget* focus = QApplication::focusWidget();
        focusBeforeDisabling_ = focus && window_.isAncestorOf(focus) ? focus : nullptr;
    }
    window_.setEnabled(enabled);
    journalNote_.windowEnabled(enabled);
    if (enabled && focusBeforeDisabling_) {
        focusBeforeDisabling_->setFocus(Qt::OtherFocusReason);
        focusBeforeDisabling_ = nullptr;
    }
    // A close that came meanwhile runs once the procedure has returned to the event loop.
    if (enabled)
        pendingClose_.windowEnabled();
}

std::optional<QByteArray> WindowSurface::askManufacturerCode(const QString& deviceVersion) {
    return prompts_.manufacturerCode(deviceVersion);
}

} // namespace nz330
