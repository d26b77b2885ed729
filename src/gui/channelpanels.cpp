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
    setObjectName(QStringLiteral("GroupBox4"));
    auto* group = new QButtonGroup(this);
    auto radio = [&](const QString& name, const QString& caption) {
        return choiceButton(group, name, caption, this);
    };
    RadioButton1 = radio(QStringLiteral("RadioButton1"), QStringLiteral("Częstotliwość A:"));
    RadioButton2 = radio(QStringLiteral("RadioButton2"), QStringLiteral("Częstotliwość B:"));
    RadioButton3 = radio(QStringLiteral("RadioButton3"), QStringLiteral("Częstotliwość C:"));
    RadioButton4 = radio(QStringLiteral("RadioButton4"), QStringLiteral("Częstotliwość D:"));
    RadioButton1->setChecked(true);
    keepTabStopOnCheckedButton(group);

    Button7 = pushButton(QStringLiteral("Button7"), QStringLiteral("Ustaw"), this);
    Button7->setDefault(true);
    Button8 = pushButton(QStringLiteral("Button8"), QStringLiteral("Anuluj"), this);
    connect(Button7, &QPushButton::clicked, this, &ChannelChoicePanel::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &ChannelChoicePanel::Button8Click);
    layOutChoicePanel(this, {RadioButton1, RadioButton2, RadioButton3, RadioButton4}, Button7,
                      Button8);
}

void ChannelChoicePanel::Button7Click() {
    // An error that abandons the procedure enables the window in the handler; the panel
    // closes whatever the outcome.
    runGuarded(tool_.ui(), [this] { tool_.Ustaw(); });
    Button8Click();
}

void ChannelChoicePanel::Button8Click() {
    hide();
}

void ChannelChoicePanel::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        Button7->isVisibleTo(this) && Button7->isEnabled()) {
        Button7->click();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

FrequencyPanel::FrequencyPanel(Tool& tool, QWidget* parent)
    : QGroupBox(QStringLiteral("Programowanie częstotliwości i hasła operatora (kod PIN)"),
                parent) {
    setObjectName(QStringLiteral("GroupBox8"));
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
        edit->setExitHook([&field, &ui] { frequencyFieldExit(field, ui); });
        grid->addWidget(new QLabel(QStringLiteral("Czestotliwość %1:").arg(letters[i]), this), i,
                        0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(new QLabel(QStringLiteral("MHz"), this), i, 2);
        edits[size_t(i)] = edit;
    }
    Fa = edits[0];
    Fb = edits[1];
    Fc = edits[2];
    Fd = edits[3];

    Button26 = pushButton(QStringLiteral("Button26"), QStringLiteral("Anuluj"), this);
    connect(Button26, &QPushButton::clicked, this, &FrequencyPanel::Button26Click);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button26);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();
}

void FrequencyPanel::Button26Click() {
    hide();
}

} // namespace nz330
