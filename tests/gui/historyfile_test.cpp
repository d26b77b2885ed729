// The history window over a history file that is not what the tool left: a FIFO, a hand edit.
#include "guifixture.h"
#include "history/historyfile.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

void selectRow(QTableView* table, int row) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

/// Two records, the second edited by hand so that its texts begin like spreadsheet formulas.
const QByteArray kEditedHistory =
    R"j({"time":"2026-03-01T09:00:00","procedure":"full_write","outcome":"programmed",)j"
    R"j("port":"COM3","transmitter":"0001","frequency":"155.3000",)j"
    R"j("parameters":["Numer systemu: 1"]})j"
    "\n"
    R"j({"time":"2026-03-02T09:00:00","procedure":"full_write","outcome":"programmed",)j"
    R"j("port":"COM3","device":"+48 600 100 200","transmitter":"0002","frequency":"155.3000",)j"
    R"j("settingsFile":"=HYPERLINK(\"http://x\")","parameters":["-1+2","Kod: 3"]})j"
    "\n";

} // namespace

TEST(HistoryWindowFile, AHistoryThatIsAFifoIsToldAndDoesNotHoldTheWindow) {
    WindowRig w;
    TestFifo fifo(w.path(HistoryFile::kFileName));
    NZ330_ASSERT_FIFO(fifo.made());
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    QElapsedTimer timer;
    timer.start();
    window.records().historyAction->trigger();
    EXPECT_LT(timer.elapsed(), 1000);
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(history));
    EXPECT_EQ(history->historyTable->model()->rowCount(), 0);
    const QString status = history->historyStatus->text();
    EXPECT_TRUE(status.contains("Nie można odczytać pliku historii") && status.contains("FIFO"))
        << status.toStdString();
    EXPECT_FALSE(fifo.unblocked());
}

namespace {

/// Opens "Historia programowania…" in a new window, as the installer does; null when it does not
/// show.
HistoryWindow* openHistoryWindow(WindowRig& w) {
    auto& window = w.create();
    if (!w.showActive())
        return nullptr;
    window.records().historyAction->trigger();
    HistoryWindow* history = window.records().historyWindow();
    return QTest::qWaitForWindowExposed(history) ? history : nullptr;
}

} // namespace

TEST(HistoryWindowFile, TheExportWritesHandEditedTextsAsTextAndTheDetailsShowTheWholeRecord) {
    WindowRig w;
    writeFile(w.path(HistoryFile::kFileName), kEditedHistory);
    HistoryWindow* history = openHistoryWindow(w);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->historyTable->model()->rowCount(), 2);

    // Newest first: the edited record. Its details are read from the file.
    selectRow(history->historyTable, 0);
    const QString details = history->recordDetails->toPlainText();
    EXPECT_TRUE(details.contains("Plik ustawień: =HYPERLINK(\"http://x\")"))
        << details.toStdString();
    EXPECT_TRUE(details.contains("-1+2")) << details.toStdString();

    // Nothing selected but the current row: export that one.
    history->historyTable->clearSelection();
    w.files.answers.push_back(w.path("export.csv"));
    QTest::mouseClick(history->exportButton, Qt::LeftButton);
    const QStringList lines =
        QString::fromUtf8(readFile(w.path("export.csv")).mid(3)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "2026-03-02 09:00:00,Zapis ustawień,COM3,\"'+48 600 100 200\",,,0002,"
                        "155.3000,\"'=HYPERLINK(\"\"http://x\"\")\",zaprogramowany,,,"
                        "\"'-1+2; Kod: 3\"");
    EXPECT_TRUE(lines[2].startsWith("2026-03-01 09:00:00,")) << lines[2].toStdString();
    EXPECT_TRUE(history->historyStatus->text().startsWith("Wyeksportowano wpisów: 2"));
}

TEST(HistoryWindowFile, ARecordEditedAwaySinceTheReadIsNotShownAsAnother) {
    WindowRig w;
    writeFile(w.path(HistoryFile::kFileName), kEditedHistory);
    HistoryWindow* history = openHistoryWindow(w);
    ASSERT_TRUE(history);
    // The first record is taken out by hand: the second one's line now begins where it began.
    writeFile(w.path(HistoryFile::kFileName), kEditedHistory.mid(kEditedHistory.indexOf('\n') + 1));
    selectRow(history->historyTable, 1);
    const QString details = history->recordDetails->toPlainText();
    EXPECT_FALSE(details.contains("2026-03-02")) << details.toStdString();
    EXPECT_TRUE(details.contains("Odśwież")) << details.toStdString();
    QTest::mouseClick(history->reloadButton, Qt::LeftButton);
    EXPECT_EQ(history->historyTable->model()->rowCount(), 1);
}

TEST(HistoryWindowFile, AHiddenWindowReadsTheHistoryWhenItIsNextShown) {
    WindowRig w;
    const QString path = w.path(HistoryFile::kFileName);
    const qsizetype firstLineEnd = kEditedHistory.indexOf('\n') + 1;
    writeFile(path, kEditedHistory.left(firstLineEnd));
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    window.records().historyAction->trigger();
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
    ASSERT_EQ(history->historyTable->model()->rowCount(), 1);
    history->close();

    // A write's end asks for a reload; a long history would hold the main window meanwhile.
    writeFile(path, kEditedHistory);
    history->reload();
    EXPECT_EQ(history->historyTable->model()->rowCount(), 1);
    window.records().historyAction->trigger();
    EXPECT_EQ(history->historyTable->model()->rowCount(), 2);
}

TEST(HistoryWindowFile, ALineWithAKeyOfTheWrongTypeIsNamedAsDamagedNotShownBlank) {
    // A number where the transmitter's text belongs, an object where the packets' list does:
    // blank cells would say "not sent".
    WindowRig w;
    writeFile(w.path(HistoryFile::kFileName),
              kEditedHistory +
                  R"j({"time":"2026-03-03T09:00:00","procedure":"full_write",)j"
                  R"j("outcome":"programmed","transmitter":3,"frequency":"155.3000"})j"
                  "\n"
                  R"j({"time":"2026-03-04T09:00:00","procedure":"full_write",)j"
                  R"j("outcome":"programmed","transmitter":"0004","packets":{"PIN":1}})j"
                  "\n"
                  R"j({"time":"2026-03-05T09:00:00","procedure":"full_write",)j"
                  R"j("outcome":"bad_reply","version":"**","reply":"S\\x00"})j"
                  "\n");
    HistoryWindow* history = openHistoryWindow(w);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->historyTable->model()->rowCount(), 3);
    // Newest first: the faulty reply, given in the details as it came.
    selectRow(history->historyTable, 0);
    const QString details = history->recordDetails->toPlainText();
    EXPECT_TRUE(details.contains("błędna odpowiedź nadajnika")) << details.toStdString();
    EXPECT_TRUE(details.contains("Odpowiedź nadajnika: \"S\\x00\"")) << details.toStdString();
    const QString status = history->historyStatus->text();
    EXPECT_TRUE(status.contains("Wiersz 3 pliku historii jest uszkodzony (klucz \"transmitter\""))
        << status.toStdString();
    EXPECT_TRUE(status.contains("Wiersz 4 pliku historii jest uszkodzony (klucz \"packets\""))
        << status.toStdString();
}
