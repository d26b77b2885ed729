/*
 * Turns a HistoryRecord into one JSON object and back, and turns a finished ProcedureReport into
 * the outcome key and packet list a record stores. toJson writes every key, adding
 * setFrequencyPacket, error and reply only when they are set. fromJson reads the keys through
 * TypedReader, where a missing key reads as empty and a key of the wrong type marks the record
 * damaged. The file keeps short codes, and outcomeText, procedureText and packetResultText turn
 * them into translated words only when they are shown, passing an unknown code through unchanged.
 */
#include "history/historyrecord.h"

#include "app/procedurereport.h"
#include "history/packetlist.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

namespace nz330 {

namespace {

// The packet result keys as the file stores them; failedPackets and packetResultText compare
// against these same strings, so a changed spelling would no longer match records already written.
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

/// Reads a record's keys, each as the type the record writes there. A key that is missing
/// reads as empty (older records lack some); one of another type marks the record damaged, as
/// its cell would otherwise stand blank, which means "not sent".
class TypedReader {
public:
    explicit TypedReader(const QJsonObject& object) : object_(object) {}

    // A present value of another type is noted by fail() but still converted, which gives an empty
    // text for a non-string; fromJson then drops the whole record, so that empty text never
    // reaches a cell.
    QString text(const char* key) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return {};
        if (!value.isString())
            fail(key);
        return value.toString();
    }
    bool flag(const char* key) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return false;
        if (!value.isBool())
            fail(key);
        return value.toBool();
    }
    QStringList texts(const char* key) {
        QStringList list;
        for (const QJsonValue& item : array(key)) {
            if (!item.isString())
                fail(key);
            list << item.toString();
        }
        return list;
    }
    QList<HistoryRecord::Packet> packets(const char* key) {
        QList<HistoryRecord::Packet> list;
        for (const QJsonValue& item : array(key)) {
            // toObject() gives an empty object for an item that is no object, so name and result
            // then read as undefined and the check below fails on the list's key in both cases.
            const QJsonObject packet = item.toObject();
            const QJsonValue name = packet.value(QLatin1String("name"));
            const QJsonValue result = packet.value(QLatin1String("result"));
            if (!item.isObject() || !name.isString() || !result.isString())
                fail(key);
            list << HistoryRecord::Packet{name.toString(), result.toString()};
        }
        return list;
    }
    /// The first key of a wrong type; empty when there was none.
    const QString& wrongKey() const { return wrongKey_; }

private:
    QJsonArray array(const char* key) {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return {};
        if (!value.isArray())
            fail(key);
        return value.toArray();
    }
    // Only the first wrong key is kept while reading goes on through every key, so the warning
    // names the first one in fromJson's order.
    void fail(const char* key) {
        if (wrongKey_.isEmpty())
            wrongKey_ = QLatin1String(key);
    }

    const QJsonObject& object_;
    QString wrongKey_;
};

} // namespace

// Compares against "echoed" only, so no_echo, not_sent and any unknown result text from a
// hand-edited line all count as failed.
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
    // These keys are left out when unset; fromJson reads a missing one as false or empty, so the
    // round trip gives back the same record.
    if (setFrequencyPacket)
        object.insert("setFrequencyPacket", true);
    if (!error.isEmpty())
        object.insert("error", error);
    if (!reply.isEmpty())
        object.insert("reply", reply);
    return object;
}

std::optional<HistoryRecord> HistoryRecord::fromJson(const QJsonObject& object, QString* wrongKey) {
    TypedReader read(object);
    HistoryRecord record;
    // An unparseable or missing time gives an invalid QDateTime, which fails the check below.
    record.time = QDateTime::fromString(read.text("time"), Qt::ISODate);
    record.outcome = read.text("outcome");
    const auto damaged = [&read, wrongKey]() -> std::optional<HistoryRecord> {
        if (wrongKey)
            *wrongKey = read.wrongKey();
        return std::nullopt;
    };
    // wrongKey is set here only when time or outcome held a wrong type; a missing time or outcome
    // leaves it empty, and the reader then reports a damaged line rather than a wrong type.
    if (!record.time.isValid() || record.outcome.isEmpty())
        return damaged();
    record.procedure = read.text("procedure");
    record.port = read.text("port");
    record.device = read.text("device");
    record.deviceVersion = read.text("version");
    record.reply = read.text("reply");
    record.system = read.text("system");
    record.systemName = read.text("systemName");
    record.transmitter = read.text("transmitter");
    record.parameters = read.texts("parameters");
    record.frequency = read.text("frequency");
    record.setFrequencyPacket = read.flag("setFrequencyPacket");
    record.settingsFile = read.text("settingsFile");
    record.error = read.text("error");
    record.packets = read.packets("packets");
    // Every key has been read before this check, so the record is dropped when any one of them
    // held a wrong type.
    if (!read.wrongKey().isEmpty())
        return damaged();
    return record;
}

QStringList outcomeKeys() {
    return {"programmed", "incomplete", "echo_mismatch", "refused",     "silent",   "wrong_device",
            "bad_reply",  "cancelled",  "port_error",    "device_lost", "rejected", "abandoned"};
}

QString outcomeKey(const ProcedureReport& report) {
    // Abandonment is judged before the outcome field: a failed link makes it device_lost whatever
    // outcome the report carries.
    if (report.abandoned)
        return report.linkFailed ? QStringLiteral("device_lost") : QStringLiteral("abandoned");
    switch (report.outcome) {
    case Outcome::Programmed:
    case Outcome::EchoMismatch: {
        // Some packet was not echoed or not sent: with the parameters programmed that is a
        // transmitter programmed in part (a skipped channel), otherwise a failed echo.
        const std::vector<PacketFate> packets = packetFates(report);
        // An empty packet list leaves allEchoed true and counts as programmed. Example: a full
        // write with channel B skipped gives PIN, A, C, D and the parameters echoed and B not
        // sent; not all are echoed but the last is, so the key is incomplete.
        bool allEchoed = true;
        for (const PacketFate& packet : packets)
            allEchoed = allEchoed && packet.result == PacketFate::Result::Echoed;
        // packetFates puts the parameter packets last, so the last fate stands for the parameters;
        // when it was not echoed the write counts as an echo mismatch.
        const bool parametersEchoed =
            !packets.empty() && packets.back().result == PacketFate::Result::Echoed;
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
    case Outcome::BadReply:
        return QStringLiteral("bad_reply");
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
        {"bad_reply", QT_TRANSLATE_NOOP("nz330::history", "błędna odpowiedź nadajnika")},
        {"cancelled", QT_TRANSLATE_NOOP("nz330::history", "anulowano")},
        {"port_error", QT_TRANSLATE_NOOP("nz330::history", "port nie otwarty, nic nie wysłano")},
        {"device_lost", QT_TRANSLATE_NOOP("nz330::history", "utracono połączenie z urządzeniem")},
        {"rejected", QT_TRANSLATE_NOOP("nz330::history", "odrzucono przed wysłaniem")},
        {"abandoned", QT_TRANSLATE_NOOP("nz330::history", "przerwano")},
    };
    // QHash::value gives a null pointer for a key it lacks, so an unknown key, such as one from a
    // hand-edited line, is shown as it stands.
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
    // The name is stored untranslated, as packetFates gives it, and the result as its text key, so
    // the file does not depend on the run's language.
    for (const PacketFate& fate : packetFates(report))
        packets << HistoryRecord::Packet{fate.name, resultKey(fate.result)};
    return packets;
}

} // namespace nz330
