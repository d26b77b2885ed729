#include "portchoicepanel.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "channelpanels.h"
#include "choicetabstop.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace nz330 {

namespace {

QPushButton* boldButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

PortChoicePanel::PortChoicePanel(Tool& tool, QWidget* parent)
    : QGroupBox(QStringLiteral("Wybór numeru portu szeregowego"), parent), tool_(tool) {
    setObjectName(QStringLiteral("portChoicePanel"));
    auto* group = new QButtonGroup(this);
    auto radio = [&](const QString& name, const QString& caption) {
        return choiceButton(group, name, caption, this);
    };
    com1Button = radio(QStringLiteral("com1Button"), QStringLiteral("COM1"));
    com2Button = radio(QStringLiteral("com2Button"), QStringLiteral("COM2"));
    com3Button = radio(QStringLiteral("com3Button"), QStringLiteral("COM3"));
    com4Button = radio(QStringLiteral("com4Button"), QStringLiteral("COM4"));
    com1Button->setChecked(true);
    keepTabStopOnCheckedButton(group);

    acceptButton = boldButton(QStringLiteral("acceptPortButton"), QStringLiteral("Wybierz"), this);
    cancelButton = boldButton(QStringLiteral("cancelPortButton"), QStringLiteral("Anuluj"), this);
    connect(acceptButton, &QPushButton::clicked, this, &PortChoicePanel::accept);
    connect(cancelButton, &QPushButton::clicked, this, &PortChoicePanel::cancel);
    // COM1..COM4 top to bottom.
    layOutChoicePanel(this, {com1Button, com2Button, com3Button, com4Button}, acceptButton,
                      cancelButton);
}

void PortChoicePanel::accept() {
    runGuarded(tool_.ui(), [this] { tool_.closePort(); });
    const std::array<QRadioButton*, 4> buttons{com1Button, com2Button, com3Button, com4Button};
    for (int i = 0; i < 4; ++i)
        if (buttons[size_t(i)]->isChecked())
            tool_.link.port().setPortNumber(i + 1);
    hide();
}

void PortChoicePanel::cancel() {
    hide();
}

} // namespace nz330
