#include "options.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace nz330::simulator {

namespace {

[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "nz330-sim: %s\n", qPrintable(text));
    std::exit(2);
}

int number(const QCommandLineParser& parser, const QString& name, int fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        fail(QStringLiteral("--%1 needs a number of 0 or more").arg(name));
    return value;
}

QByteArray code(const QCommandLineParser& parser, const QString& name, const QByteArray& fallback) {
    if (!parser.isSet(name))
        return fallback;
    const QByteArray value = parser.value(name).toLatin1();
    if (value.size() != 4)
        fail(QStringLiteral("--%1 needs 4 characters").arg(name));
    return value;
}

} // namespace

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulated NZ330 transmitter in programming mode on a pseudo-terminal.\n"
        "Prints the device path on its first line, then every message it receives:\n"
        "time in seconds, kind, value (bit order restored) and wire bytes in hexadecimal.");
    parser.addHelpOption();
    const sim::TransmitterConfig defaults;
    parser.addOptions({
        {"link", "Also make a symbolic link PATH to the device.", "PATH"},
        {"version", "Version text sent in reply to a session byte (default S1).", "TEXT"},
        {"operator-code", "Code accepted after session byte 224 (default QEH3).", "CODE"},
        {"manufacturer-code", "Code accepted after session byte 252 (default PIN2).", "CODE"},
        {"silent", "Answer nothing."},
        {"no-echo-from", "Echo no packet from packet N on (counted from 0).", "N"},
        {"wrong-echo", "Echo packet N with byte 5 inverted.", "N"},
        {"late-echo", "Echo packet N late (see --late-ms).", "N"},
        {"late-ms", "Delay of the late echo in milliseconds (default 3000).", "MS"},
        {"eight-char-version", "Reply to a session byte with exactly 8 characters."},
        {"vanish-after", "Disappear (close the device and exit) after packet N.", "N"},
        {"version-cut", "Cut the version reply after N characters.", "N"},
        {"stall-echo", "Stall the echo of packet N (see --stall-after, --stall-ms).", "N"},
        {"stall-after", "Characters of the stalled echo sent before the stall (default 8).", "K"},
        {"stall-ms", "Length of the stall in milliseconds (default 3000).", "MS"},
        {"noise-after", "Send noise after the echo of packet N (see --noise-bytes).", "N"},
        {"noise-bytes", "Number of noise bytes; many make a flood (default 3).", "COUNT"},
        {"noise-delay", "Silence in milliseconds between the echo and the noise.", "MS"},
    });
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    Options options;
    sim::TransmitterConfig& c = options.config;
    options.linkPath = parser.value("link");
    if (parser.isSet("version")) {
        c.version = parser.value("version").toLatin1();
        if (c.version.isEmpty() || c.version.size() > 8)
            fail("--version needs 1 to 8 characters");
    }
    c.operatorCode = code(parser, "operator-code", defaults.operatorCode);
    c.manufacturerCode = code(parser, "manufacturer-code", defaults.manufacturerCode);
    c.silent = parser.isSet("silent");
    c.noEchoFromPacket = number(parser, "no-echo-from", -1);
    c.wrongEchoPacket = number(parser, "wrong-echo", -1);
    c.lateEchoPacket = number(parser, "late-echo", -1);
    c.lateEchoMs = number(parser, "late-ms", defaults.lateEchoMs);
    c.eightCharVersion = parser.isSet("eight-char-version");
    c.vanishAfterPacket = number(parser, "vanish-after", -1);
    c.versionCutAfter = number(parser, "version-cut", -1);
    c.stallEchoPacket = number(parser, "stall-echo", -1);
    c.stallEchoAfter = number(parser, "stall-after", defaults.stallEchoAfter);
    c.stallEchoMs = number(parser, "stall-ms", defaults.stallEchoMs);
    c.noiseAfterPacket = number(parser, "noise-after", -1);
    c.noiseDelayMs = number(parser, "noise-delay", 0);
    const int noiseBytes = number(parser, "noise-bytes", 3);
    for (int i = 0; i < noiseBytes; ++i)
        c.noise += char((i * 37 + 11) & 0xFF); // varied values
    return options;
}

} // namespace nz330::simulator
