// The history as CSV: a text from the history file never reaches a spreadsheet as a formula.
#include "csvcells.h"
#include "history/csv.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// The thirteen columns of a history CSV row, from Data at 0 to Parametry at 12. Each value is used
// as an index into the cells that csvCells reads back, so this order must match the one
// historyCsvLine writes; the expected line in the next test shows that order.
enum Column {
    Data,
    Procedura,
    Port,
    Urzadzenie,
    Wersja,
    System,
    Numer,
    Czestotliwosc,
    Plik,
    Wynik,
    PakietyBezEcha,
    Blad,
    Parametry
};

// Every cell here holds ordinary text, so the only cell that can carry a formula is the one a case
// overwrites. The single packet is echoed, which leaves the PakietyBezEcha cell empty until a case
// fills it.
HistoryRecord plainRecord() {
    HistoryRecord r;
    r.time = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5));
    r.procedure = "full_write";
    r.outcome = "programmed";
    r.port = "COM3";
    r.device = "/dev/ttyUSB0";
    r.deviceVersion = "S1";
    r.systemName = "LARS Decymalny";
    r.transmitter = "0001";
    r.frequency = "155.3000";
    r.packets = {{"PIN", "echoed"}};
    return r;
}

} // namespace

TEST(HistoryCsv, ATextFromTheFileThatBeginsLikeAFormulaIsWrittenAsText) {
    // Each cell the file fills, as a hand edit may leave it.
    const struct {
        // Which read-back cell to check, and a setter that puts the text into the record field
        // feeding that cell.
        Column column;
        void (*put)(HistoryRecord&, const QString&);
    } columns[] = {
        {Procedura, [](HistoryRecord& r, const QString& t) { r.procedure = t; }},
        {Port, [](HistoryRecord& r, const QString& t) { r.port = t; }},
        {Urzadzenie, [](HistoryRecord& r, const QString& t) { r.device = t; }},
        {Wersja, [](HistoryRecord& r, const QString& t) { r.deviceVersion = t; }},
        {System, [](HistoryRecord& r, const QString& t) { r.systemName = t; }},
        {Numer, [](HistoryRecord& r, const QString& t) { r.transmitter = t; }},
        {Czestotliwosc, [](HistoryRecord& r, const QString& t) { r.frequency = t; }},
        {Plik, [](HistoryRecord& r, const QString& t) { r.settingsFile = t; }},
        {Wynik, [](HistoryRecord& r, const QString& t) { r.outcome = t; }},
        {PakietyBezEcha,
         [](HistoryRecord& r, const QString& t) {
             // Only packets that were not echoed are listed in this cell, so the text goes in as
             // the name of a packet whose result is "no_echo".
             r.packets = {{t, "no_echo"}};
         }},
        {Blad, [](HistoryRecord& r, const QString& t) { r.error = t; }},
        {Parametry,
         [](HistoryRecord& r, const QString& t) {
             // Parameters are joined with "; " into one cell, so putting the formula first places
             // it at the start of that cell.
             r.parameters = {t, "Kod: 1"};
         }},
    };
    // Each text opens with a character a spreadsheet may read as the start of a formula: =, +, -,
    // @, a tab or a carriage return.
    const QStringList formulas{"=HYPERLINK(\"http://x\";\"a\")",
                               "+1+2",
                               "-2+3+cmd|' /C calc'!A0",
                               "@SUM(A1:A9)",
                               "\t=1+2",
                               "\r=1+2"};
    // Twelve columns times six texts gives 72 lines, each built from a fresh plain record.
    for (const auto& column : columns)
        for (const QString& formula : formulas) {
            HistoryRecord record = plainRecord();
            column.put(record, formula);
            const QString line = historyCsvLine(record);
            const QList<QStringList> read = csvCells(line);
            // Still exactly one row of thirteen cells: neither a quote nor a carriage return
            // inside the text split the line or a field.
            ASSERT_EQ(read.size(), 1) << line.toStdString();
            ASSERT_EQ(read[0].size(), 13) << line.toStdString();
            EXPECT_TRUE(read[0][column.column].startsWith(QLatin1Char('\'') + formula))
                << column.column << ": " << line.toStdString();
            // Written inside quotes, as spreadsheets expect a text cell.
            EXPECT_TRUE(line.contains(QStringLiteral("\"'") + formula.front()))
                << line.toStdString();
        }
}

// Texts the tool writes itself are shown in their readable forms with no apostrophe: "full_write"
// as "Zapis ustawień", "programmed" as "zaprogramowany", and the time as "yyyy-MM-dd hh:mm:ss".
TEST(HistoryCsv, TheToolsOwnTextsAndNumbersStayAsTheyAre) {
    HistoryRecord record = plainRecord();
    record.settingsFile = "/home/jan/obiekty/sklep.dec";
    record.parameters = {"Numer systemu: 1", "Numer nadajnika (0000-8191): 0001"};
    record.error = "device_lost";
    const QString line = historyCsvLine(record);
    EXPECT_EQ(line, "2026-03-01 10:00:05,Zapis ustawień,COM3,/dev/ttyUSB0,S1,LARS Decymalny,0001,"
                    "155.3000,/home/jan/obiekty/sklep.dec,zaprogramowany,,device_lost,"
                    "Numer systemu: 1; Numer nadajnika (0000-8191): 0001\n");
    // A sign or formula character inside a text is no formula.
    record.port = "COM-3";
    // A sign in the middle of a text, as in "COM-3" or "A=B", gets no prefix; only a leading one
    // does.
    record.systemName = "A=B";
    const QStringList read = csvCells(historyCsvLine(record))[0];
    EXPECT_EQ(read[Port], "COM-3");
    EXPECT_EQ(read[System], "A=B");
    // historyCsv for a single record is the header followed by that record's line, with nothing
    // added.
    EXPECT_EQ(historyCsv({record}), historyCsvHeader() + historyCsvLine(record));
}
