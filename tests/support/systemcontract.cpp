/*
 * Checks, for each registered system and each ContractAspect, how its settings files must behave,
 * reporting through GoogleTest assertions. checkSystemContract first saves a reference file from a
 * fresh Panel into a temporary directory. Every aspect then works from that file's bytes (first)
 * and the saved panel, building further Panels to load into, so each load starts from a panel's
 * defaults. The one-argument overload runs every aspect that contractAspects lists, each under a
 * trace naming it.
 */
#include "systemcontract.h"
#include "shownchecks.h"

#include "app/settingsfileshown.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "testfifo.h"
#include "ui/caption.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace nz330 {

namespace {

// Returns an empty array when the file cannot be opened, so an unreadable file compares unequal to
// any non-empty record.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns only from this void helper, so a failed open ends the helper while the
// calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A parameter set of the system with the frequency field it is saved with.
struct Panel {
    // ui is declared before parameters, so it is constructed first and already exists when
    // createShownParameterSet hooks the verdict handler onto it; reordering the members would hand
    // that call an unconstructed surface.
    explicit Panel(const SystemEntry& system)
        : parameters(createShownParameterSet(system, ui)),
          frequency(frequencyField(QStringLiteral("frequency"))) {}
    RecordingSurface ui;
    std::unique_ptr<ParameterSet> parameters;
    MaskedField frequency;
};

} // namespace

// A function-local static, built on the first call; the names become the trace text in
// checkSystemContract.
const std::vector<std::pair<ContractAspect, const char*>>& contractAspects() {
    static const std::vector<std::pair<ContractAspect, const char*>> all = {
        {ContractAspect::SaveLoadSave, "SaveLoadSave"},
        {ContractAspect::Encoder, "Encoder"},
        {ContractAspect::MissingFile, "MissingFile"},
        {ContractAspect::Fifo, "Fifo"},
        {ContractAspect::ShortFile, "ShortFile"},
        {ContractAspect::LongerFile, "LongerFile"},
        {ContractAspect::LongPath, "LongPath"},
        {ContractAspect::FailedSave, "FailedSave"},
        {ContractAspect::Labels, "Labels"},
    };
    return all;
}

void checkSystemContract(const SystemEntry& system) {
    for (const auto& [aspect, name] : contractAspects()) {
        SCOPED_TRACE(name);
        checkSystemContract(system, aspect);
    }
}

void checkSystemContract(const SystemEntry& system, ContractAspect aspect) {
    SCOPED_TRACE(system.id.toStdString());
    // These asserts stop the aspect at once, since every later step needs a built entry, an
    // extension for file names and a positive record size.
    ASSERT_TRUE(system.isBuilt());
    ASSERT_FALSE(system.extension.isEmpty());
    ASSERT_GT(system.recordSize, 0);
    // The directory and everything written into it are removed when dir goes out of scope at the
    // end of the aspect.
    QTemporaryDir dir;
    const QString defaultPath = dir.filePath(system.defaultFileName());

    // The default file (the panel's defaults, another frequency) saves and loads.
    Panel saved(system);
    // The save writes a frequency set by the test, which the loadsFrequency branch below looks for
    // after loading.
    saved.frequency.setText(QStringLiteral("160.1250"));
    ASSERT_TRUE(saveSettingsShown(*saved.parameters, defaultPath, saved.frequency, saved.ui));
    const QByteArray first = readAll(defaultPath);
    EXPECT_EQ(first.size(), system.recordSize);
    EXPECT_EQ(saved.ui.caption.endsWith(QStringLiteral(" - (") + system.defaultFileName() + ")"),
              true);

    // Both aspects load the reference file into a fresh Panel and compare its fields before they
    // go separate ways.
    if (aspect == ContractAspect::SaveLoadSave || aspect == ContractAspect::Encoder) {
        Panel loaded(system);
        ASSERT_TRUE(
            loadSettingsShown(*loaded.parameters, defaultPath, loaded.frequency, loaded.ui));
        EXPECT_TRUE(loaded.ui.messages.isEmpty()) << loaded.ui.messages.join('|').toStdString();
        // record is called with the same fixed frequency on both sides, so the comparison covers
        // the panel's fields and not the frequency field.
        EXPECT_EQ(loaded.parameters->settingsFile().record(QStringLiteral("155.3000")),
                  saved.parameters->settingsFile().record(QStringLiteral("155.3000")));

        // The frequency comes from the file, or frequency keeps its own.
        if (loaded.parameters->settingsFile().loadsFrequency()) {
            EXPECT_EQ(loaded.frequency.text(), QStringLiteral("160.1250"));
        } else {
            EXPECT_EQ(loaded.frequency.text(), kDefaultFrequency);
            // Copies the saved frequency in, so the re-save below can produce exactly the first
            // file's bytes.
            loaded.frequency.setText(saved.frequency.text());
        }

        if (aspect == ContractAspect::SaveLoadSave) {
            // Save, load, save: the same bytes.
            const QString again = dir.filePath(QStringLiteral("again.") + system.extension);
            ASSERT_TRUE(saveSettingsShown(*loaded.parameters, again, loaded.frequency, loaded.ui));
            EXPECT_EQ(readAll(again), first);
        } else {
            // The encoder reads the loaded panel.
            const std::vector<Packet> packets = loaded.parameters->packets();
            EXPECT_FALSE(packets.empty());
            EXPECT_EQ(packets, saved.parameters->packets());
            // Its "Programuj" shows a status text for each packet.
            EXPECT_EQ(system.programStatusTexts.size(), packets.size());
            for (const QString& text : system.programStatusTexts)
                EXPECT_FALSE(text.isEmpty());
        }
    }

    // A missing file loads nothing and leaves panel and caption alone.
    if (aspect == ContractAspect::MissingFile || aspect == ContractAspect::Fifo) {
        Panel untouched(system);
        // The caption is set and the logs are cleared before loading, so the checks below see only
        // what the refused loads did.
        untouched.ui.setWindowCaption(QStringLiteral("before"));
        untouched.ui.clearLogs();
        const QByteArray before =
            untouched.parameters->settingsFile().record(untouched.frequency.text());
        if (aspect == ContractAspect::MissingFile) {
            EXPECT_FALSE(loadSettingsShown(
                *untouched.parameters, dir.filePath(QStringLiteral("missing.") + system.extension),
                untouched.frequency, untouched.ui));
            // A directory is no file either.
            EXPECT_FALSE(loadSettingsShown(*untouched.parameters, dir.path(), untouched.frequency,
                                           untouched.ui));
            EXPECT_EQ(untouched.parameters->settingsFile().record(untouched.frequency.text()),
                      before);
            EXPECT_EQ(untouched.ui.caption, QStringLiteral("before"));
            EXPECT_TRUE(untouched.ui.messages.isEmpty());
        } else {
            // A FIFO under a settings file's name is refused at once, as silently as a missing
            // file.
            const TestFifo fifo(dir.filePath(QStringLiteral("fifo.") + system.extension));
            NZ330_ASSERT_FIFO(fifo.made());
            QElapsedTimer timer;
            timer.start();
            EXPECT_FALSE(loadSettingsShown(*untouched.parameters, fifo.path(), untouched.frequency,
                                           untouched.ui));
            // TestFifo's guard opens the other end only after about three seconds, so a load that
            // blocked on the FIFO would exceed this one-second limit.
            EXPECT_LT(timer.elapsed(), 1000);
            EXPECT_EQ(untouched.parameters->settingsFile().record(untouched.frequency.text()),
                      before);
            EXPECT_EQ(untouched.ui.caption, QStringLiteral("before"));
            EXPECT_TRUE(untouched.ui.messages.isEmpty());
        }
    }

    // A short file.
    if (aspect == ContractAspect::ShortFile) {
        const QString shortPath = dir.filePath(QStringLiteral("short.") + system.extension);
        if (system.shortFiles == ShortFileRule::EarlierVersion) {
            // The fields as far as the file goes, the "Uwaga !!!" message, the frequency 155.3000.
            writeAll(shortPath, first.left(system.recordSize - 1));
            Panel earlier(system);
            earlier.frequency.setText(QStringLiteral("170.0000"));
            ASSERT_TRUE(
                loadSettingsShown(*earlier.parameters, shortPath, earlier.frequency, earlier.ui));
            ASSERT_FALSE(earlier.ui.messages.isEmpty());
            EXPECT_TRUE(earlier.ui.messages.first().contains(QStringLiteral("Uwaga !!!")));
            EXPECT_EQ(earlier.frequency.text(), QStringLiteral("155.3000"));
            EXPECT_EQ(earlier.parameters->settingsFile().record(QStringLiteral("155.3000")),
                      saved.parameters->settingsFile().record(QStringLiteral("155.3000")));
        } else {
            // Shorter than the smallest file: nothing loads, nothing is shown.
            writeAll(shortPath, first.left(system.minimumFileSize - 1));
            Panel ignored(system);
            const QByteArray unchanged =
                ignored.parameters->settingsFile().record(ignored.frequency.text());
            EXPECT_FALSE(
                loadSettingsShown(*ignored.parameters, shortPath, ignored.frequency, ignored.ui));
            EXPECT_TRUE(ignored.ui.messages.isEmpty());
            EXPECT_EQ(ignored.parameters->settingsFile().record(ignored.frequency.text()),
                      unchanged);
            // From the smallest file on, it loads fully.
            writeAll(shortPath, first.left(system.minimumFileSize));
            ASSERT_TRUE(
                loadSettingsShown(*ignored.parameters, shortPath, ignored.frequency, ignored.ui));
            EXPECT_EQ(ignored.parameters->settingsFile().record(QStringLiteral("155.3000")),
                      saved.parameters->settingsFile().record(QStringLiteral("155.3000")));
        }
    }

    // Saving over a longer file keeps the bytes behind the record.
    if (aspect == ContractAspect::LongerFile) {
        const QString longer = dir.filePath(QStringLiteral("longer.") + system.extension);
        // Filled with 255 - i taken as char: byte 0 is 0xFF, byte 255 is 0x00 and byte 256 wraps
        // to 0xFF again. The tail therefore holds a known non-zero pattern that truncating or
        // zero-filling would change.
        QByteArray old(system.recordSize + 96, '\0');
        for (int i = 0; i < old.size(); ++i)
            old[i] = char(255 - i);
        writeAll(longer, old);
        ASSERT_TRUE(saveSettingsShown(*saved.parameters, longer, saved.frequency, saved.ui));
        const QByteArray now = readAll(longer);
        // The size must stay the same: the save overwrites the record in place rather than
        // truncating the file.
        ASSERT_EQ(now.size(), old.size());
        EXPECT_EQ(now.left(system.recordSize), first);
        EXPECT_EQ(now.mid(system.recordSize), old.mid(system.recordSize));
    }

    // A path of more than a hundred characters is used whole.
    if (aspect == ContractAspect::LongPath) {
        // Two 60-character folder names make the directory part alone longer than a hundred
        // characters.
        const QString deep = dir.filePath(QString(60, 'k') + "/" + QString(60, 'l'));
        ASSERT_TRUE(QDir().mkpath(deep));
        const QString name = QStringLiteral("ustawienia_z_bardzo_dluga_nazwa.") + system.extension;
        const QString file = deep + "/" + name;
        ASSERT_TRUE(saveSettingsShown(*saved.parameters, file, saved.frequency, saved.ui));
        EXPECT_EQ(readAll(file), first);
        // A system that confirms a save names the file whole.
        if (!saved.ui.messages.isEmpty())
            EXPECT_EQ(saved.ui.messages.last(),
                      QStringLiteral("Zapisano ustawienia w pliku: ") + name);
        Panel loaded(system);
        ASSERT_TRUE(loadSettingsShown(*loaded.parameters, file, loaded.frequency, loaded.ui));
        EXPECT_EQ(loaded.parameters->settingsFile().record(QStringLiteral("155.3000")),
                  saved.parameters->settingsFile().record(QStringLiteral("155.3000")));
        EXPECT_EQ(loaded.ui.caption, captionWithFile(file));
    }

    // A save that fails names the file with the system's reason on the next line, and leaves
    // the caption alone.
    if (aspect == ContractAspect::FailedSave) {
        Panel failing(system);
        failing.ui.clearLogs();
        // /dev/null is not a directory, so opening a file below it fails on Unix systems.
        const QString file = QStringLiteral("/dev/null/nowy.") + system.extension;
        EXPECT_FALSE(saveSettingsShown(*failing.parameters, file, failing.frequency, failing.ui));
        // Exactly one message: the failure must not be shown twice or be followed by a
        // confirmation.
        ASSERT_EQ(failing.ui.messages.size(), 1);
        const QString message = failing.ui.messages[0];
        // The file is named the way the platform writes paths.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Nie można zapisać ustawień w pliku: ") +
                                       QDir::toNativeSeparators(file) + QStringLiteral("\r\n")))
            << message.toStdString();
        // The reason line must be present and not empty, so the message may not end right after
        // the line break.
        EXPECT_FALSE(message.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(message.contains(QStringLiteral("Unknown error")));
        // The logs were cleared after the Panel was built, so any caption the failed save set
        // would show up here.
        EXPECT_TRUE(failing.ui.captionLog.isEmpty());
    }

    // Every field has a label the installer can be told.
    if (aspect == ContractAspect::Labels) {
        // Calls fields() on a const view of the set; each field's label, trimmed of spaces, must
        // not be empty.
        for (const MaskedField* field : std::as_const(*saved.parameters).fields())
            EXPECT_FALSE(saved.parameters->fieldLabel(*field).trimmed().isEmpty())
                << field->name().toStdString();
    }
}

} // namespace nz330
