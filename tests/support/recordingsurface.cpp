/*
 * Stands in for the window's UserSurface in tests, turning each call into entries that tests read
 * back. The three message calls share record, which appends the text to messages, messageLog and
 * events and then calls onMessage. The other setters update the current value and append it to
 * their own log. askManufacturerCode logs its question and returns the preset answer.
 */
#include "recordingsurface.h"

namespace nz330 {

void RecordingSurface::record(Kind kind, const QString& text, const QString& detail) {
    messages << text;
    messageLog << Message{kind, text, detail};
    events << QStringLiteral("message: ") + text;
    // onMessage receives messageLog.last(), so the hook runs only once all three logs already hold
    // the message.
    if (onMessage)
        onMessage(messageLog.last());
}

void RecordingSurface::showMessage(const QString& text) {
    record(Kind::Plain, text, {});
}

void RecordingSurface::showInformation(const QString& text) {
    record(Kind::Information, text, {});
}

void RecordingSurface::showMessageWithDetail(const QString& text, const QString& detail) {
    record(Kind::WithDetail, text, detail);
}

void RecordingSurface::setStatusText(StatusPanel panel, const QString& text) {
    status[size_t(panel)] = text;
    statusLog << QString::number(int(panel)) + QLatin1Char(':') + text;
}

QString RecordingSurface::statusText(StatusPanel panel) const {
    return status[size_t(panel)];
}

void RecordingSurface::setProgress(int position) {
    progressPosition = position;
    progressLog << position;
}

void RecordingSurface::setWindowCaption(const QString& text) {
    caption = text;
    captionLog << text;
    events << QStringLiteral("caption: ") + text;
}

void RecordingSurface::setWindowEnabled(bool on) {
    enabled = on;
    enabledLog << on;
}

std::optional<QByteArray> RecordingSurface::askManufacturerCode(const QString& deviceVersion) {
    manufacturerCodeQuestions << deviceVersion;
    return manufacturerCodeAnswer;
}

void RecordingSurface::clearLogs() {
    messages.clear();
    messageLog.clear();
    statusLog.clear();
    progressLog.clear();
    enabledLog.clear();
    captionLog.clear();
    events.clear();
    manufacturerCodeQuestions.clear();
}

} // namespace nz330
