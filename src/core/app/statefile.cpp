/*
 * Turns the program state into the fixed-size config record and back, and reads or writes that
 * record through the record-file helpers. A failed write is shown; a failed read is silent. build
 * and parse share the offset constants, so a layout change must move them together.
 */
#include "app/statefile.h"

#include "ui/usersurface.h"

#include <QCoreApplication>
#include <QDir>

namespace nz330 {

QByteArray StateFileRecord::build(const ProgramState& state) {
    RecordBuffer record(kSize);
    for (int i = 0; i < 4; ++i) {
        record.putBool(kPorts + i, state.ports[size_t(i)]);
        // Each frequency slot takes kFrequencyStride = 9 bytes, so channel 3 starts at 4 + 27 = 31
        // and ends at 40, where the PIN slot begins.
        record.putString(kFrequencies + i * kFrequencyStride, kFrequencyCapacity,
                         state.frequencies[size_t(i)]);
    }
    // The operator PIN is never stored on disk: its slot stays empty.
    record.putString(kPin, kPinCapacity, QString());
    return record.bytes();
}

std::optional<ProgramState> StateFileRecord::parse(const QByteArray& bytes) {
    if (bytes.size() < kSize)
        return std::nullopt;
    const RecordBuffer record(bytes.left(kSize));
    ProgramState state;
    for (int i = 0; i < 4; ++i) {
        state.ports[size_t(i)] = record.boolean(kPorts + i);
        state.frequencies[size_t(i)] =
            record.string(kFrequencies + i * kFrequencyStride, kFrequencyCapacity);
    }
    return state;
}

std::optional<ProgramState> readStateFile(const QString& path) {
    const LoadOutcome loaded = loadRecordFile(path, StateFileRecord::kSize);
    if (!loaded.opened)
        return std::nullopt;
    return StateFileRecord::parse(loaded.bytes);
}

bool writeStateFile(const QString& path, const ProgramState& state, UserSurface& ui) {
    const SaveOutcome outcome = saveRecordFile(path, StateFileRecord::build(state));
    if (!outcome.ok) {
        ui.showMessage(
            QCoreApplication::translate("nz330::app", "Nie można zapisać ustawień w pliku: ") +
            QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + outcome.error);
        return false;
    }
    return true;
}

std::array<bool, 4> portButtonsAfterApplying(const std::array<bool, 4>& stored) {
    std::array<bool, 4> buttons{};
    for (size_t i = 0; i < 4; ++i) {
        // Example: stored {true, false, true, false} sets index 0, then clears it at index 2,
        // which gives {false, false, true, false}.
        if (stored[i])
            buttons.fill(false);
        buttons[i] = stored[i];
    }
    return buttons;
}

} // namespace nz330
