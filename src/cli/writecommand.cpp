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
#include "app/tool.h"
#include "app/toolsetup.h"
#include "history/recorder.h"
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
        if (divertsMessages()) {
            CliSurface::showMessage(text);
            return;
        }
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

} // namespace

int runWriteThrough(const CliArguments& args, const WriteLine& line) {
    const std::optional<PortChoice> choice = parsePort(args.values.value(QStringLiteral("port")));
    if (!choice) {
        printError(QStringLiteral("nz330-cli: --port takes COM<number> or a device path"));
        return kUsage;
    }
    std::optional<QByteArray> manufacturer;
    if (args.values.contains(QStringLiteral("manufacturer-code"))) {
        const QByteArray code = args.values.value(QStringLiteral("manufacturer-code")).toLatin1();
        if (code.size() != 4) {
            printError(QStringLiteral("nz330-cli: --manufacturer-code takes 4 letters or digits"));
            return kUsage;
        }
        manufacturer = code;
    }
    std::optional<int> series;
    if (args.values.contains(QStringLiteral("series"))) {
        bool ok = false;
        const int count = args.values.value(QStringLiteral("series")).toInt(&ok);
        if (!ok || count < 1) {
            printError(
                QStringLiteral("nz330-cli: --series takes a number of transmitters, 1 or more"));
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
    Tool tool(setup.port, clock, ui, codes);

    const QString path = args.positional.first();
    const SystemEntry* system = settingsSystemOf(path);
    if (!system)
        return kFailed;
    if (!system->selectorIndex) {
        printError(QStringLiteral("nz330-cli: %1: the full write does not program this system "
                                  "(its menu item is disabled)")
                       .arg(path));
        return kFailed;
    }
    // A value a check changes is never sent in place of the one the file holds: the installer
    // at a terminal has not seen the change the window would show.
    FieldChecks checks(ui, *tool.parameters(*system), tool.frequency);
    const bool loaded = checks.load([&] { return tool.loadSettings(*system, path); });
    if (loaded)
        checks.checkBeforeWrite();
    checks.printNotes();
    if (!loaded) {
        printError(QStringLiteral("nz330-cli: %1: cannot read").arg(path));
        return kFailed;
    }
    if (checks.anyValueChecked()) {
        printError(refusalLine(path, QStringLiteral("nothing was sent")));
        return kFailed;
    }
    tool.selectorIndex = *system->selectorIndex;

    HistoryRecorder recorder(tool, HistoryFile(historyPath(args)), [&](int number) {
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
        return runSeries(*series, recorder, writeOnce,
                         [&ports] { return waitForEnterOrDevice(ports); });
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

const CliCommand kWriteCommand{
    QStringLiteral("write"),
    QStringLiteral("program a transmitter with a settings file (full write)"),
    QStringLiteral(
        "Usage: nz330-cli write FILE --port PORT [--manufacturer-code CODE] [--series N]\n"
        "                       [--history FILE]\n\n"
        "Writes the operator PIN, the settings file's frequency into the four channels and\n"
        "its parameter set into the transmitter on PORT, as \"Zapis ustawień do nadajnika\"\n"
        "does. The transmitter must be connected and in programming mode.\n\n"
        "PORT is COM<number> as the window lists it (nz330.ini [ports] maps numbers to\n"
        "devices) or a device path such as /dev/ttyUSB0.\n"
        "The progress bar and every message of the write go to stderr. The exit status is 0\n"
        "only when every packet was echoed as sent; otherwise the last line on stderr names\n"
        "each packet not echoed or not sent (PIN, Kanał A to D, Parametry) as the history\n"
        "records it, and how the write ended. Every write is recorded in the programming\n"
        "history (nz330-cli history).\n"
        "A file in which a field check changes or refuses a value, while it loads or in the\n"
        "check a write makes first, is neither written nor recorded: stderr names each such\n"
        "field with the value the file holds and the one the check puts in its place, and\n"
        "the exit status is 1; correct the file (load, check and save it in the window).\n\n"
        "Options:\n"
        "  --port PORT               the serial port (required)\n"
        "  --manufacturer-code CODE  the manufacturer code (PIN2) for this write, 4 letters or\n"
        "                            digits; without it a transmitter that needs one makes\n"
        "                            the tool ask on the terminal (typing is not shown)\n"
        "  --series N                program N transmitters one after another: after each\n"
        "                            one programmed, the transmitter number goes on to the\n"
        "                            next value of its range; the tool waits for Enter or a\n"
        "                            newly connected serial device before the next; a\n"
        "                            transmitter not programmed is written again with the\n"
        "                            same number\n"
        "  --history FILE            the history file (default: the tool's own)\n"
        "  -h, --help                show this help"),
    {QStringLiteral("port"), QStringLiteral("manufacturer-code"), QStringLiteral("series"),
     QStringLiteral("history")},
    {},
    1,
    &runWrite,
};

} // namespace nz330::cli
