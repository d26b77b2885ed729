// MainWindow and the program state file: the port buttons and the channel frequencies.
#include "mainwindow.h"

#include "app/statefile.h"
#include "app/tool.h"
#include "portchoicepanel.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

namespace nz330 {

namespace {

/// COM1..COM4 in the order of the record, which is the order they are applied in.
std::array<QRadioButton*, 4> portButtons(const MainWindow& window) {
    const PortChoicePanel& panel = *window.portChoicePanel;
    return {panel.com1Button, panel.com2Button, panel.com3Button, panel.com4Button};
}

} // namespace

bool MainWindow::readStateFile() {
    const QString path = QDir(services_.dataDir).filePath(kStateFileName);
    if (!QFileInfo::exists(path))
        return false;
    // A short or unreadable file changes nothing and says nothing. The PIN slot is never
    // applied: operatorPin gets its value from the next session opening.
    const std::optional<ProgramState> state = nz330::readStateFile(path);
    if (!state)
        return true;

    const std::array<bool, 4> checked = portButtonsAfterApplying(state->ports);
    const auto buttons = portButtons(*this);
    // The group lets no button be unchecked while it is exclusive; a file may check none.
    QButtonGroup* group = portChoicePanel->com1Button->group();
    group->setExclusive(false);
    for (size_t i = 0; i < 4; ++i)
        buttons[i]->setChecked(checked[i]);
    group->setExclusive(true);

    const auto fields = tool_->channels.fields();
    for (size_t i = 0; i < 4; ++i)
        fields[i]->setText(state->frequencies[i]);
    return true;
}

void MainWindow::writeStateFile() {
    ProgramState state;
    const auto buttons = portButtons(*this);
    const auto fields = tool_->channels.fields();
    for (size_t i = 0; i < 4; ++i) {
        state.ports[i] = buttons[i]->isChecked();
        state.frequencies[i] = fields[i]->text();
    }
    nz330::writeStateFile(QDir(services_.dataDir).filePath(kStateFileName), state, *this);
}

} // namespace nz330
