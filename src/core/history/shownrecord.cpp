#include "history/shownrecord.h"

#include "app/language.h"
#include "systems/registry.h"
#include "ui/usersurface.h"

#include <algorithm>
#include <memory>

namespace nz330 {

namespace {

QString firstWord(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0);
}

} // namespace

QString ShownRecordTexts::systemName(const HistoryRecord& record) const {
    return shownText(record.systemName);
}

QStringList ShownRecordTexts::parameters(const HistoryRecord& record) {
    if (currentLanguage() == Language::Polish)
        return record.parameters;
    const PanelTexts& texts = panelTexts(record.system);
    QStringList lines;
    lines.reserve(record.parameters.size());
    for (const QString& line : record.parameters)
        lines << shownLine(texts, line);
    return lines;
}

const ShownRecordTexts::PanelTexts& ShownRecordTexts::panelTexts(const QString& systemId) {
    const auto known = systems_.find(systemId);
    if (known != systems_.end())
        return known->second;
    PanelTexts& texts = systems_[systemId];
    const SystemEntry* system = systemById(systemId);
    if (!system || !system->isBuilt())
        return texts;
    const std::unique_ptr<ParameterSet> panel = system->createParameterSet();
    for (const QString& kept : keptTexts(*panel)) {
        const QString trimmed = kept.trimmed();
        if (!trimmed.isEmpty())
            texts[firstWord(trimmed)] << Text{trimmed, shownText(kept).trimmed()};
    }
    for (QList<Text>& sameStart : texts)
        std::stable_sort(sameStart.begin(), sameStart.end(), [](const Text& a, const Text& b) {
            return a.kept.size() > b.kept.size();
        });
    return texts;
}

QString ShownRecordTexts::shownLine(const PanelTexts& texts, const QString& line) {
    // At the start of each word, the longest panel text that begins there and ends where a
    // word ends; a value between the texts stays as it is.
    QString shown;
    qsizetype at = 0;
    while (at < line.size()) {
        qsizetype next = line.indexOf(QLatin1Char(' '), at);
        if (next < 0)
            next = line.size();
        const auto found = texts.constFind(line.mid(at, next - at));
        bool replaced = false;
        if (found != texts.constEnd()) {
            for (const Text& text : *found) {
                const qsizetype end = at + text.kept.size();
                // A panel text longer than what is left of the line cannot stand there.
                if (end > line.size())
                    continue;
                if ((end == line.size() || line[end] == QLatin1Char(' ')) &&
                    QStringView(line).mid(at, text.kept.size()) == text.kept) {
                    shown += text.shown;
                    at = end;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            shown += QStringView(line).mid(at, next - at);
            at = next;
        }
        // The blanks up to the next word, as the line has them.
        while (at < line.size() && line[at] == QLatin1Char(' '))
            shown += line[at++];
    }
    return shown;
}

} // namespace nz330
