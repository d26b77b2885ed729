/*
 * Provides two group-box panels for the transmitter's four channels, plus helpers that make four
 * exclusive radio buttons with the first one checked, named push buttons, and a layout of radios
 * beside a button column. ChannelChoicePanel lets the installer pick one of four frequencies. It
 * runs the Programmer's setFrequency under runGuarded and then hides itself.
 * ChannelFrequenciesPanel puts one masked edit on each of the Programmer's channel fields. Each
 * edit calls checkFrequencyOnLeave when the installer leaves it.
 */
#include "channelpanels.h"

#include "app/errorhandler.h"
#include "app/programmer.h"
#include "app/setfrequency.h"
#include "choicetabstop.h"
#include "maskedlineedit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nz330 {

std::array<QRadioButton*, 4> fourChoices(QGroupBox* panel,
                                         const std::array<PanelChoice, 4>& choices) {
    // The group makes the four buttons exclusive. It is parented to the panel, so it is deleted
    // with the panel.
    auto* group = new QButtonGroup(panel);
    std::array<QRadioButton*, 4> buttons{};
    for (size_t i = 0; i < choices.size(); ++i) {
        buttons[i] = new QRadioButton(choices[i].caption, panel);
        buttons[i]->setObjectName(choices[i].name);
        group->addButton(buttons[i]);
    }
    // With the first button checked, a choice always exists: A stays chosen until the installer
    // picks another.
    buttons[0]->setChecked(true);
    keepTabStopOnCheckedButton(group);
    return buttons;
}

QPushButton* choicePanelButton(const QString& name, const QString& caption, bool bold,
                               QWidget* panel) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    if (bold) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    return button;
}

void layOutChoicePanel(QGroupBox* panel, const std::array<QRadioButton*, 4>& choices,
                       QPushButton* accept, QPushButton* cancel) {
    auto* radios = new QVBoxLayout;
    for (QRadioButton* r : choices)
        radios->addWidget(r);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {accept, cancel}) {
        // autoDefault lets whichever of the two buttons has focus act as the default button.
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(radios);
    layout->addLayout(buttons);
    // The trailing stretch keeps both columns at the left edge of the panel.
    layout->addStretch();
}

ChannelChoicePanel::ChannelChoicePanel(Programmer& tool, QWidget* parent)
    : QGroupBox(tr("Wybór częstotliwości pracy nadajnika NZ330"), parent), programmer_(tool) {
    setObjectName(QStringLiteral("channelChoicePanel"));
    const auto channels =
        fourChoices(this, {{{QStringLiteral("channelAButton"), tr("Częstotliwość A:")},
                            {QStringLiteral("channelBButton"), tr("Częstotliwość B:")},
                            {QStringLiteral("channelCButton"), tr("Częstotliwość C:")},
                            {QStringLiteral("channelDButton"), tr("Częstotliwość D:")}}});
    channelAButton = channels[0];
    channelBButton = channels[1];
    channelCButton = channels[2];
    channelDButton = channels[3];

    setButton = choicePanelButton(QStringLiteral("setFrequencyButton"), tr("Ustaw"), false, this);
    // Besides setDefault, "Ustaw" is also pressed on Return by keyPressEvent below.
    setButton->setDefault(true);
    cancelButton =
        choicePanelButton(QStringLiteral("cancelChannelChoiceButton"), tr("Anuluj"), false, this);
    connect(setButton, &QPushButton::clicked, this, &ChannelChoicePanel::setFrequency);
    connect(cancelButton, &QPushButton::clicked, this, &ChannelChoicePanel::cancel);
    layOutChoicePanel(this, {channelAButton, channelBButton, channelCButton, channelDButton},
                      setButton, cancelButton);
}

void ChannelChoicePanel::setFrequency() {
    // An error that abandons the procedure enables the window in the handler; the panel
    // closes whatever the outcome.
    runGuarded(programmer_.ui(), [this] { programmer_.setFrequency(); });
    cancel();
}

void ChannelChoicePanel::cancel() {
    hide();
}

// A QGroupBox is not a QDialog, so Return does not trigger a default button here by itself. This
// handler clicks "Ustaw" only while that button is visible within the panel and enabled; any other
// key, or Return when "Ustaw" is unusable, goes to QGroupBox.
void ChannelChoicePanel::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        setButton->isVisibleTo(this) && setButton->isEnabled()) {
        setButton->click();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

ChannelFrequenciesPanel::ChannelFrequenciesPanel(Programmer& tool, QWidget* parent)
    : QGroupBox(tr("Programowanie częstotliwości i hasła operatora (kod PIN)"), parent) {
    setObjectName(QStringLiteral("channelFrequenciesPanel"));
    auto* grid = new QGridLayout;
    const QString letters = QStringLiteral("ABCD");
    std::array<MaskedLineEdit*, 4> edits{};
    // The loop below takes the first four fields, channel A first.
    const auto fields = tool.channels.fields();
    for (int i = 0; i < 4; ++i) {
        MaskedField& field = *fields[size_t(i)];
        auto* edit = new MaskedLineEdit(field, this);
        // The width is the advance of "0000.00000" (four digits, a point and five decimals) plus
        // 12 pixels for the frame.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) +
                            12);
        UserSurface& ui = tool.ui();
        // The hook keeps references to the field and the surface, so both must outlive the edit.
        edit->setLeaveHook([&field, &ui] { checkFrequencyOnLeave(field, ui); });
        // Each field is named by its own label, not by the caption the four share.
        auto* label = new QLabel(tr("Czestotliwość %1:").arg(letters[i]), this);
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(new QLabel(QStringLiteral("MHz"), this), i, 2);
        edits[size_t(i)] = edit;
    }
    channelAEdit = edits[0];
    channelBEdit = edits[1];
    channelCEdit = edits[2];
    channelDEdit = edits[3];

    cancelButton = choicePanelButton(QStringLiteral("cancelChannelFrequenciesButton"), tr("Anuluj"),
                                     false, this);
    connect(cancelButton, &QPushButton::clicked, this, &ChannelFrequenciesPanel::cancel);
    auto* buttons = new QVBoxLayout;
    // The stretch above "Anuluj" puts it at the bottom of its column.
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();
}

// This only hides the panel; the edits and their fields keep what was typed.
void ChannelFrequenciesPanel::cancel() {
    hide();
}

} // namespace nz330
