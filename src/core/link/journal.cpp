#include "link/journal.h"

#include "link/wirecoding.h"

#include <QDir>

namespace nz330 {

namespace {

const QString kPrefix = QStringLiteral("nz330-transmisja-");
const QString kSuffix = QStringLiteral(".log");

/// Bytes 0..5 of a packet that carries the operator code in bytes 6..9: zero, but byte 4
/// which is the PIN packet's command (wire 0x55) or zero (the set-frequency packet).
bool operatorCodeHead(const QByteArray& bytes, int start) {
    for (int i = 0; i < 6; ++i) {
        const auto b = static_cast<unsigned char>(bytes[start + i]);
        if (b != 0 && !(i == 4 && b == 0x55))
            return false;
    }
    return true;
}

/// Whether the last byte of `run` sits at index 6..9 of such a packet. Every alignment is
/// tried, so a stray byte before a packet or an echo split into batches hides nothing.
bool inOperatorCode(const QByteArray& run) {
    for (int index = 6; index <= 9; ++index) {
        const int start = int(run.size()) - 1 - index;
        if (start >= 0 && operatorCodeHead(run, start))
            return true;
    }
    return false;
}

/// Appends a byte, keeping the last 10 (a packet's length).
void push(QByteArray& run, char byte) {
    run.append(byte);
    if (run.size() > 10)
        run.remove(0, run.size() - 10);
}

QByteArray hexByte(unsigned char byte) {
    return QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
}

} // namespace

QByteArray journalLine(const QDateTime& time, bool sent, unsigned char wire, bool secret) {
    QByteArray line = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    line += sent ? "  TX" : "  RX";
    if (secret)
        return line + "  wire **  value **\n";
    const unsigned char value = reverseBits(wire);
    line += "  wire " + hexByte(wire) + "  value " + hexByte(value);
    if (value >= 0x20 && value < 0x7F)
        line += QByteArray("  '") + char(value) + '\'';
    return line + '\n';
}

TrafficJournal::TrafficJournal(QString directory, Now now)
    : directory_(std::move(directory)), now_(std::move(now)) {}

TrafficJournal::~TrafficJournal() = default;

QStringList TrafficJournal::files(const QString& directory) {
    QStringList names =
        QDir(directory).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    for (QString& name : names)
        name = QDir(directory).filePath(name);
    return names;
}

bool TrafficJournal::openFile() {
    if (!QDir().mkpath(directory_))
        return false;
    // Names sort in time order; NewOnly never reuses a file another run still writes.
    const QString stamp = now_().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int n = 0; n < 100 && !file_; ++n) {
        const QString name =
            kPrefix + stamp + (n ? QStringLiteral("-%1").arg(n) : QString()) + kSuffix;
        auto file = std::make_unique<QFile>(QDir(directory_).filePath(name));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file_ = std::move(file);
        else if (!file->exists())
            return false;
    }
    if (!file_)
        return false;
    path_ = file_->fileName();
    QStringList old = files(directory_);
    old.removeAll(path_);
    while (old.size() > kKeptFiles - 1)
        QFile::remove(old.takeFirst());
    return true;
}

void TrafficJournal::write(bool sent, unsigned char wire, bool secret) {
    ++byteCount_;
    if (failed_)
        return;
    if (!file_ && !openFile()) {
        failed_ = true;
        return;
    }
    // Written through at once: a crash or an unplugged adapter is when support needs it.
    file_->write(journalLine(now_(), sent, wire, secret));
    file_->flush();
}

JournalPort::JournalPort(SerialPort& port, TrafficJournal& journal)
    : port_(port), journal_(journal) {
    port_.onDataAvailable = [this] {
        if (onDataAvailable)
            onDataAvailable();
    };
    port_.onSendProgress = [this](int count) {
        if (onSendProgress)
            onSendProgress(count);
    };
}

JournalPort::~JournalPort() {
    port_.onDataAvailable = nullptr;
    port_.onSendProgress = nullptr;
}

void JournalPort::sendText(const QByteArray& text) {
    // An access code goes out as one 4-character text; packet bytes one at a time.
    const bool code = text.size() == 4;
    if (code)
        lastCode_ = text;
    if (text.size() != 1)
        sent_.clear();
    for (const char c : text) {
        if (text.size() == 1)
            push(sent_, c);
        journal_.write(true, static_cast<unsigned char>(c), code || inOperatorCode(sent_));
    }
    port_.sendText(text);
}

QByteArray JournalPort::receiveText() {
    const QByteArray text = port_.receiveText();
    for (const char c : text) {
        push(received_, c);
        // A code coming back (the transmitter never should echo one) is hidden as well.
        bool code = false;
        for (int j = 0; j < lastCode_.size() && !code; ++j)
            code = received_.endsWith(lastCode_.left(j + 1));
        journal_.write(false, static_cast<unsigned char>(c), code || inOperatorCode(received_));
    }
    return text;
}

} // namespace nz330
