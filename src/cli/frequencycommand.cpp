// nz330-cli frequency TEXT: the four frequency packets of a full write.

#include "clisurface.h"
#include "command.h"
#include "output.h"

#include "radio/frequency.h"
#include "radio/frequencypackets.h"

#include <QRegularExpression>

namespace nz330::cli {
namespace {

int runFrequency(const CliArguments& args) {
    const QString text = args.positional.first();
    const QString hint =
        QStringLiteral("write the frequency as DDD.DDDD, e.g. %1").arg(kDefaultFrequency);
    if (text.startsWith(QLatin1Char('-'))) {
        printError(QStringLiteral("nz330-cli: the frequency must be positive; %1").arg(hint));
        return kFailed;
    }
    // Only a text of the field's form reaches its range check: the range message for a text
    // the field could never hold would send the installer after the wrong fault.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{3}\\.[0-9]{4}")));
    if (!form.match(text).hasMatch()) {
        printError(QStringLiteral("nz330-cli: ") + hint);
        return kFailed;
    }
    // The check a write makes on the frequency field.
    if (const auto correction = checkFrequency(text)) {
        CliSurface ui;
        ui.showInformation(correction->message);
        return kFailed;
    }
    const QString version = args.values.value(QStringLiteral("version"), QStringLiteral("XX"));
    for (int channel = 0; channel < 4; ++channel)
        printLine(packetLine(frequencyPacket(text, version, channel)));
    return kOk;
}

} // namespace

const CliCommand kFrequencyCommand{
    QStringLiteral("frequency"),
    QStringLiteral("print the four frequency packets of a frequency"),
    QStringLiteral(
        "Usage: nz330-cli frequency TEXT [--version VERSION]\n\n"
        "Prints the frequency packets a full write sends for the frequency TEXT (MHz, written\n"
        "DDD.DDDD, 148.0000 to 175.9999), one line per channel index 0 to 3: ten bytes as\n"
        "they go on the line, in hexadecimal. A TEXT of another form gets the form to use; one\n"
        "outside the band gets the message of the frequency field.\n\n"
        "Options:\n"
        "  --version VERSION  the transmitter's version text; \"S1\" and \"S2\" select the\n"
        "                     pot values of table S, any other the table G (default \"XX\",\n"
        "                     as when no transmitter answered)\n"
        "  --                 end of the options: what follows is TEXT even when it starts\n"
        "                     with a dash\n"
        "  -h, --help         show this help"),
    {QStringLiteral("version")},
    {},
    1,
    &runFrequency,
};

} // namespace nz330::cli
