#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class QFile;

namespace nz330 {

/// Typed access to a fixed-size settings-file record: short strings (a length byte, then N
/// character bytes in code page 1250), one-byte Booleans, 32-bit little-endian integers.
class RecordBuffer {
public:
    explicit RecordBuffer(int size) : bytes_(size, '\0') {}
    explicit RecordBuffer(QByteArray bytes) : bytes_(std::move(bytes)) {}

    const QByteArray& bytes() const { return bytes_; }
    int size() const { return int(bytes_.size()); }

    /// Writes a string[capacity]: a longer text is cut; the bytes behind the text stay 0.
    void putString(int offset, int capacity, const QString& text);
    /// Reads a string[capacity]; a length byte beyond the capacity is taken as the capacity.
    QString string(int offset, int capacity) const;
    /// The characters string() reads, as the record holds them (code page 1250 bytes).
    QByteArray stringBytes(int offset, int capacity) const;
    /// A string's length byte as the record holds it (0 beyond the record).
    int stringLength(int offset) const;
    void putBool(int offset, bool value);
    /// Nonzero reads as true.
    bool boolean(int offset) const;
    void putInt32(int offset, std::int32_t value);
    std::int32_t int32(int offset) const;

private:
    QByteArray bytes_;
};

/// Code page 1250 <-> text, for the single-byte characters of the records.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);

/// Bytes as a readable text: printable ASCII as it is, a backslash and a double quote escaped
/// with a backslash, every other byte as \xHH; with cp1250Letters, a byte that code page 1250
/// reads as a letter (ą, Ł ...) stays that letter, as a settings file's text holds it.
QString readableBytes(const QByteArray& bytes, bool cp1250Letters = false);

/// Outcome of writing a settings file.
struct SaveOutcome {
    bool ok = false;
    /// The new file was opened for writing: a failure came while writing or renaming it.
    bool opened = false;
    /// The system's reason when !ok.
    QString error;
};

/// Writes record at the start of the file at path without ever leaving a torn file: a new
/// file is written beside it and renamed over the old one; the bytes of a longer old file
/// behind the record are carried over. A path that names anything but a regular file is
/// refused and left as it is.
SaveOutcome saveRecordFile(const QString& path, const QByteArray& record);

/// Opens a settings file for reading without ever blocking: anything but a regular file (a
/// FIFO, a device, a socket, a directory) is refused before it is opened, since opening a FIFO
/// waits for a writer and opening a device acts on it; reads never wait either (a regular file
/// such as /proc/kmsg that has nothing to give fails them). Empty on success, else the reason.
QString openSettingsFile(QFile& file, const QString& path);

/// Why path, when it exists, is not a regular file ("Not a regular file (a FIFO)"), or why it
/// cannot be looked at ("Permission denied"); empty for a regular file or nothing at all.
QString notRegularFile(const QString& path);
/// The same for a folder: empty for a folder or nothing at all.
QString notRegularFolder(const QString& path);

/// Whether Windows takes path for a device rather than a file: a name it reserves in every
/// folder, with any extension (CON, NUL, COM1, LPT1, …), or a path in its device namespace
/// (\\.\COM3, \\.\pipe\name) other than a drive's. Opening one acts on the device, and
/// reading the console or a port waits. Told on every platform; only Windows refuses them.
bool namesWindowsDevice(const QString& path);

/// Outcome of reading a settings file.
struct LoadOutcome {
    /// The file could be opened and read.
    bool opened = false;
    /// At most `size` bytes from the start of the file (fewer for a short file).
    QByteArray bytes;
    QString error;
};

/// Reads the first `size` bytes of the file at path; anything but a regular file is refused.
LoadOutcome loadRecordFile(const QString& path, int size);

} // namespace nz330
