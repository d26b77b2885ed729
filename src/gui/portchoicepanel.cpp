/*
 * Builds a group box of four radio buttons, COM1 to COM4, with accept and cancel buttons from the
 * shared choice-panel helpers. Accepting closes the Programmer's port, stores the chosen number on
 * the link's port and hides the panel; cancelling only hides it.
 */
#include "portchoicepanel.h"

#include "app/errorhandler.h"
#include "app/programmer.h"
#include "channelpanels.h"
#include "choicetabstop.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace nz330 {

PortChoicePanel::PortChoicePanel(Programmer& tool, QWidget* parent)
    : QGroupBox(tr("Wybór numeru portu szeregowego"), parent), programmer_(tool) {
    setObjectName(QStringLiteral("portChoicePanel"));
    // COM1..COM4 top to bottom.
    const auto ports =
        fourChoices(this, {{{QStringLiteral("com1Button"), QStringLiteral("COM1")},
                            {QStringLiteral("com2Button"), QStringLiteral("COM2")},
                            {QStringLiteral("com3Button"), QStringLiteral("COM3")},
                            {QStringLiteral("com4Button"), QStringLiteral("COM4")}}});
    com1Button = ports[0];
    com2Button = ports[1];
    com3Button = ports[2];
    com4Button = ports[3];

    acceptButton = choicePanelButton(QStringLiteral("acceptPortButton"), tr("Wybierz"), true, this);
    cancelButton = choicePanelButton(QStringLiteral("cancelPortButton"), tr("Anuluj"), true, this);
    connect(acceptButton, &QPushButton::clicked, this, &PortChoicePanel::accept);
    connect(cancelButton, &QPushButton::clicked, this, &PortChoicePanel::cancel);
    layOutChoicePanel(this, {com1Button, com2Button, com3Button, com4Button}, acceptButton,
                      cancelButton);
}

void PortChoicePanel::accept() {
    // The port is closed first, inside runGuarded, so an error while closing goes to the ui's
    // handling and the number is still taken afterwards.
    runGuarded(programmer_.ui(), [this] { programmer_.closePort(); });
    const std::array<QRadioButton*, 4> buttons{com1Button, com2Button, com3Button, com4Button};
    // Button index plus one is the port number: COM3 checked (i = 2) sets 3. When no button is
    // checked, the number stays as it was.
    for (int i = 0; i < 4; ++i)
        if (buttons[size_t(i)]->isChecked())
            programmer_.link.port().setPortNumber(i + 1);
    hide();
}

void PortChoicePanel::cancel() {
    hide();
}

} // namespace nz330
