#include "choicetabstop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace nz330 {

namespace {

void placeTabStop(const QButtonGroup* group) {
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.front();
    for (QAbstractButton* button : buttons) {
        const int policy = button->focusPolicy();
        button->setFocusPolicy(
            Qt::FocusPolicy(button == stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace

void keepTabStopOnCheckedButton(QButtonGroup* group) {
    // Qt moves the Tab stop only to a button that receives the focus; a choice set by the
    // program (a file load, config.dat) would leave it on the button focused last, or on the
    // first one of the group.
    placeTabStop(group);
    QObject::connect(group, &QButtonGroup::buttonToggled, group,
                     [group](QAbstractButton*, bool) { placeTabStop(group); });
}

} // namespace nz330
