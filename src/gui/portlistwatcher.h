#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QComboBox;

namespace nz330 {

class PortDirectory;
struct PortListChange;

/// Keeps the "Port COM:" list in step with the serial devices plugged in and out: one look a
/// second at most, none while a procedure runs. New devices are appended, gone ones taken out
/// (the chosen one stays), nothing is re-sorted; a mapped entry whose device is missing is
/// listed but does not count as a device that appeared. Choosing an item is left to the
/// window.
class PortListWatcher : public QObject {
    Q_OBJECT
public:
    /// The shortest time between two looks at the devices.
    static constexpr int kIntervalMs = 1000;

    /// busy: whether a procedure runs (no look is taken then).
    PortListWatcher(QComboBox* list, PortDirectory& ports, std::function<bool()> busy,
                    QObject* parent = nullptr);

    /// Told after the list was brought up to date, with what changed.
    std::function<void(const PortListChange& change)> onChange;

    /// Looks at the devices now (the timer does so once a second) and updates the list.
    void look();

private:
    QComboBox* list_;
    PortDirectory& ports_;
    std::function<bool()> busy_;
    QStringList before_;
    bool primed_ = false;
    QTimer timer_;
};

} // namespace nz330
