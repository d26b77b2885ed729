#include "windowstate.h"

#include "portchoicepanel.h"
#include "radio/channelfrequencies.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <array>

namespace nz330 {

namespace {

/// COM1..COM4 in the order of the record, which is the order they are applied in.
std::array<QRadioButton*, 4> portButtons(const PortChoicePanel& panel) {
    return {panel.com1Button, panel.com2Button, panel.com3Button, panel.com4Button};
}

} // namespace

StateFileStore::StateFileStore(const QString& directory)
    : path_(QDir(directory).filePath(kStateFileName)) {}

ProgramStateStore::Found StateFileStore::read() {
    if (!QFileInfo::exists(path_))
        return {};
    return {true, readStateFile(path_)};
}

void StateFileStore::write(const ProgramState& state, UserSurface& ui) {
    writeStateFile(path_, state, ui);
}

WindowState::WindowState(ProgramStateStore& store, PortChoicePanel& ports,
                         ChannelFrequencies& channels, UserSurface& ui)
    : store_(store), ports_(ports), channels_(channels), ui_(ui) {}

bool WindowState::restore() {
    const ProgramStateStore::Found found = store_.read();
    if (!found.exists)
        return false;
    // A short or unreadable file changes nothing and says nothing. The PIN slot is never
    // applied: operatorPin gets its value from the next session opening.
    if (!found.state)
        return true;

    const std::array<bool, 4> checked = portButtonsAfterApplying(found.state->ports);
    const auto buttons = portButtons(ports_);
    // The group lets no button be unchecked while it is exclusive; a file may check none.
    QButtonGroup* group = ports_.com1Button->group();
    group->setExclusive(false);
    for (size_t i = 0; i < 4; ++i)
        buttons[i]->setChecked(checked[i]);
    group->setExclusive(true);

    const auto fields = channels_.fields();
    for (size_t i = 0; i < 4; ++i)
        fields[i]->setText(found.state->frequencies[i]);
    return true;
}

void WindowState::save() {
    ProgramState state;
    const auto buttons = portButtons(ports_);
    const auto fields = channels_.fields();
    for (size_t i = 0; i < 4; ++i) {
        state.ports[i] = buttons[i]->isChecked();
        state.frequencies[i] = fields[i]->text();
    }
    store_.write(state, ui_);
}

} // namespace nz330
