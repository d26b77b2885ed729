// TForm1 as the UserSurface of the procedures.
#include "tform1.h"

#include "panelstatusbar.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace nz330 {

void TForm1::showMessage(const QString& text) {
    const QString detail = journalNote_.detailFor(text, {});
    services_.prompts.message(detail.isEmpty() ? Prompts::Kind::Plain : Prompts::Kind::WithDetail,
                              text, detail);
}

void TForm1::showInformation(const QString& text) {
    services_.prompts.message(Prompts::Kind::Information, text, {});
}

void TForm1::showMessageWithDetail(const QString& text, const QString& detail) {
    services_.prompts.message(Prompts::Kind::WithDetail, text,
                              journalNote_.detailFor(text, detail));
}

void TForm1::setStatusText(int panel, const QString& text) {
    if (panel >= 0 && panel < int(PanelStatusBar::kWidths.size()))
        StatusBar1->showText(panel, text);
}

QString TForm1::statusText(int panel) const {
    if (panel >= 0 && panel < int(PanelStatusBar::kWidths.size()))
        return StatusBar1->panel(panel)->text();
    return {};
}

void TForm1::setProgress(int position) {
    progress_ = position;
    // A position beyond the range shows the bar full.
    postep->setValue(qBound(postep->minimum(), position, postep->maximum()));
}

void TForm1::setWindowCaption(const QString& caption) {
    setWindowTitle(closePending_ ? kClosesAfterProcedure + caption : caption);
}

void TForm1::setWindowEnabled(bool enabled) {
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
        QMetaObject::invokeMethod(this, &TForm1::closeWhenIdle, Qt::QueuedConnection);
}

std::optional<QByteArray> TForm1::askManufacturerCode(const QString& deviceVersion) {
    return services_.prompts.manufacturerCode(deviceVersion);
}

} // namespace nz330
