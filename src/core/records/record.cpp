#include "record.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <array>

#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#endif

namespace nz330 {

namespace {

// Code page 1250, bytes 0x80..0xFF. The five bytes the code page leaves undefined map to the
// control characters of the same number, as Windows converts them, so that they round-trip.
// clang-format off
constexpr std::array<char16_t, 128> kCp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};
// clang-format on

char toCp1250Byte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return char(u);
    for (size_t i = 0; i < kCp1250High.size(); ++i)
        if (kCp1250High[i] == u)
            return char(0x80 + i);
    return '?';
}

// Writes everything, going on after a partial write so that the call that fails gives the
// system's reason (a full disk shows first as a short write without one).
bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

#ifdef Q_OS_UNIX
QString notRegularReason(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "not a file";
    return QStringLiteral("Not a regular file (%1)").arg(QLatin1String(kind));
}
#endif

/// Whether path names something that exists but is not a regular file; the reason if so.
QString existingNonRegularFile(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notRegularReason(st.st_mode);
    return {};
#else
#ifdef Q_OS_WIN
    if (namesWindowsDevice(path))
        return QStringLiteral("Not a regular file (a device)");
#endif
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QStringLiteral("Not a regular file (a directory)")
                        : QStringLiteral("Not a regular file");
#endif
}

} // namespace

namespace {

/// Why path is not of the kind wanted (a regular file, or a folder); empty when it is, or when
/// there is nothing at all. A path that cannot be looked at (a folder on the way not
/// searchable) is not "missing": its reason is given.
QString notOfKind(const QString& path, bool folder) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    if (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode))
        return {};
    return folder && S_ISREG(st.st_mode) ? QStringLiteral("Not a directory")
                                         : notRegularReason(st.st_mode);
#else
    if (!folder)
        return existingNonRegularFile(path);
#ifdef Q_OS_WIN
    if (namesWindowsDevice(path))
        return QStringLiteral("Not a regular file (a device)");
#endif
    const QFileInfo info(path);
    return info.exists() && !info.isDir() ? QStringLiteral("Not a directory") : QString();
#endif
}

} // namespace

QString notRegularFile(const QString& path) {
    return notOfKind(path, false);
}

QString notRegularFolder(const QString& path) {
    return notOfKind(path, true);
}

QString openSettingsFile(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(st.st_mode))
        return notRegularReason(st.st_mode);
    // Non-blocking, and looked at again once open: the path may have been replaced meanwhile.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegularReason(st.st_mode);
    }
    // It stays non-blocking: a regular file's data is read alike, but a file that has nothing to
    // give yet (/proc/kmsg, where a read waits for the next kernel message) fails the read
    // instead of stopping the window's thread.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    if (const QString reason = existingNonRegularFile(path); !reason.isEmpty())
        return reason;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
#ifdef Q_OS_WIN
    // Looked at again once open, by what the system opened: only a file on a disk is read.
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != FILE_TYPE_DISK) {
        file.close();
        return QStringLiteral("Not a regular file (a device)");
    }
#endif
    return {};
#endif
}

bool namesWindowsDevice(const QString& path) {
    // Either separator, on any platform.
    const QString slashed = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression driveInDeviceSpace(QStringLiteral("^//[.?]/[A-Za-z]:(/|$)"));
    if (slashed.startsWith(QLatin1String("//./")) || slashed.startsWith(QLatin1String("//?/")))
        return !driveInDeviceSpace.match(slashed).hasMatch() &&
               !slashed.startsWith(QLatin1String("//?/UNC/"), Qt::CaseInsensitive);
    // The reserved name counts with any extension and trailing blanks or dots ("nul.txt").
    const QString name = slashed.section(QLatin1Char('/'), -1);
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|(COM|LPT)[0-9\u00B9\u00B2\u00B3])"
                       "(\\.[^.]*)?[ .]*$"),
        QRegularExpression::CaseInsensitiveOption);
    return reserved.match(name).hasMatch();
}

QByteArray toCp1250(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += toCp1250Byte(c);
    return out;
}

QString fromCp1250(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out += u < 0x80 ? QChar(u) : QChar(kCp1250High[u - 0x80]);
    }
    return out;
}

void RecordBuffer::putString(int offset, int capacity, const QString& text) {
    const QByteArray bytes = toCp1250(text).left(capacity);
    bytes_[offset] = char(bytes.size());
    for (int i = 0; i < capacity; ++i)
        bytes_[offset + 1 + i] = i < bytes.size() ? bytes[i] : '\0';
}

QString RecordBuffer::string(int offset, int capacity) const {
    return fromCp1250(stringBytes(offset, capacity));
}

QByteArray RecordBuffer::stringBytes(int offset, int capacity) const {
    return bytes_.mid(offset + 1, std::min(stringLength(offset), capacity));
}

int RecordBuffer::stringLength(int offset) const {
    return offset < size() ? int(static_cast<unsigned char>(bytes_[offset])) : 0;
}

void RecordBuffer::putBool(int offset, bool value) {
    bytes_[offset] = value ? 1 : 0;
}

bool RecordBuffer::boolean(int offset) const {
    return offset < size() && bytes_[offset] != 0;
}

void RecordBuffer::putInt32(int offset, std::int32_t value) {
    qToLittleEndian(value, bytes_.data() + offset);
}

std::int32_t RecordBuffer::int32(int offset) const {
    if (offset + 4 > size())
        return 0;
    return qFromLittleEndian<std::int32_t>(bytes_.constData() + offset);
}

SaveOutcome saveRecordFile(const QString& path, const QByteArray& record) {
    // What a longer old file holds behind the record is kept, as writing in place would.
    // A FIFO or a device under the name is neither read nor replaced.
    if (const QString reason = existingNonRegularFile(path); !reason.isEmpty())
        return {false, false, reason};
    QByteArray tail;
    QFile old;
    if (QFileInfo::exists(path)) {
        if (const QString reason = openSettingsFile(old, path); !reason.isEmpty())
            return {false, false, reason};
        if (old.size() > record.size()) {
            if (!old.seek(record.size()))
                return {false, false, old.errorString()};
            tail = old.readAll();
            if (old.error() != QFileDevice::NoError)
                return {false, false, old.errorString()};
        }
        old.close();
    }

    // A new file beside the old one, renamed over it only once it is complete. Unbuffered:
    // QSaveFile::commit() does not notice a write that fails while its buffer is flushed
    // (a full disk), and would rename a torn file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, false, file.errorString()};
    if (!writeAll(file, record + tail)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, true, reason};
    }
    if (!file.commit())
        return {false, true, file.errorString()};
    return {true, true, {}};
}

LoadOutcome loadRecordFile(const QString& path, int size) {
    LoadOutcome outcome;
    QFile file;
    if (const QString reason = openSettingsFile(file, path); !reason.isEmpty()) {
        outcome.error = reason;
        return outcome;
    }
    outcome.bytes = file.read(size);
    if (file.error() != QFileDevice::NoError) {
        // Unreadable (an I/O error): treated like a file that cannot be opened.
        outcome.error = file.errorString();
        outcome.bytes.clear();
        return outcome;
    }
    outcome.opened = true;
    return outcome;
}

QString readableBytes(const QByteArray& bytes, bool cp1250Letters) {
    QString text;
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const QChar c = byte < 0x80 ? QChar(QLatin1Char(b)) : fromCp1250(QByteArray(1, b)).at(0);
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            text += QLatin1Char('\\') + c;
        else if ((byte >= 0x20 && byte < 0x7F) || (cp1250Letters && byte >= 0x80 && c.isLetter()))
            text += c;
        else
            text += QStringLiteral("\\x") +
                    QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return text;
}

} // namespace nz330
