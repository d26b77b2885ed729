#pragma once

#include "app/statefile.h"

#include <QString>
#include <optional>

namespace nz330 {

class ChannelFrequencies;
class PortChoicePanel;
class UserSurface;

/// Where the window keeps what it remembers between runs.
class ProgramStateStore {
public:
    /// What a start finds: whether there is a stored state at all, and the state when it could
    /// be read.
    struct Found {
        bool exists = false;
        std::optional<ProgramState> state;
    };

    virtual ~ProgramStateStore() = default;
    virtual Found read() = 0;
    /// Stores the state; a failure is shown on ui.
    virtual void write(const ProgramState& state, UserSurface& ui) = 0;
};

/// The program state file config.dat in a directory.
class StateFileStore : public ProgramStateStore {
public:
    explicit StateFileStore(const QString& directory);

    Found read() override;
    void write(const ProgramState& state, UserSurface& ui) override;

private:
    QString path_;
};

/// The window's state between runs: the port-number buttons and the channel frequencies, read
/// at start and written at close.
class WindowState {
public:
    WindowState(ProgramStateStore& store, PortChoicePanel& ports, ChannelFrequencies& channels,
                UserSurface& ui);

    /// Applies the stored state; false when there is none (then nothing else happens at start).
    bool restore();
    /// Stores the port buttons and the channel frequencies as they stand.
    void save();

private:
    ProgramStateStore& store_;
    PortChoicePanel& ports_;
    ChannelFrequencies& channels_;
    UserSurface& ui_;
};

} // namespace nz330
