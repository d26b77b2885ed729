// MainWindow as the UserSurface of the procedures.
#include "mainwindow.h"

#include "panelstatusbar.h"

#include "ui/caption.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace nz330 {

void MainWindow::showMessage(const QString& text) {
    const QString detail = journalNote_.detailFor(text, {});
    services_.prompts.message(detail.isEmpty() ? Prompts::Kind::Plain : Prompts::Kind::WithDetail,
                              shownText(text), detail);
}

void MainWindow::showInformation(const QString& text) {
    services_.prompts.message(Prompts::Kind::Information, shownText(text), {});
}

void MainWindow::showMessageWithDetail(const QString& text, const QString& detail) {
    services_.prompts.message(Prompts::Kind::WithDetail, shownText(text),
                              journalNote_.detailFor(text, detail));
}

void MainWindow::setStatusText(StatusPanel panel, const QString& text) {
    panelStatusBar->showText(int(panel), shownText(text));
}

QString MainWindow::statusText(StatusPanel panel) const {
    return panelStatusBar->panel(int(panel))->text();
}

void MainWindow::setProgress(int position) {
    progress_ = position;
    // A position beyond the range shows the bar full.
    progressBar->setValue(qBound(progressBar->minimum(), position, progressBar->maximum()));
}

void MainWindow::setWindowCaption(const QString& caption) {
    // The tool's own caption at the start of any caption is shown in the language of the run.
    QString shown = caption;
    if (shown.startsWith(kWindowCaption))
        shown.replace(0, kWindowCaption.size(), windowCaption());
    setWindowTitle(closePending_ ? closesAfterProcedure() + shown : shown);
}

void MainWindow::setWindowEnabled(bool enabled) {
    // Disabling takes the focus from the field that has it; it goes back there afterwards, as
    // if the field had never been left.
    if (!enabled && isEnabled()) {
        QWidget* focus = QApplication::focusWidget();
        focusBeforeDisabling_ = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    setEnabled(enabled);
    journalNote_.windowEnabled(enabled);
    if (enabled && focusBeforeDisabling_) {
        focusBeforeDisabling_->setFocus(Qt::OtherFocusReason);
        focusBeforeDisabling_ = nullptr;
    }
    // A close that came meanwhile runs once the procedure has returned to the event loop.
    if (enabled && closePending_)
        QMetaObject::invokeMethod(this, &MainWindow::closeWhenIdle, Qt::QueuedConnection);
}

std::optional<QByteArray> MainWindow::askManufacturerCode(const QString& deviceVersion) {
    return services_.prompts.manufacturerCode(deviceVersion);
}

} // namespace nz330
