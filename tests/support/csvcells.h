/*
 * Splits CSV text into lines of cells, with a quoted flag that keeps commas and newlines inside
 * quotes as cell text. For example, a,"b,""c"""\n gives one line: a and b,"c".
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace nz330 {

/// The cells of a CSV text's lines as RFC 4180 reads them (quotes removed, "" as ").
inline QList<QStringList> csvCells(const QString& csv) {
    QList<QStringList> lines;
    QStringList line;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (quoted) {
            // A doubled quote inside quotes adds one quote and skips the second, and a lone quote
            // ends the quoted part.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                cell += csv[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            line << std::exchange(cell, QString());
        } else if (c == '\n') {
            line << std::exchange(cell, QString());
            // A line is kept only when its '\n' is read, so text after the last newline is not
            // returned; a '\r' stays in the cell.
            lines << std::exchange(line, QStringList());
        } else {
            cell += c;
        }
    }
    return lines;
}

} // namespace nz330
