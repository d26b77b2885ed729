#pragma once

#include "records/record.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace nz330 {

class UserSurface;

/// What the program state file config.dat keeps between runs. No access code is among it.
struct ProgramState {
    /// The port-number panel's buttons COM1, COM2, COM3, COM4: checked.
    std::array<bool, 4> ports{};
    /// The texts of the channel frequencies A..D.
    std::array<QString, 4> frequencies;

    bool operator==(const ProgramState& other) const {
        return ports == other.ports && frequencies == other.frequencies;
    }
};

/// The state file's record: four Booleans, four string[8] frequencies, a string[4] PIN slot.
struct StateFileRecord {
    static constexpr int kSize = 45;
    static constexpr int kPorts = 0;
    static constexpr int kFrequencies = 4;
    static constexpr int kFrequencyCapacity = 8;
    static constexpr int kFrequencyStride = kFrequencyCapacity + 1;
    static constexpr int kPin = 40;
    static constexpr int kPinCapacity = 4;

    /// The record; the PIN slot is always empty (length 0, four zero bytes).
    static QByteArray build(const ProgramState& state);
    /// The state in the first kSize bytes; nothing for fewer bytes. The PIN slot is not read.
    static std::optional<ProgramState> parse(const QByteArray& bytes);
};

/// The state file's name in the tool's directory.
inline const QString kStateFileName = QStringLiteral("config.dat");

/// Reads the state file; nothing when it cannot be opened or read, or is shorter than the
/// record. Nothing is ever shown.
std::optional<ProgramState> readStateFile(const QString& path);

/// Writes the record over the start of the state file (a new one when there is none), keeping
/// the bytes of a longer file behind it; the file is never left torn. A failure is shown as
/// "Nie można zapisać ustawień w pliku: <path>\r\n<the system's reason>".
bool writeStateFile(const QString& path, const ProgramState& state, UserSurface& ui);

/// The port buttons as they stand after the stored states are applied one by one in the order
/// COM1, COM2, COM3, COM4: checking a button unchecks the others, so the last one stored as
/// checked wins; when none is, none stays checked.
std::array<bool, 4> portButtonsAfterApplying(const std::array<bool, 4>& stored);

} // namespace nz330
