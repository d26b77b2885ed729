#pragma once

#include "ui/usersurface.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace nz330 {

/// A UserSurface for tests: records everything shown and answers the manufacturer-code
/// dialog from a preset answer.
class RecordingSurface : public UserSurface {
public:
    enum class Kind { Plain, Information, WithDetail };
    struct Message {
        Kind kind;
        QString text;
        QString detail;
    };

    /// Every message text in order, whatever its kind of box.
    QStringList messages;
    /// The same messages with their kind of box and detail text.
    QList<Message> messageLog;
    /// Current text of the status-bar panels 0..3.
    std::array<QString, 4> status{};
    /// Every status change as "<panel>:<text>", in order.
    QStringList statusLog;
    int progressPosition = 0;
    /// Every progress position set, in order.
    QList<int> progressLog;
    bool enabled = true;
    /// Every enable/disable, in order.
    QList<bool> enabledLog;
    QString caption;
    /// Every caption set, in order.
    QStringList captionLog;
    /// Every message and caption in the order they came: "message: <text>", "caption: <text>".
    QStringList events;

    /// What askManufacturerCode answers.
    std::optional<QByteArray> manufacturerCodeAnswer;
    /// The device versions the manufacturer-code dialog was asked with.
    QStringList manufacturerCodeQuestions;

    /// Called after a message is recorded (e.g. to act while a message box would be open).
    std::function<void(const Message&)> onMessage;

    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    void showMessageWithDetail(const QString& text, const QString& detail) override;
    void setStatusText(StatusPanel panel, const QString& text) override;
    QString statusText(StatusPanel panel) const override;
    void setProgress(int position) override;
    int progress() const override { return progressPosition; }
    void setWindowCaption(const QString& caption) override;
    void setWindowEnabled(bool enabled) override;
    std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) override;

    /// Forgets everything recorded so far (keeps the current state and the preset answer).
    void clearLogs();

private:
    void record(Kind kind, const QString& text, const QString& detail);
};

} // namespace nz330
