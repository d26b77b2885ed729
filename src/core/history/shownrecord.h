#pragma once

#include "history/historyrecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace nz330 {

/// What a record keeps in Polish, as the run's language shows it: the system's name and the
/// panel's lines. A kept line is made of the texts of its system's panel (labels, units,
/// captions: keptTexts()) and of values; each of those texts is shown through
/// shownText and the values stay, so the line reads as this run's panel shows it. A line of a
/// system this build does not know stays as it is, and so does every line in a Polish run.
/// What it learns of a system's panel serves the records after: one object serves a whole
/// export.
class ShownRecordTexts {
public:
    QString systemName(const HistoryRecord& record) const;
    QStringList parameters(const HistoryRecord& record);

private:
    /// A panel text as kept and as shown, both without the blanks around them (a check box's
    /// caption stands in its line so).
    struct Text {
        QString kept;
        QString shown;
    };
    /// A system's panel texts by their first word, the longest first.
    using PanelTexts = QHash<QString, QList<Text>>;

    const PanelTexts& panelTexts(const QString& systemId);
    static QString shownLine(const PanelTexts& texts, const QString& line);

    std::map<QString, PanelTexts> systems_;
};

} // namespace nz330
