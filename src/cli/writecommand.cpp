// nz330-cli write FILE --port PORT: the full write of a settings file into a transmitter.

#include "writecommand.h"
#include "clisurface.h"
#include "command.h"
#include "fieldchecks.h"
#include "output.h"
#include "series.h"
#include "settingsfiles.h"
#include "terminalprompt.h"
#include "writesummary.h"

#include "app/errorhandler.h"
#include "app/journalnote.h"
#include "app/portdiscovery.h"
#include "app/programmer.h"
#include "app/toolsetup.h"
#include "history/recorder.h"
#include "history/repeatcheck.h"
#include "link/realclock.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace nz330::cli {
namespace {

/// The terminal during a write: messages as the other commands print them, the progress bar
/// drawn on stderr, the manufacturer code from the option or asked for without echo.
class WriteSurface : public CliSurface {
public:
    explicit WriteSurface(const TrafficJournal* journal) : note_(journal) {}
    void showMessage(const QString& text) override { showMessageWithDetail(text, {}); }
    void showMessageWithDetail(const QString& text, const QString& detail) override {
        endBar();
        CliSurface::showMessage(text);
        const QString shown = note_.detailFor(text, detail);
        if (!shown.isEmpty())
            printError(QStringLiteral("  ") + oneLine(shown));
    }
    void setWindowEnabled(bool enabled) override {
        CliSurface::setWindowEnabled(enabled);
        note_.windowEnabled(enabled);
    }
    void setProgress(int position) override {
        CliSurface::setProgress(position);
        if (position > 0) // the reset at the end draws nothing
            drawBar(position);
    }
    std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) override {
        if (manufacturerCode)
            return manufacturerCode;
        endBar();
        return promptManufacturerCode(deviceVersion);
    }
    void endBar() {
        if (barShown_)
            std::fputc('\n', stderr);
        barShown_ = false;
    }

private:
    void drawBar(int position) {
        constexpr int kWidth = 32;
        const int filled = qBound(0, position, kWidth);
        std::fprintf(stderr, "\r[%s%s] %2d/%d", QByteArray(filled, '#').constData(),
                     QByteArray(kWidth - filled, ' ').constData(), filled, kWidth);
        std::fflush(stderr);
        barShown_ = true;
    }
    bool barShown_ = false;
    JournalNote note_;
};

/// The settings file's codes, with the manufacturer code of this write given on the command
/// line taking the place of the stored one.
class OverridingCodes : public AccessCodeSource {
public:
    OverridingCodes(const SettingsFile& file, std::optional<QByteArray> manufacturer)
        : file_(file), manufacturer_(std::move(manufacturer)) {}
    AccessCodes accessCodes() const override {
        AccessCodes codes = file_.accessCodes();
        if (manufacturer_)
            codes.manufacturerS = manufacturer_;
        return codes;
    }

private:
    const SettingsFile& file_;
    std::optional<QByteArray> manufacturer_;
};

/// "COM" + number as the window lists it, or a device path that becomes a port of its own.
struct PortChoice {
    QString item;       // set for a COM item
    QString devicePath; // set for a device path given directly
};

std::optional<PortChoice> parsePort(const QString& port) {
    if (port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int number = port.mid(3).toInt(&ok);
        if (ok && number > 0)
            return PortChoice{QStringLiteral("COM%1").arg(number), {}};
        return std::nullopt;
    }
    if (port.isEmpty())
        return std::nullopt;
    return PortChoice{{}, QDir::cleanPath(QDir::current().absoluteFilePath(port))};
}

/// Asked before every write: a transmitter number the history has programmed is not written
/// again unless --allow-repeat says so; either way stderr names the earlier write.
bool mayWriteNumber(Programmer& tool, const HistoryFile& history, const QString& path,
                    bool allowRepeat) {
    const std::optional<NumberToWrite> number = numberToWrite(tool);
    if (!number)
        return true;
    const std::optional<HistoryRecord> earlier = lastProgrammedWrite(history, *number);
    if (!earlier)
        return true;
    if (allowRepeat) {
        printError(QCoreApplication::translate("nz330::cli", "nz330-cli: %1; zapisuję go ponownie "
                                                             "(--allow-repeat)")
                       .arg(repeatClause(*number, *earlier)));
        return true;
    }
    printError(QCoreApplication::translate("nz330::cli",
                                           "nz330-cli: %1: nic nie wysłano: %2; ponowny zapis "
                                           "tego numeru wymaga --allow-repeat")
                   .arg(path, repeatClause(*number, *earlier)));
    return false;
}

} // namespace

int runWriteThrough(const CliArguments& args, const WriteLine& line) {
    const std::optional<PortChoice> choice = parsePort(args.values.value(QStringLiteral("port")));
    if (!choice) {
        printError(QCoreApplication::translate(
            "nz330::cli", "nz330-cli: --port przyjmuje COM<numer> albo ścieżkę urządzenia"));
        return kUsage;
    }
    std::optional<QByteArray> manufacturer;
    if (args.values.contains(QStringLiteral("manufacturer-code"))) {
        const QByteArray code = args.values.value(QStringLiteral("manufacturer-code")).toLatin1();
        if (code.size() != 4) {
            printError(QCoreApplication::translate(
                "nz330::cli", "nz330-cli: --manufacturer-code przyjmuje 4 litery lub cyfry"));
            return kUsage;
        }
        manufacturer = code;
    }
    std::optional<int> series;
    if (args.values.contains(QStringLiteral("series"))) {
        bool ok = false;
        const int count = args.values.value(QStringLiteral("series")).toInt(&ok);
        if (!ok || count < 1) {
            printError(QCoreApplication::translate(
                "nz330::cli", "nz330-cli: --series przyjmuje liczbę nadajników, 1 lub więcej"));
            return kUsage;
        }
        series = count;
    }

    // The port numbers the window remembers, wherever the tool keeps its files; every byte on
    // the line goes to the traffic journal, for support.
    ToolSetup setup(choice->devicePath, line.port);
    setup.ports.discover();
    SettingsFile& settings = setup.settings;
    PortDirectory& ports = setup.ports;
    RealClock realClock;
    Clock& clock = line.clock ? *line.clock : realClock;
    WriteSurface ui(&setup.journal);
    ui.manufacturerCode = manufacturer;
    OverridingCodes codes(settings, manufacturer);
    Programmer tool(setup.port, clock, ui, codes);

    const QString path = args.positional.first();
    const HistoryFile history(historyPath(args));
    const SystemEntry* system = settingsSystemOf(path);
    if (!system)
        return kFailed;
    // A value a check changes is never sent in place of the one the file holds: the installer
    // at a terminal has not seen the change the window would show. A file of a system the full
    // write does not program is read and checked too, so that what is wrong in it is named
    // along with the refusal.
    FieldChecks checks(*tool.parameterSets.of(*system), tool.frequency);
    const bool loaded = checks.load(path);
    if (loaded)
        tool.loadedFiles.remember(*system, path);
    if (loaded)
        checks.checkBeforeWrite();
    checks.printNotes();
    if (!loaded) {
        printError(QCoreApplication::translate("nz330::cli", "nz330-cli: %1: nie można odczytać")
                       .arg(path));
        return kFailed;
    }
    if (!system->selectorIndex) {
        printError(QCoreApplication::translate("nz330::cli",
                                               "nz330-cli: %1: pełny zapis nie programuje tego "
                                               "systemu (jego pozycja menu jest wyłączona)")
                       .arg(path));
        return kFailed;
    }
    if (checks.anyValueChecked()) {
        printError(refusalLine(path, QCoreApplication::translate("nz330::cli", "nic nie wysłano")));
        return kFailed;
    }
    tool.selectorIndex = *system->selectorIndex;

    // Every write is recorded: a history that would lose the record (a FIFO, a device, a
    // folder, a file this user cannot write) is refused before anything is sent.
    if (const QString reason = history.whyNotAppendable(); !reason.isEmpty()) {
        printError(QCoreApplication::translate("nz330::cli",
                                               "nz330-cli: %1: nie można dopisać wpisu do historii "
                                               "programowania (%2); nic nie wysłano")
                       .arg(QDir::toNativeSeparators(history.path()), reason));
        return kFailed;
    }
    const bool allowRepeat = args.flags.contains(QStringLiteral("allow-repeat"));
    const auto mayWrite = [&] { return mayWriteNumber(tool, history, path, allowRepeat); };

    HistoryRecorder recorder(tool, history, [&](int number) {
        if (!choice->devicePath.isEmpty())
            return PortDescription{choice->devicePath, choice->devicePath};
        return PortDescription{QStringLiteral("COM%1").arg(number), ports.devicePath(number)};
    });
    // The closing lines come from the report the history record is made of.
    ProcedureReport report;
    tool.addProcedureObserver([&report](const ProcedureReport& ended) { report = ended; });
    bool finished = false;
    const auto writeOnce = [&] {
        finished = runGuarded(ui, [&] {
            if (choice->item.isEmpty())
                tool.fullWrite();
            else
                tool.writeToTransmitter(choice->item);
        });
        ui.endBar();
        // Released after every write: the next transmitter may come on another adapter.
        tool.releasePort();
    };
    if (series)
        return runSeries(
            *series, recorder, writeOnce, [&ports] { return waitForEnterOrDevice(ports); },
            mayWrite);
    if (!mayWrite())
        return kFailed;
    writeOnce();
    // Any packet not echoed fails the write, even when it went on and ended with the
    // parameters programmed.
    const WriteSummary summary = summarizeWrite(report, finished);
    for (const QString& line : summary.lines)
        printError(line);
    return summary.exitStatus;
}

namespace {

int runWrite(const CliArguments& args) {
    return runWriteThrough(args, {});
}

} // namespace

QString writeHelp() {
    return QCoreApplication::translate(
        "nz330::cli",
        "Użycie: nz330-cli write PLIK --port PORT [--manufacturer-code KOD] [--series N]\n"
        "                       [--allow-repeat] [--history PLIK]\n"
        "\n"
        "Zapisuje do nadajnika na porcie PORT hasło operatora (kod PIN), częstotliwość\n"
        "z pliku ustawień w czterech kanałach i jego parametry, tak jak \"Zapis ustawień\n"
        "do nadajnika\". Nadajnik musi być podłączony i w trybie programowania.\n"
        "\n"
        "PORT to COM<numer>, jak na liście okna (nz330.ini [ports] przypisuje numerom\n"
        "urządzenia), albo ścieżka urządzenia, np. /dev/ttyUSB0.\n"
        "Pasek postępu i każdy komunikat zapisu idą na stderr. Kod wyjścia to 0 tylko\n"
        "wtedy, gdy każdy pakiet wrócił jako echo takie, jak został wysłany; w przeciwnym\n"
        "razie ostatni wiersz na stderr wymienia każdy pakiet bez echa albo niewysłany\n"
        "(PIN, Kanał A do D, Parametry) tak, jak zapisuje go historia, i jak zakończył się\n"
        "zapis. Każdy zapis trafia do historii programowania (nz330-cli history).\n"
        "Numer nadajnika, który według historii został już zaprogramowany w tym samym\n"
        "systemie, nie jest zapisywany ponownie: stderr podaje datę i plik ustawień\n"
        "tamtego zapisu, nic nie jest wysyłane, a kod wyjścia to 1.\n"
        "Plik, w którym wczytanie albo sprawdzenie pola zmienia albo odrzuca wartość,\n"
        "przy wczytywaniu lub przy sprawdzeniu przed zapisem, nie jest ani zapisywany,\n"
        "ani odnotowywany: stderr wymienia każde takie pole z wartością z pliku i tą,\n"
        "która byłaby użyta, a kod wyjścia to 1; popraw plik (wczytaj, sprawdź i zapisz\n"
        "go w oknie).\n"
        "\n"
        "Opcje:\n"
        "  --port PORT               port szeregowy (wymagany)\n"
        "  --manufacturer-code KOD   kod producenta (PIN2) dla tego zapisu, 4 litery lub\n"
        "                            cyfry; bez niego nadajnik, który go wymaga, sprawia,\n"
        "                            że program pyta o niego w terminalu (wpisywane znaki\n"
        "                            nie są pokazywane)\n"
        "  --series N                programuje N nadajników jeden po drugim: po każdym\n"
        "                            zaprogramowanym numer nadajnika przechodzi na\n"
        "                            następną wartość swojego zakresu; przed następnym\n"
        "                            program czeka na Enter albo nowo podłączone\n"
        "                            urządzenie szeregowe; nadajnik niezaprogramowany jest\n"
        "                            zapisywany ponownie z tym samym numerem; seria\n"
        "                            zaczyna się od numeru z pliku, a numer już\n"
        "                            zaprogramowany zatrzymuje ją przed zapisem\n"
        "  --allow-repeat            zapisuje także numer nadajnika, który historia zna\n"
        "                            już jako zaprogramowany (stderr podaje tamten zapis)\n"
        "  --history PLIK            plik historii (domyślnie: własny plik programu);\n"
        "                            historia, która nie przyjmie wpisu (FIFO, urządzenie,\n"
        "                            katalog, plik bez prawa zapisu), jest odrzucana,\n"
        "                            zanim cokolwiek zostanie wysłane\n"
        "  -h, --help                pokazuje tę pomoc");
}

const CliCommand kWriteCommand{
    QStringLiteral("write"),
    QT_TRANSLATE_NOOP("nz330::cli", "programuje nadajnik plikiem ustawień (pełny zapis)"),
    &writeHelp,
    {QStringLiteral("port"), QStringLiteral("manufacturer-code"), QStringLiteral("series"),
     QStringLiteral("history")},
    {QStringLiteral("allow-repeat")},
    1,
    &runWrite,
};

} // namespace nz330::cli
