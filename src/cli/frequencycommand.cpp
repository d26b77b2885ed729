// nz330-cli frequency TEXT: the four frequency packets of a full write.

#include "clisurface.h"
#include "command.h"
#include "output.h"

#include "radio/frequency.h"
#include "radio/frequencypackets.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nz330::cli {
namespace {

// Three checks, each failing with kFailed: a leading minus, then the DDD.DDDD form, then the
// frequency field's own check. Only a text past all three is encoded.
int runFrequency(const CliArguments& args) {
    const QString text = args.positional.first();
    const QString hint =
        QCoreApplication::translate("nz330::cli", "wpisz częstotliwość jako DDD.DDDD, np. %1")
            .arg(kDefaultFrequency);
    // The parser lets "-155.3000" through as a positional argument because a digit follows the
    // dash, so a negative value is met here and gets its own message.
    if (text.startsWith(QLatin1Char('-'))) {
        printError(QCoreApplication::translate("nz330::cli",
                                               "nz330-cli: częstotliwość musi być dodatnia; %1")
                       .arg(hint));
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
        // The correction's message is shown through the terminal's surface, as the window would
        // show it, and no packet is printed.
        CliSurface ui;
        ui.showInformation(correction->message);
        return kFailed;
    }
    // Without --version the text is "XX", the default the help gives for a transmitter that did
    // not answer.
    const QString version = args.values.value(QStringLiteral("version"), QStringLiteral("XX"));
    // One packet per channel index 0 to 3, each printed on its own line by packetLine.
    for (int channel = 0; channel < 4; ++channel)
        printLine(packetLine(frequencyPacket(text, version, channel)));
    return kOk;
}

} // namespace

QString frequencyHelp() {
    return QCoreApplication::translate(
        "nz330::cli",
        "Użycie: nz330-cli frequency TEKST [--version WERSJA]\n"
        "\n"
        "Wypisuje pakiety częstotliwości, które pełny zapis wysyła dla częstotliwości\n"
        "TEKST (MHz, w postaci DDD.DDDD, od 148.0000 do 175.9999), po jednym wierszu na\n"
        "kanał o indeksie od 0 do 3: dziesięć bajtów tak, jak idą na linię,\n"
        "szesnastkowo. TEKST innej postaci dostaje postać, której należy użyć; spoza\n"
        "pasma dostaje komunikat pola częstotliwości.\n"
        "\n"
        "Opcje:\n"
        "  --version WERSJA  tekst wersji nadajnika; \"S1\" i \"S2\" wybierają wartości\n"
        "                    potencjometru z tablicy S, każdy inny z tablicy G (domyślnie\n"
        "                    \"XX\", jak gdy żaden nadajnik nie odpowiedział)\n"
        "  --                koniec opcji: to, co następuje, to TEKST, nawet gdy zaczyna\n"
        "                    się od myślnika\n"
        "  -h, --help        pokazuje tę pomoc");
}

// Registered with one value option, --version, no flags and exactly one positional argument, the
// frequency text.
const CliCommand kFrequencyCommand{
    QStringLiteral("frequency"),
    QT_TRANSLATE_NOOP("nz330::cli", "wypisuje cztery pakiety częstotliwości"),
    &frequencyHelp,
    {QStringLiteral("version")},
    {},
    1,
    &runFrequency,
};

} // namespace nz330::cli
