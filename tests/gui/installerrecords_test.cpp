/*
 * Drives the main window and its history window through QTest over a WindowRig: a temporary data
 * directory, a simulated transmitter, recorded prompts and file dialogs answered from a queue.
 * Most tests seed the history file with HistoryFile before the window is created, then open the
 * history window. They filter, sort and select rows, export CSV, and read a protocol PDF back with
 * pdftotext. Other tests record writes made from the main window, both successful and refused. One
 * checks that series numbering is stored in the user ini file. A Unix-only test opens a real
 * pseudo terminal to check that the port combo follows devices appearing and disappearing.
 */
#include "app/programmer.h"
#include "guifixture.h"
#include "history/historyfile.h"
#include "historymodel.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "protocoldialog.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTextBrowser>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

using namespace nz330;

namespace {

// Builds a record with fixed procedure, port and frequency. Only a "programmed" outcome gets an
// echoed Parametry packet; any other outcome gets no_echo.
HistoryRecord record(const QString& when, const QString& system, const QString& systemName,
                     const QString& transmitter, const QString& outcome) {
    HistoryRecord r;
    r.time = QDateTime::fromString(when, Qt::ISODate);
    r.procedure = "full_write";
    r.port = "COM3";
    r.system = system;
    r.systemName = systemName;
    r.transmitter = transmitter;
    r.frequency = "155.3000";
    r.outcome = outcome;
    r.packets = {{"PIN", "echoed"}, {"Parametry", outcome == "programmed" ? "echoed" : "no_echo"}};
    return r;
}

/// A history of five writes, as the history window's filters meet it.
void writeHistory(const QString& path) {
    // Records are appended in list order, so the file holds them oldest first; the window's
    // newest-first order reverses this.
    HistoryFile file(path);
    for (const HistoryRecord& r :
         {record("2026-03-01T09:00:00", "lars_decimal", "LARS Decymalny", "0001", "programmed"),
          record("2026-03-01T09:30:00", "lars_decimal", "LARS Decymalny", "0002", "echo_mismatch"),
          record("2026-03-02T10:00:00", "lars_octal", "LARS Oktalny", "017", "programmed"),
          record("2026-03-03T11:00:00", "lars_decimal", "LARS Decymalny", "0102", "programmed"),
          record("2026-03-04T12:00:00", "milcol_d", "MILCOL D", "001", "refused")})
        ASSERT_TRUE(file.append(r));
}

// Reads the Transmitter column through the filter proxy, so the list follows the current filters
// and sort order rather than the file.
QStringList shownTransmitters(const HistoryWindow& window) {
    QStringList list;
    const HistoryFilter* filter = window.filter();
    for (int row = 0; row < filter->rowCount(); ++row)
        list << filter->index(row, HistoryModel::Transmitter).data().toString();
    return list;
}

// Clicks the centre of the row's first cell in the viewport; with ControlModifier the row is added
// to the selection instead of replacing it.
void clickRow(QTableView* table, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

/// Picks a combo box item with the keyboard, as the installer would.
QString pdfText(const QString& path) {
    // Runs pdftotext in layout mode with output to stdout and returns the text it extracts.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A timeout of 20 s or a nonzero exit returns a message with the tool's stderr, so the content
    // checks fail and print the reason.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(HistoryWindow, FiltersSortsAndExportsTheSelection) {
    WindowRig w;
    writeHistory(w.path(HistoryFile::kFileName));
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    window.records().historyAction->trigger();
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));

    // Newest first at the start.
    EXPECT_EQ(shownTransmitters(*history), (QStringList{"001", "0102", "017", "0002", "0001"}));

    // Three lars_decimal records remain, newest first: 0102, 0002 and 0001.
    chooseItem(history->filterSystem, "LARS Decymalny");
    EXPECT_EQ(shownTransmitters(*history), (QStringList{"0102", "0002", "0001"}));
    // 0002 drops out because its outcome is echo_mismatch.
    chooseItem(history->filterOutcome, "zaprogramowany");
    EXPECT_EQ(shownTransmitters(*history), (QStringList{"0102", "0001"}));
    history->filterTransmitter->setFocus();
    // "01" keeps both 0001 and 0102, so the match is not a prefix match; 0001 contains 01 only at
    // its end.
    QTest::keyClicks(history->filterTransmitter, "01");
    EXPECT_EQ(shownTransmitters(*history), (QStringList{"0102", "0001"}));
    // "010" occurs in 0102 but not in 0001, which leaves one row.
    QTest::keyClick(history->filterTransmitter, '0');
    EXPECT_EQ(shownTransmitters(*history), QStringList{"0102"});
    // Clears every filter so the date check below starts from all five records.
    history->filterTransmitter->clear();
    chooseItem(history->filterSystem, "Wszystkie systemy");
    chooseItem(history->filterOutcome, "Wszystkie wyniki");

    // Dates: both ends count.
    QTest::mouseClick(history->filterDates, Qt::LeftButton, {},
                      QPoint(4, history->filterDates->height() / 2));
    // The click at x = 4 is meant to land on the check box indicator; this assert confirms it
    // turned the date filter on.
    ASSERT_TRUE(history->filterDates->isChecked());
    history->filterFrom->setDate(QDate(2026, 3, 2));
    history->filterTo->setDate(QDate(2026, 3, 3));
    // 2 to 3 March keeps 10:00 on the 2nd (017) and 11:00 on the 3rd (0102), so the To date
    // includes its whole day.
    EXPECT_EQ(shownTransmitters(*history), (QStringList{"0102", "017"}));
    QTest::mouseClick(history->filterDates, Qt::LeftButton, {},
                      QPoint(4, history->filterDates->height() / 2));
    // Unchecking the box lifts the date limit and all five rows return.
    EXPECT_EQ(shownTransmitters(*history).size(), 5);

    // A click on a header sorts by that column.
    QHeaderView* header = history->historyTable->horizontalHeader();
    // Five pixels into the Transmitter section, so the click lands on that header and not on a
    // neighbour's edge.
    const int x = header->sectionViewportPosition(HistoryModel::Transmitter) + 5;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    const QStringList sorted = shownTransmitters(*history);
    // Either direction is accepted. Values compare as text, so 001 falls between 0002 and 0102.
    EXPECT_TRUE(sorted == (QStringList{"0001", "0002", "001", "0102", "017"}) ||
                sorted == (QStringList{"017", "0102", "001", "0002", "0001"}))
        << sorted.join(' ').toStdString();

    // Export two selected rows.
    chooseItem(history->filterSystem, "LARS Decymalny");
    // Ascending time puts 0001 (1 March) at row 0 and 0102 (3 March) at row 2 of the three decimal
    // records.
    history->historyTable->sortByColumn(HistoryModel::Time, Qt::AscendingOrder);
    clickRow(history->historyTable, 0);
    clickRow(history->historyTable, 2, Qt::ControlModifier);
    // The details follow the last clicked row, the 3 March record.
    EXPECT_TRUE(history->recordDetails->toPlainText().contains("2026-03-03 11:00:00"));
    const QString csvPath = w.path("export.csv");
    // The export's getSaveFileName takes this queued path.
    w.files.answers.push_back(csvPath);
    QTest::mouseClick(history->exportButton, Qt::LeftButton);
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    EXPECT_EQ(w.files.saveRequests[0].filter, "CSV (*.csv)");
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file must begin with this three-byte prefix; mid(3) below drops it before splitting into
    // lines.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n', Qt::SkipEmptyParts);
    // One header line plus the two selected rows; the unselected 1 March 09:30 record is left out.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Data,Procedura,"));
    EXPECT_TRUE(lines[1].startsWith("2026-03-01 09:00:00,Zapis ustawień,COM3,"));
    // The empty field between frequency and outcome belongs to a value this record does not set.
    EXPECT_TRUE(lines[1].contains(",0001,155.3000,,zaprogramowany,"));
    EXPECT_TRUE(lines[2].startsWith("2026-03-03 11:00:00,"));
    EXPECT_TRUE(history->historyStatus->text().startsWith("Wyeksportowano wpisów: 2"));
}

TEST(HistoryWindow, ATornLastLineIsToldAndTheRestIsShown) {
    WindowRig w;
    writeHistory(w.path(HistoryFile::kFileName));
    {
        QFile file(w.path(HistoryFile::kFileName));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(R"({"time":"2026-03-05T08:00:00","outc)");
    }
    auto& window = w.create();
    // showHistory builds the history window without the main window being shown.
    window.records().showHistory();
    HistoryWindow* history = window.records().historyWindow();
    // The five whole lines still load; only the torn line is reported in the status text.
    EXPECT_EQ(history->filter()->rowCount(), 5);
    EXPECT_TRUE(history->historyStatus->text().contains("Wiersz 6 pliku historii jest uszkodzony"));
}

TEST(HistoryWindow, AWriteFromTheWindowIsRecordedAndItsProtocolHoldsTheValues) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    // The transmitter number is set straight in the parameter set rather than typed.
    window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        "0417");
    parts(window).frequencyEdit->setFocus();
    window.programmer().frequency.setText("162.4500");
    window.records().showHistory();
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_EQ(history->filter()->rowCount(), 0);

    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    // Only the success message is recorded, so the write completed against the simulated
    // transmitter.
    ASSERT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    // The open window shows the new record at once.
    ASSERT_EQ(history->filter()->rowCount(), 1);
    clickRow(history->historyTable, 0);
    QTest::mouseClick(history->protocolButton, Qt::LeftButton);
    // The protocol dialog is a child of the history window, so findChild reaches it.
    auto* dialog = history->findChild<ProtocolDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->site->setFocus();
    QTest::keyClicks(dialog->site, "Sklep Pod Lipa, ul. Polna 3");
    dialog->remarks->setFocus();
    QTest::keyClicks(dialog->remarks, "Antena na dachu");
    // The preview follows the typed site before anything is saved.
    EXPECT_TRUE(dialog->preview->toPlainText().contains("Sklep Pod Lipa, ul. Polna 3"));

    const QString pdf = w.path("protokol.pdf");
    w.files.answers.push_back(pdf);
    // The save takes the queued path from getSaveFileName.
    QTest::mouseClick(dialog->savePdfButton, Qt::LeftButton);
    // On failure the dialog's status text is printed as the reason.
    ASSERT_TRUE(QFile::exists(pdf)) << dialog->status->text().toStdString();
    const QString text = pdfText(pdf);
    // Each expected text must appear in the extracted PDF text: the typed site and remarks, the
    // transmitter number, the frequency, the port with its device path, the version and the packet
    // result.
    for (const char* expected :
         {"Protokół programowania nadajnika NZ330", "nz330 4.1", "Sklep Pod Lipa, ul. Polna 3",
          "Antena na dachu", "Numer nadajnika (0000-8191): 0417", "Numer systemu: 1",
          "162.4500 MHz", "COM1 (/dev/ttyS0)", "S1", "LARS Decymalny", "zaprogramowany",
          "Parametry", "echo zgodne", "Kanał D"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // pdftotext ends each page with a form feed, so exactly one form feed means one page.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_FALSE(text.contains("QEH3"));
    EXPECT_FALSE(text.contains("PIN2"));
}

TEST(HistoryWindow, AWriteRefusedBeforeSendingIsRecordedWithoutAnEarlierVersionOrAFrequency) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    // A first write meets a series S transmitter that refuses the code: the version stays in
    // StatusPanel::DeviceVersion.
    w.rig.model.config().manufacturerCode = "ZZZZ";
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    ASSERT_EQ(w.prompts.texts(), QStringList{"Nadajnik zabezpieczony kodem !!!"});
    ASSERT_EQ(window.surface().statusText(StatusPanel::DeviceVersion), "S1");
    // The packet count is taken here to prove that the second, refused write sends nothing.
    const int packetsBefore = w.rig.model.packetCount();

    // 999.9999 and Enter: the pre-write check refuses it before anything is sent.
    w.typeInto(QStringLiteral("frequency"), QStringLiteral("9999999"));
    QTest::keyClick(w.edit(QStringLiteral("frequency")), Qt::Key_Return);
    // The second message is the frequency limit, shown by the pre-write check.
    ASSERT_EQ(w.prompts.texts().size(), 2);
    EXPECT_EQ(w.prompts.texts()[1], "Za duża częstotliwosc !!!\r\n\n   Wpisz f < 175 MHz!");
    EXPECT_EQ(w.rig.model.packetCount(), packetsBefore);

    // Reads the records back from the file: records[0] is the code refusal and records[1] is the
    // frequency refusal.
    const QList<HistoryRecord> records = window.records().recorder().file().load().records;
    ASSERT_EQ(records.size(), 2);
    const HistoryRecord& refused = records[1];
    EXPECT_EQ(refused.outcome, "rejected");
    EXPECT_EQ(refused.deviceVersion, "");
    EXPECT_EQ(refused.frequency, "");
    // Nothing was sent, so every packet of the refused record counts as failed.
    EXPECT_EQ(refused.failedPackets().size(), refused.packets.size());
    // Recording it leaves the version the session keeps, and StatusPanel::DeviceVersion, as they
    // were.
    EXPECT_EQ(window.programmer().session.deviceVersion, "S1");
    EXPECT_EQ(window.surface().statusText(StatusPanel::DeviceVersion), "S1");

    // Its protocol claims neither.
    window.records().showHistory();
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_EQ(history->filter()->rowCount(), 2);
    // The row is found by its Result text, so the test does not depend on the order of the two
    // rows.
    int refusedRow = -1;
    for (int row = 0; row < 2; ++row)
        if (history->filter()->index(row, HistoryModel::Result).data().toString() ==
            QStringLiteral("odrzucono przed wysłaniem"))
            refusedRow = row;
    ASSERT_GE(refusedRow, 0);
    clickRow(history->historyTable, refusedRow);
    QTest::mouseClick(history->protocolButton, Qt::LeftButton);
    auto* dialog = history->findChild<ProtocolDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString text = dialog->preview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("odrzucono przed wysłaniem"))) << text.toStdString();
    // The protocol must not carry the session's version S1 or a frequency with its MHz unit.
    EXPECT_FALSE(text.contains(QStringLiteral("S1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("MHz"))) << text.toStdString();
}

TEST(HistoryWindow, SeriesNumberingFromTheMenuIsRememberedAndAdvancesAfterAWrite) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    QAction* series = window.records().seriesNumberingAction;
    EXPECT_FALSE(series->isChecked()); // off until the installer turns it on
    series->trigger();
    // The setting is read from the user ini path the rig passed to the window at create().
    EXPECT_TRUE(QSettings(w.path("nz330-user.ini"), QSettings::IniFormat)
                    .value("history/series_numbering")
                    .toBool());
    // Choosing the decimal system and writing once advances the number from its starting 0001 to
    // 0002.
    window.systemMenuItem(*systemById(QStringLiteral("lars_decimal")))->trigger();
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    auto* number = window.findChild<QLineEdit*>("transmitterNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "0002");
    // StatusPanel::Activity shows the number where the progress bar leaves room; the tooltip the
    // notice.
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "Następny numer nadajnika: 0002");
    EXPECT_EQ(parts(window).panelStatusBar->panel(0)->toolTip(),
              "Numeracja seryjna: następny numer nadajnika 0002");
    // The series state lives in the user ini file only.
    EXPECT_FALSE(QFile::exists(w.path("config.dat"))); // nothing of it goes to config.dat
}

#ifdef Q_OS_UNIX // the port list of Linux follows its device files
TEST(PortList, APseudoTerminalAppearingAndDisappearingFollowsTheList) {
    // Opens a real pseudo terminal master; grantpt and unlockpt make its slave side usable, and
    // ptsname gives the slave's path.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString pts = QString::fromLocal8Bit(ptsname(master));

    // Two serial devices, listed as COM1 and COM3 as the combo checks below show.
    WindowRig w({{"/dev/ttyS0", {}, {}}, {"/dev/ttyS2", {}, {}}});
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    parts(window).portCombo->setCurrentIndex(1); // COM3
    // The port is opened so that the later automatic port change can be seen closing it.
    w.rig.port.open();
    ASSERT_EQ(parts(window).portCombo->count(), 2);

    // Plugged in while a procedure runs: nothing changes until it has ended.
    window.surface().setWindowEnabled(false);
    w.devices.append(SerialDevice{pts, {}, QStringLiteral("pty")});
    EXPECT_FALSE(QTest::qWaitFor([&] { return parts(window).portCombo->count() == 3; }, 1500));
    window.surface().setWindowEnabled(true);

    // Once the window is enabled again, the list must gain the terminal within 3 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts(window).portCombo->count() == 3; }, 3000));
    EXPECT_EQ(parts(window).portCombo->itemText(0), "COM1");
    EXPECT_EQ(parts(window).portCombo->itemText(1), "COM3");
    EXPECT_EQ(parts(window).portCombo->itemText(2), "COM10");
    // A single new device becomes the selected port, and the status bar names it together with its
    // path.
    EXPECT_EQ(window.selectedPortItem(), "COM10");
    EXPECT_FALSE(w.rig.port.isOpen()); // a port change closes the open port
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity),
              QStringLiteral("Podłączono COM10 (%1)").arg(pts));
    EXPECT_TRUE(parts(window).panelStatusBar->panel(3)->toolTip().contains(pts));

    // The installer goes back to COM1; the terminal goes away and leaves the list.
    chooseItem(parts(window).portCombo, "COM1");
    ASSERT_EQ(window.selectedPortItem(), "COM1");
    // The terminal leaves both the device list the rig reports and the system, so the combo drops
    // COM10.
    w.devices.removeLast();
    ::close(master);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts(window).portCombo->count() == 2; }, 3000));
    EXPECT_EQ(parts(window).portCombo->itemText(0), "COM1");
    EXPECT_EQ(parts(window).portCombo->itemText(1), "COM3");
    // The installer's choice of COM1 survives the removal.
    EXPECT_EQ(window.selectedPortItem(), "COM1");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "Odłączono COM10");

    // Two at once: appended, neither chosen.
    w.devices.append(SerialDevice{QStringLiteral("/dev/ttyUSB7"), {}, {}});
    w.devices.append(SerialDevice{QStringLiteral("/dev/ttyACM7"), {}, {}});
    // Two devices added together are appended to the list, and the selection stays on COM1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts(window).portCombo->count() == 4; }, 3000));
    EXPECT_EQ(window.selectedPortItem(), "COM1");
    EXPECT_EQ(parts(window).portCombo->itemText(0), "COM1");
    EXPECT_EQ(parts(window).portCombo->itemText(1), "COM3");
}
#endif
