#include "channelpanels.h"

#include "app/errorhandler.h"
#include "app/setfrequency.h"
#include "app/tool.h"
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

namespace {

QPushButton* pushButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

QRadioButton* choiceButton(QButtonGroup* group, const QString& name, const QString& caption,
                           QWidget* panel) {
    auto* button = new QRadioButton(caption, panel);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

void layOutChoicePanel(QGroupBox* panel, const std::array<QRadioButton*, 4>& choices,
                       QPushButton* accept, QPushButton* cancel) {
    auto* radios = new QVBoxLayout;
    for (QRadioButton* r : choices)
        radios->addWidget(r);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {accept, cancel}) {
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(radios);
    layout->addLayout(buttons);
    layout->addStretch();
}

ChannelChoicePanel::ChannelChoicePanel(Tool& tool, QWidget* parent)
    : QGroupBox(QStringLiteral("Wybór częstotliwości pracy nadajnika NZ330"), parent), tool_(tool) {
    setObjectName(QStringLiteral("channelChoicePanel"));
    auto* group = new QButtonGroup(this);
    auto radio = [&](const QString& name, const QString& caption) {
        return choiceButton(group, name, caption, this);
    };
    channelAButton = radio(QStringLiteral("channelAButton"), QStringLiteral("Częstotliwość A:"));
    channelBButton = radio(QStringLiteral("channelBButton"), QStringLiteral("Częstotliwość B:"));
    channelCButton = radio(QStringLiteral("channelCButton"), QStringLiteral("Częstotliwość C:"));
    channelDButton = radio(QStringLiteral("channelDButton"), QStringLiteral("Częstotliwość D:"));
    channelAButton->setChecked(true);
    keepTabStopOnCheckedButton(group);

    setButton = pushButton(QStringLiteral("setFrequencyButton"), QStringLiteral("Ustaw"), this);
    setButton->setDefault(true);
    cancelButton =
        pushButton(QStringLiteral("cancelChannelChoiceButton"), QStringLiteral("Anuluj"), this);
    connect(setButton, &QPushButton::clicked, this, &ChannelChoicePanel::setFrequency);
    connect(cancelButton, &QPushButton::clicked, this, &ChannelChoicePanel::cancel);
    layOutChoicePanel(this, {channelAButton, channelBButton, channelCButton, channelDButton},
                      setButton, cancelButton);
}

void ChannelChoicePanel::setFrequency() {
    // An error that abandons the procedure enables the window in the handler; the panel
    // closes whatever the outcome.
    runGuarded(tool_.ui(), [this] { tool_.setFrequency(); });
    cancel();
}

void ChannelChoicePanel::cancel() {
    hide();
}

void ChannelChoicePanel::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        setButton->isVisibleTo(this) && setButton->isEnabled()) {
        setButton->click();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

ChannelFrequenciesPanel::ChannelFrequenciesPanel(Tool& tool, QWidget* parent)
    : QGroupBox(QStringLiteral("Programowanie częstotliwości i hasła operatora (kod PIN)"),
                parent) {
    setObjectName(QStringLiteral("channelFrequenciesPanel"));
    auto* grid = new QGridLayout;
    const QString letters = QStringLiteral("ABCD");
    std::array<MaskedLineEdit*, 4> edits{};
    const auto fields = tool.channels.fields();
    for (int i = 0; i < 4; ++i) {
        MaskedField& field = *fields[size_t(i)];
        auto* edit = new MaskedLineEdit(field, this);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) +
                            12);
        UserSurface& ui = tool.ui();
        edit->setLeaveHook([&field, &ui] { checkFrequencyOnLeave(field, ui); });
        grid->addWidget(new QLabel(QStringLiteral("Czestotliwość %1:").arg(letters[i]), this), i,
                        0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(new QLabel(QStringLiteral("MHz"), this), i, 2);
        edits[size_t(i)] = edit;
    }
    channelAEdit = edits[0];
    channelBEdit = edits[1];
    channelCEdit = edits[2];
    channelDEdit = edits[3];

    cancelButton = pushButton(QStringLiteral("cancelChannelFrequenciesButton"),
                              QStringLiteral("Anuluj"), this);
    connect(cancelButton, &QPushButton::clicked, this, &ChannelFrequenciesPanel::cancel);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();
}

void ChannelFrequenciesPanel::cancel() {
    hide();
}

} // namespace nz330
