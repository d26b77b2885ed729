// MainWindow as the UserSurface of the procedures.
#include "mainwindow.h"

#include "panelstatusbar.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace nz330 {

void MainWindow::showMessage(const QString& text) {
    const QString detail = journalNote_.detailFor(text, {});
    services_.prompts.message(detail.isEmpty() ? Prompts::Kind::Plain : Prompts::Kind::WithDetail,
                              text, detail);
}

void MainWindow::showInformation(const QString& text) {
    services_.prompts.message(Prompts::Kind::Information, text, {});
}

void MainWindow::showMessageWithDetail(const QString& text, const QString& detail) {
    services_.prompts.message(Prompts::Kind::WithDetail, text,
                              journalNote_.detailFor(text, detail));
}

void MainWindow::setStatusText(StatusPanel panel, const QString& text) {
    panelStatusBar->showText(int(panel), text);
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
    setWindowTitle(closePending_ ? kClosesAfterProcedure + caption : caption);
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
