#include "history/historyrecord.h"

#include "app/procedurereport.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

namespace nz330 {

namespace {

const char* const kEchoed = "echoed";
const char* const kNoEcho = "no_echo";
const char* const kNotSent = "not_sent";

QString resultKey(PacketFate::Result result) {
    switch (result) {
    case PacketFate::Result::Echoed:
        return QLatin1String(kEchoed);
    case PacketFate::Result::NoEcho:
        return QLatin1String(kNoEcho);
    case PacketFate::Result::NotSent:
        break;
    }
    return QLatin1String(kNotSent);
}

QJsonArray stringArray(const QStringList& list) {
    return QJsonArray::fromStringList(list);
}

QStringList strings(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

} // namespace

QStringList HistoryRecord::failedPackets() const {
    QStringList failed;
    for (const Packet& packet : packets)
        if (packet.result != QLatin1String(kEchoed))
            failed << packet.name;
    return failed;
}

QJsonObject HistoryRecord::toJson() const {
    QJsonArray packetArray;
    for (const Packet& packet : packets)
        packetArray.append(QJsonObject{{"name", packet.name}, {"result", packet.result}});
    QJsonObject object{
        {"time", time.toString(Qt::ISODate)},
        {"procedure", procedure},
        {"port", port},
        {"device", device},
        {"version", deviceVersion},
        {"system", system},
        {"systemName", systemName},
        {"transmitter", transmitter},
        {"parameters", stringArray(parameters)},
        {"frequency", frequency},
        {"settingsFile", settingsFile},
        {"outcome", outcome},
        {"packets", packetArray},
    };
    if (setFrequencyPacket)
        object.insert("setFrequencyPacket", true);
    if (!error.isEmpty())
        object.insert("error", error);
    return object;
}

std::optional<HistoryRecord> HistoryRecord::fromJson(const QJsonObject& object) {
    HistoryRecord record;
    record.time = QDateTime::fromString(object.value("time").toString(), Qt::ISODate);
    record.outcome = object.value("outcome").toString();
    if (!record.time.isValid() || record.outcome.isEmpty())
        return std::nullopt;
    record.procedure = object.value("procedure").toString();
    record.port = object.value("port").toString();
    record.device = object.value("device").toString();
    record.deviceVersion = object.value("version").toString();
    record.system = object.value("system").toString();
    record.systemName = object.value("systemName").toString();
    record.transmitter = object.value("transmitter").toString();
    record.parameters = strings(object.value("parameters"));
    record.frequency = object.value("frequency").toString();
    record.setFrequencyPacket = object.value("setFrequencyPacket").toBool();
    record.settingsFile = object.value("settingsFile").toString();
    record.error = object.value("error").toString();
    for (const QJsonValue& item : object.value("packets").toArray()) {
        const QJsonObject packet = item.toObject();
        record.packets << Packet{packet.value("name").toString(),
                                 packet.value("result").toString()};
    }
    return record;
}

QStringList outcomeKeys() {
    return {"programmed", "incomplete", "echo_mismatch", "refused",  "silent",   "wrong_device",
            "cancelled",  "port_error", "device_lost",   "rejected", "abandoned"};
}

QString outcomeKey(const ProcedureReport& report) {
    if (report.abandoned)
        return report.linkFailed ? QStringLiteral("device_lost") : QStringLiteral("abandoned");
    switch (report.outcome) {
    case Outcome::Programmed:
    case Outcome::EchoMismatch: {
        // Some packet was not echoed or not sent: with the parameters programmed that is a
        // transmitter programmed in part (a skipped channel), otherwise a failed echo.
        bool allEchoed = true;
        for (const PacketFate& packet : report.packets)
            allEchoed = allEchoed && packet.result == PacketFate::Result::Echoed;
        const bool parametersEchoed =
            !report.packets.empty() && report.packets.back().result == PacketFate::Result::Echoed;
        if (allEchoed)
            return QStringLiteral("programmed");
        return parametersEchoed ? QStringLiteral("incomplete") : QStringLiteral("echo_mismatch");
    }
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Silent:
        return QStringLiteral("silent");
    case Outcome::WrongDevice:
        return QStringLiteral("wrong_device");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled");
    case Outcome::PortError:
        return QStringLiteral("port_error");
    case Outcome::Rejected:
        return QStringLiteral("rejected");
    }
    return QStringLiteral("abandoned");
}

QString outcomeText(const QString& key) {
    static const QHash<QString, const char*> texts = {
        {"programmed", QT_TRANSLATE_NOOP("nz330::history", "zaprogramowany")},
        {"incomplete", QT_TRANSLATE_NOOP("nz330::history", "zaprogramowany częściowo")},
        {"echo_mismatch", QT_TRANSLATE_NOOP("nz330::history", "błąd echa")},
        {"refused", QT_TRANSLATE_NOOP("nz330::history", "kod odrzucony")},
        {"silent", QT_TRANSLATE_NOOP("nz330::history", "nadajnik nie odpowiada")},
        {"wrong_device", QT_TRANSLATE_NOOP("nz330::history", "nieznany nadajnik")},
        {"cancelled", QT_TRANSLATE_NOOP("nz330::history", "anulowano")},
        {"port_error", QT_TRANSLATE_NOOP("nz330::history", "port nie otwarty, nic nie wysłano")},
        {"device_lost", QT_TRANSLATE_NOOP("nz330::history", "utracono połączenie z urządzeniem")},
        {"rejected", QT_TRANSLATE_NOOP("nz330::history", "odrzucono przed wysłaniem")},
        {"abandoned", QT_TRANSLATE_NOOP("nz330::history", "przerwano")},
    };
    const char* text = texts.value(key);
    return text ? QCoreApplication::translate("nz330::history", text) : key;
}

QString procedureText(const QString& key) {
    static const QHash<QString, const char*> texts = {
        {"full_write", QT_TRANSLATE_NOOP("nz330::history", "Zapis ustawień")},
        {"program", QT_TRANSLATE_NOOP("nz330::history", "Programuj")},
        {"set_frequency", QT_TRANSLATE_NOOP("nz330::history", "Ustaw częstotliwość")},
    };
    const char* text = texts.value(key);
    return text ? QCoreApplication::translate("nz330::history", text) : key;
}

QString packetResultText(const QString& key) {
    static const QHash<QString, const char*> texts = {
        {kEchoed, QT_TRANSLATE_NOOP("nz330::history", "echo zgodne")},
        {kNoEcho, QT_TRANSLATE_NOOP("nz330::history", "brak zgodnego echa")},
        {kNotSent, QT_TRANSLATE_NOOP("nz330::history", "nie wysłano")},
    };
    const char* text = texts.value(key);
    return text ? QCoreApplication::translate("nz330::history", text) : key;
}

QList<HistoryRecord::Packet> recordPackets(const ProcedureReport& report) {
    QList<HistoryRecord::Packet> packets;
    for (const PacketFate& fate : report.packets)
        packets << HistoryRecord::Packet{fate.name, resultKey(fate.result)};
    return packets;
}

} // namespace nz330
