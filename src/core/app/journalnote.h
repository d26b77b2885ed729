#pragma once

#include <QString>

namespace nz330 {

class TrafficJournal;

/// Names the traffic journal in the detail of the messages that end a write badly, so the
/// installer can hand support the file. Front ends tell it when the window is disabled (a
/// procedure starts) and ask it for the detail of every message they show.
class JournalNote {
public:
    /// No journal (nullptr): details stay as they are.
    explicit JournalNote(const TrafficJournal* journal) : journal_(journal) {}

    /// Called with every enabling and disabling of the window.
    void windowEnabled(bool enabled);
    /// The detail to show with `text`: for a message other than the success message, shown
    /// after bytes travelled in the procedure in course, `detail` and "Zapis transmisji: "
    /// with the journal's path.
    QString detailFor(const QString& text, const QString& detail) const;

private:
    const TrafficJournal* journal_;
    bool enabled_ = true;
    qint64 bytesAtStart_ = 0;
};

} // namespace nz330
