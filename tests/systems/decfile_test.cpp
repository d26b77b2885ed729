/*
 * Tests the Lars decimal ".dec" record: the exact default bytes, a full round trip, files written
 * by an earlier program version, and how damaged or out-of-range stored values load. Saves and
 * loads go through saveSettingsShown and loadSettingsShown, while a RecordingSurface logs messages
 * and captions. Unlike the Centurion records, the frequency here is read back from the file. The
 * failure cases use a read-only directory and a file size limit, and each expects the old file to
 * survive.
 */
#include "systems/lars_decimal/larsdecimal.h"

#include "app/settingsfileshown.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace nz330;

namespace {

// The default panel with the default frequency.
const QByteArray kDefaultDecRecord =
    QByteArray::fromHex("0131"
                        "0430303031"
                        "0138"
                        "0132"
                        "0134"
                        "023132"
                        "0130"
                        "023130"
                        "013200"
                        "0130"
                        "01"
                        "01"
                        "00000000000000000000000000000000000000000000000000000000"
                        "01000000"
                        "0100000001000000010000000100000001000000010000000100000001000000"
                        "083135352E3330303000"
                        "0000");

class DecFile : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("ustawienia.dec")) const {
        return dir.filePath(name);
    }
    /// A panel unlike the defaults in every value.
    void fillNonDefault() {
        model.systemNumber.setText("6");
        model.transmitterNumber.setText("0815");
        model.codesPerTelegram.setText("3");
        model.testRepeats.setText("7");
        model.alarmRepeats.setText("1");
        model.testPeriodHours.setText("05");
        model.testPeriodQuarters.setText("2");
        model.alarmRepeatInterval.setText("45");
        model.mainsFailureDelayHours.setText("9");
        model.mainsFailureDelayQuarters.setText("3");
        model.reportMainsFailure = false;
        model.alarmRestartsTestPeriod = false;
        for (int i = 0; i < 8; ++i) {
            // The inputs alternate between 0 and 1, and only the first four report a restore, so
            // every slot differs from the default.
            model.inputNormallyOpen[size_t(i)] = i % 2;
            model.reportInputRestore[size_t(i)] = i < 4 ? 1 : 0;
        }
        frequency.setText("169.1250");
    }
    /// Every value of the panel and the frequency field as one comparable list.
    QStringList snapshot() const {
        QStringList values;
        for (const MaskedField* f : model.fields())
            values << f->displayText();
        values << QString::number(model.reportMainsFailure)
               << QString::number(model.alarmRestartsTestPeriod);
        for (int i = 0; i < 8; ++i)
            values << QString::number(model.inputNormallyOpen[size_t(i)]) +
                          QString::number(model.reportInputRestore[size_t(i)]);
        // The frequency comes last, so a test can change only that entry with last().
        values << frequency.displayText();
        return values;
    }

    QTemporaryDir dir;
    RecordingSurface ui;
    ShownChecks<LarsDecimalParameterSet> model{ui};
    MaskedField frequency{QStringLiteral("frequency"), kFrequencyMask, 8, kDefaultFrequency};
};

TEST_F(DecFile, DefaultPanelRecordIsByteExact) {
    ASSERT_EQ(kDefaultDecRecord.size(), kDecFile.size);
    EXPECT_EQ(model.settingsFile().record(frequency.text()).toHex(), kDefaultDecRecord.toHex());

    // A successful save shows one information message that names the file without its directory,
    // and a caption that ends with the name in brackets.
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(readFile(path()), kDefaultDecRecord);
    EXPECT_EQ(ui.caption, captionWithFile(path()));
    EXPECT_TRUE(ui.caption.endsWith(" - (ustawienia.dec)"));
    ASSERT_EQ(ui.messageLog.size(), 1);
    EXPECT_EQ(ui.messageLog[0].kind, RecordingSurface::Kind::Information);
    EXPECT_EQ(ui.messages[0], "Zapisano ustawienia w pliku: ustawienia.dec");
}

TEST_F(DecFile, SaveLoadRoundTrip) {
    fillNonDefault();
    const QStringList saved = snapshot();
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(readFile(path()).size(), kDecFile.size);

    model.resetToDefaults();
    // The model and the frequency are both reset, so a matching snapshot proves that the load
    // brought back every value, the frequency included.
    frequency.setText(kDefaultFrequency);
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.captionLog, QStringList{captionWithFile(path())});
}

// The file is cut to the earlier size, so the load shows the version warning exactly once and sets
// the frequency to 155.3000 instead of the saved one. Saving again writes the full-size record
// with that frequency.
TEST_F(DecFile, EarlierVersionFileIsLoadedWithWarningAndUpgradedBySaving) {
    fillNonDefault();
    const QStringList saved = snapshot();
    writeFile(path(), model.settingsFile().record(frequency.text()).left(kDecFile.earlierSize));

    model.resetToDefaults();
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    const QString warning = QString(42, ' ') + "Uwaga !!!\r\n\n" +
                            "Plik ustawień został utworzony wcześniejszą wersją programu...\r\n\n" +
                            "  Aby go uaktualnić zapisz ponownie załadowane ustawienia";
    EXPECT_EQ(ui.messages, QStringList{warning});
    EXPECT_EQ(earlierVersionMessage(), warning);
    QStringList expected = saved;
    expected.last() = "155.3000";
    EXPECT_EQ(snapshot(), expected);

    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    const QByteArray upgraded = readFile(path());
    EXPECT_EQ(upgraded.size(), kDecFile.size);
    EXPECT_EQ(upgraded.mid(kDecFile.frequency), QByteArray::fromHex("083135352E33303030000000"));
}

// An 8-byte file counts as an earlier version. Fields past its end load empty; systemNumber and
// codesPerTelegram are reset, each with one range message, while the repetitions and interval stay
// blank.
TEST_F(DecFile, ShortRecordLeavesTheRestEmptyAndMeetsTheChangeChecks) {
    writeFile(path(), QByteArray::fromHex("0000043939393901"));
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(ui.messages, (QStringList{earlierVersionMessage(), "Wpisz wartość z zakresu 1-7",
                                        "Dopuszczalne wartości z zakresu 1-9"}));
    EXPECT_EQ(model.systemNumber.text(), "1");
    EXPECT_EQ(model.transmitterNumber.text(), "9999");
    EXPECT_EQ(model.codesPerTelegram.text(), "8");
    EXPECT_EQ(model.testRepeats.text(), " ");
    EXPECT_EQ(model.alarmRepeatInterval.text(), "  ");
    EXPECT_FALSE(model.reportMainsFailure);
    EXPECT_FALSE(model.alarmRestartsTestPeriod);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(model.inputNormallyOpen[size_t(i)].get(), 0);
        EXPECT_EQ(model.reportInputRestore[size_t(i)].get(), 0);
    }
    EXPECT_EQ(frequency.text(), "155.3000");
}

// The oversized transmitter and hours load unchanged. The quarters value 7 is reset to 0 with a
// 0-3 range message, so the check made on change runs during the load.
TEST_F(DecFile, LoadRunsChangeChecksButNotLeaveChecks) {
    QByteArray record = kDefaultDecRecord;
    record.replace(kDecFile.fields.transmitterNumber.offset, 5, QByteArray::fromHex("0439393939"));
    record.replace(kDecFile.fields.testPeriodHours.offset, 3, QByteArray::fromHex("023939"));
    record.replace(kDecFile.fields.testPeriodQuarters.offset, 2, QByteArray::fromHex("0137"));
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(ui.messages, QStringList{"Wpisz wartość z zakresu 0-3"});
    EXPECT_EQ(model.transmitterNumber.text(), "9999");
    EXPECT_EQ(model.testPeriodHours.text(), "99");
    EXPECT_EQ(model.testPeriodQuarters.text(), "0");
}

// 0x7F loads as checked. The value 7 in the first input slot shows as 1, the negative value in the
// last slot as 0, and 00 00 01 00 in the first restore slot as 1.
TEST_F(DecFile, DamagedValuesAreShownAsTheyWillBeSent) {
    QByteArray record = kDefaultDecRecord;
    record[kDecFile.reportMainsFailure] = char(0x7F);
    record[kDecFile.alarmRestartsTestPeriod] = 0;
    record.replace(kDecFile.inputs, 4, QByteArray::fromHex("07000000"));
    record.replace(kDecFile.inputs + 28, 4, QByteArray::fromHex("FDFFFFFF"));
    record.replace(kDecFile.restores, 4, QByteArray::fromHex("00000100"));
    record.replace(kDecFile.fields.codesPerTelegram.offset, 2,
                   QByteArray::fromHex("0978")); // length 9, "x"
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_TRUE(model.reportMainsFailure);
    EXPECT_FALSE(model.alarmRestartsTestPeriod);
    EXPECT_EQ(model.inputNormallyOpen[0].get(), 1);
    EXPECT_EQ(model.inputNormallyOpen[7].get(), 0);
    EXPECT_EQ(model.reportInputRestore[0].get(), 1);
    EXPECT_EQ(model.codesPerTelegram.text(), "8"); // not a digit: empty, then reset
}

// A failed save must name the file, give a reason and leave the old file and caption alone.
void expectFailedSave(const RecordingSurface& ui, const QString& fileName) {
    // ASSERT in a void helper returns only from the helper, and the calling test goes on.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Nie można zapisać ustawień w pliku: "));
    EXPECT_TRUE(ui.messages[0].contains(fileName));
    EXPECT_TRUE(ui.messages[0].contains("\r\n"));
    // The system's reason follows on the next line.
    EXPECT_FALSE(ui.messages[0].endsWith("\r\n"));
    EXPECT_FALSE(ui.messages[0].contains("Unknown error"));
    EXPECT_TRUE(ui.captionLog.isEmpty());
}

TEST_F(DecFile, SaveInAReadOnlyDirectoryKeepsTheOldFile) {
#ifdef Q_OS_UNIX
    // Directory permissions do not stop root, so under root the save would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "directory permissions do not bind root";
#endif
    writeFile(path(), "stara zawartosc");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = saveSettingsShown(model, path(), frequency, ui);
    // Write permission is restored before any check, so a failing check can't leave the directory
    // unwritable when the temporary directory removes itself.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(saved);
    expectFailedSave(ui, "ustawienia.dec");
    EXPECT_EQ(readFile(path()), QByteArray("stara zawartosc"));
}

#ifdef Q_OS_UNIX // a file size limit (setrlimit) stands in for a full disk
TEST_F(DecFile, FullDiskKeepsTheOldFile) {
    const QByteArray old = QByteArray(150, 'x');
    writeFile(path(), old);

    // Files may grow to 50 bytes only; the write then fails instead of raising a signal.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 50;
    // If the file size limit is exceeded, the system raises SIGXFSZ; ignoring it turns that signal
    // into a failed write. The limit is restored straight after the save, before any assertion can
    // return early.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ok = saveSettingsShown(model, path(), frequency, ui);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    expectFailedSave(ui, "ustawienia.dec");
    EXPECT_EQ(readFile(path()), old);
    // The old file is unchanged, and it is the only file left in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ustawienia.dec"});
}
#endif

} // namespace
