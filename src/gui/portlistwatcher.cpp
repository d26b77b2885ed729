/*
 * Polls the port directory on a one-second timer and applies the added and removed names, as
 * computed by portListChange, to a combo box. Between looks it remembers which devices were
 * present, so that a change is measured against the previous look. Edits are made with the combo's
 * signals blocked. Afterwards the selection and the typed text are put back, and onChange hears
 * what changed.
 */
#include "portlistwatcher.h"

#include "app/portdiscovery.h"
#include "app/portwatch.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace nz330 {

namespace {

QStringList names(const QList<PortItem>& items) {
    QStringList list;
    for (const PortItem& item : items)
        list << item.name;
    return list;
}

/// The items whose devices are there.
QStringList presentNames(const QList<PortItem>& items) {
    QStringList list;
    for (const PortItem& item : items)
        if (item.present)
            list << item.name;
    return list;
}

} // namespace

PortListWatcher::PortListWatcher(QComboBox* list, PortDirectory& ports, std::function<bool()> busy,
                                 QObject* parent)
    : QObject(parent), list_(list), ports_(ports), busy_(std::move(busy)) {
    connect(&timer_, &QTimer::timeout, this, &PortListWatcher::look);
    timer_.start(kIntervalMs);
}

void PortListWatcher::look() {
    // A missing busy function counts as never busy.
    if (busy_ && busy_())
        return;
    // What the list showed before the first look is what had been found then.
    if (!primed_)
        before_ = presentNames(ports_.items());
    primed_ = true;
    const auto items = ports_.discover();
    // A failed discovery changes nothing, before_ included.
    if (!items)
        return;
    QStringList listed;
    for (int i = 0; i < list_->count(); ++i)
        listed << list_->itemText(i);
    const int chosenIndex = list_->currentIndex();
    // An item counts as chosen only when the edit text still matches the item at the current
    // index; index 1 "COM3" with "COM7" typed gives no chosen item.
    const QString chosen = chosenIndex >= 0 && list_->currentText() == list_->itemText(chosenIndex)
                               ? list_->itemText(chosenIndex)
                               : QString();
    const QStringList present = presentNames(*items);
    const PortListChange change = portListChange(listed, chosen, before_, names(*items), present);
    // The baseline moves on even when the list needs no edit.
    before_ = present;
    if (change.isEmpty() && !change.chosenGone)
        return;
    {
        // Editing the list is no port change: the chosen item and the text stay as they were.
        const QSignalBlocker blocker(list_);
        const QString text = list_->currentText();
        const QString current = chosenIndex >= 0 ? list_->itemText(chosenIndex) : QString();
        for (const QString& name : change.removed)
            list_->removeItem(list_->findText(name, Qt::MatchExactly));
        for (const QString& name : change.appended) {
            list_->addItem(name);
            // The new item is the last row, so its tooltip goes on count() - 1, taken from the
            // discovered item of the same name.
            for (const PortItem& item : *items)
                if (item.name == name)
                    list_->setItemData(list_->count() - 1, item.toolTip(), Qt::ToolTipRole);
        }
        // Removals shift indexes, so the old current item is found again by its text; -1 when
        // nothing was current.
        list_->setCurrentIndex(current.isEmpty() ? -1 : list_->findText(current, Qt::MatchExactly));
        // setCurrentIndex replaces the edit text, so the text saved beforehand is put back.
        list_->setEditText(text);
    }
    if (onChange)
        onChange(change);
}

} // namespace nz330
