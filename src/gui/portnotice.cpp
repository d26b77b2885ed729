#include "portnotice.h"

#include "ui/usersurface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace nz330 {

namespace {} // namespace

PortNotice::PortNotice(UserSurface& surface, QComboBox* ports, QAbstractButton* write,
                       QObject* parent)
    : QObject(parent), surface_(surface) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &PortNotice::clear);
    // Only the installer's own choice: the list choosing a device that appeared is what the
    // message tells of.
    if (ports) {
        connect(ports, &QComboBox::activated, this, &PortNotice::clear);
        if (QLineEdit* typed = ports->lineEdit())
            connect(typed, &QLineEdit::textEdited, this, &PortNotice::clear);
    }
    // Pressed comes before the click that starts the write, with the mouse and with Enter.
    if (write)
        connect(write, &QAbstractButton::pressed, this, &PortNotice::clear);
}

void PortNotice::show(const QString& text) {
    text_ = text;
    surface_.setStatusText(StatusPanel::Activity, text);
    expiry_.start(timeout_);
}

QString PortNotice::shown() const {
    return !text_.isEmpty() && surface_.statusText(StatusPanel::Activity) == text_ ? text_
                                                                                   : QString();
}

void PortNotice::clear() {
    expiry_.stop();
    if (!shown().isEmpty())
        surface_.setStatusText(StatusPanel::Activity, QString());
    text_.clear();
}

} // namespace nz330
