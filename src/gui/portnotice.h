#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class QAbstractButton;
class QComboBox;

namespace nz330 {

class UserSurface;

/// A port message on StatusPanel::Activity ("Podłączono COM10 (…)", "Odłączono COM6"). It tells of
/// a moment, and StatusPanel::Activity is otherwise empty while nothing runs: the message goes at
/// the installer's next port choice or write, or when its time is up. Whatever else the panel shows
/// by then stays.
class PortNotice : public QObject {
    Q_OBJECT
public:
    /// How long a message stays when nothing else takes it away.
    static constexpr std::chrono::milliseconds kDefaultTimeout{6000};

    /// ports: the "Port COM:" list; write: the button that starts the write.
    PortNotice(UserSurface& surface, QComboBox* ports, QAbstractButton* write,
               QObject* parent = nullptr);

    /// Shows text on StatusPanel::Activity in place of what it showed.
    void show(const QString& text);
    /// The message shown and still on the panel; empty when none.
    QString shown() const;

    std::chrono::milliseconds timeout() const { return timeout_; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

private:
    /// Empties StatusPanel::Activity when it still shows the message.
    void clear();

    UserSurface& surface_;
    QString text_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    QTimer expiry_;
};

} // namespace nz330
