#include "app/tool.h"

#include "link/wirecoding.h"
#include "radio/frequencypackets.h"

namespace nz330 {

namespace {

const QString kProgrammingError = QStringLiteral("Wystapił błąd w trakcie programowania !!!");
const QString kWrongCode = QStringLiteral("Podano nieprawidłowy kod !!!");
const QString kProtected = QStringLiteral("Nadajnik zabezpieczony kodem !!!");
const QString kVerifying = QStringLiteral("Weryfikacja...");
const QString kIncompleteField = QStringLiteral("Pole \"%1\" nie jest wypełnione: %2\r\n"
                                                "Uzupełnij je przed zapisem do nadajnika.");

/// Lowers DTR and empties the progress bar however the full write ends.
class WriteEnd {
public:
    WriteEnd(SerialPort& port, UserSurface& ui) : port_(port), ui_(ui) {}
    ~WriteEnd() {
        ui_.setWindowEnabled(true);
        ui_.setProgress(0);
        port_.setDtr(false);
    }

private:
    SerialPort& port_;
    UserSurface& ui_;
};

} // namespace

Tool::Tool(SerialPort& port, Clock& clock, UserSurface& ui, const AccessCodeSource& codes)
    : link(port, clock, ui), session(link, codes),
      Fx(QStringLiteral("Fx"), kFrequencyMask, 8, kDefaultFrequency), dec(ui), ui_(ui) {}

void Tool::Button2Click() {
    ui_.setWindowEnabled(false);
    const int r = session.Init(kOperatorSession);
    if (r == kAccessGranted) {
        dec.Przepis_dec(link);
        const bool ok = link.EchoCheck();
        ui_.setStatusText(0, QString());
        if (ok) {
            ui_.setProgress(32);
            ui_.showMessage(kProgrammedMessage);
        } else {
            ui_.showMessage(kProgrammingError);
        }
    } else if (r == kAccessRefused) {
        ui_.showMessage(kWrongCode);
    }
    ui_.setWindowEnabled(true);
}

void Tool::Parametry() {
    switch (ComboBox1) {
    case kLarsDecimal:
        Button2Click();
        break;
    default:
        // The other systems' procedures come with their parameter sets.
        break;
    }
}

bool Tool::checkBeforeWrite() {
    if (!frequencyFieldExit(Fx, ui_))
        return false;
    if (!isProgrammableFrequency(Fx.text())) {
        ui_.showMessage(kIncompleteField.arg(QStringLiteral("Częstotliwość:"), Fx.displayText()));
        return false;
    }
    if (ComboBox1 == kLarsDecimal) {
        if (!dec.runAllExitChecks())
            return false;
        for (MaskedField* field : dec.fields()) {
            if (!field->isComplete()) {
                ui_.showMessage(kIncompleteField.arg(LarsDecimalModel::labelFor(field->name()),
                                                     field->displayText()));
                return false;
            }
        }
    }
    return true;
}

void Tool::Button25Click(const QString& portItem) {
    SerialPort& port = link.port();
    ui_.setWindowEnabled(false);
    WriteEnd end(port, ui_);

    // "COM" + number; anything else abandons the write before the port is touched.
    port.setPortNumber(StrToInt(portItem.mid(3)));
    if (!checkBeforeWrite())
        return;

    port.setDtr(true);
    port.setRts(false);
    if (port.open())
        ui_.setStatusText(3, QStringLiteral("COM: Open"));

    const int r = session.Init(kManufacturerSession);
    if (r == kAccessGranted) {
        PrgCzest(link, session.FPIN);
        for (int channel = 0; channel < 4; ++channel) {
            const bool ok = link.EchoCheck();
            ui_.setStatusText(0, kVerifying);
            if (!ok) {
                ui_.showMessage(kProgrammingError);
                continue;
            }
            reauthenticate();
            sendFrequencyPacket(link, Fx.text(), session.DeviceVersion, channel);
        }
        const bool ok = link.EchoCheck();
        ui_.setStatusText(0, QString());
        if (ok)
            Parametry();
        else
            ui_.showMessage(kProgrammingError);
        ui_.setStatusText(2, QString());
    } else if (r == kAccessRefused) {
        ui_.showMessage(kProtected);
    }
}

void Tool::reauthenticate() {
    link.SendText(QByteArray(1, char(std::uint8_t(kManufacturerSession))));
    link.Delay(25000);
    link.ReceiveText();
    link.SendText(session.ManufacturerCode);
    link.Delay(25000);
    link.ReceiveText();
}

} // namespace nz330
