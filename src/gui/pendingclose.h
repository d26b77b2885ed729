#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace nz330 {

/// A close that comes while a procedure runs (the window is disabled then) waits for it:
/// closing at once would cut a write short and pull the port from under it. The close is
/// remembered, the caption says so, and it runs when the procedure has ended.
class PendingClose : public QObject {
    Q_OBJECT
public:
    /// procedureRunning tells whether a procedure is still under way.
    PendingClose(QWidget& window, std::function<bool()> procedureRunning);

    /// For the window's close event: true when the close has to wait.
    bool postpone();
    /// A caption as the window shows it: the notice in front while a close waits.
    QString caption(const QString& shown) const;
    /// The window has been enabled again: a waiting close runs once the procedure has returned
    /// to the event loop.
    void windowEnabled();

    /// Put before the caption while a close waits for the running procedure to end.
    static QString notice();

private:
    bool busy() const;
    void closeWhenIdle();

    QWidget& window_;
    std::function<bool()> procedureRunning_;
    bool pending_ = false;
};

} // namespace nz330
