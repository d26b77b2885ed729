#include "larsdecimalpanel.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "maskedlineedit.h"
#include "systems/lars_decimal/decfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace nz330 {

LarsDecimalPanel::LarsDecimalPanel(Tool& tool, FileDialogs& files, QString exeDir, QWidget* parent)
    : QGroupBox(LarsDecimalModel::kPanelCaption, parent), tool_(tool), files_(files),
      exeDir_(std::move(exeDir)) {
    setObjectName(QStringLiteral("GroupBox2"));

    auto* right = new QVBoxLayout;
    right->addLayout(buildFields());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addSpacing(16);
    layout->addLayout(right);

    auto hiddenButton = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->hide();
        return button;
    };
    Button2 = hiddenButton(QStringLiteral("Button2"), QStringLiteral("Programuj"),
                           QStringLiteral("Programowanie nadajnika"));
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button17 = hiddenButton(QStringLiteral("Button17"), QStringLiteral("Załaduj"),
                            QStringLiteral("Ładowanie ustawień zapisanych w pliku"));
    Button18 = hiddenButton(QStringLiteral("Button18"), QStringLiteral("Zapisz"),
                            QStringLiteral("Zapis ustawień do pliku"));
    connect(Button2, &QPushButton::clicked, this, &LarsDecimalPanel::Button2Click);
    connect(Button17, &QPushButton::clicked, this, &LarsDecimalPanel::Button17Click);
    connect(Button18, &QPushButton::clicked, this, &LarsDecimalPanel::Button18Click);
}

LarsDecimalPanel::~LarsDecimalPanel() {
    for (auto& undo : unbind_)
        undo();
}

QGridLayout* LarsDecimalPanel::buildFields() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    LarsDecimalModel& dec = tool_.dec;
    int row = -1;
    int column = 1;
    for (MaskedField* field : dec.fields()) {
        const QString caption = LarsDecimalModel::labelFor(field->name());
        // A field without a label of its own continues the row before (hours, then quarters).
        if (!caption.isEmpty() || row < 0) {
            ++row;
            column = 1;
            grid->addWidget(new QLabel(caption, this), row, 0);
        }
        auto* edit = new MaskedLineEdit(*field, this);
        const int chars = qMax(field->mask().length(), 1);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars + 1, u'0')) + 12);
        const QString name = field->name();
        edit->setExitHook([&dec, name] { dec.runExitCheck(name); });
        edits_.push_back(edit);
        grid->addWidget(edit, row, column++);
        const QString unit = LarsDecimalModel::unitLabelFor(name);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, column);
        ++column;
    }

    auto checkBox = [&](CheckBox& model, const QString& name) {
        auto* box = new QCheckBox(LarsDecimalModel::labelFor(name), this);
        box->setObjectName(name);
        box->setToolTip(LarsDecimalModel::hintFor(name));
        box->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the box
        box->setChecked(model.get());
        connect(box, &QCheckBox::toggled, this, [&model](bool on) { model.set(on); });
        const int id = model.subscribe([box, &model] { box->setChecked(model.get()); });
        unbind_.push_back([&model, id] { model.unsubscribe(id); });
        grid->addWidget(box, ++row, 0, 1, 5, Qt::AlignLeft);
    };
    checkBox(dec.Alarm_zas_akt_dec, QStringLiteral("Alarm_zas_akt_dec"));
    checkBox(dec.Zerow_czas_test_dec, QStringLiteral("Zerow_czas_test_dec"));
    grid->setColumnStretch(5, 1);
    return grid;
}

QWidget* LarsDecimalPanel::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(LarsDecimalModel::kInputsTitle, inputs), 0, 0, 1, 3);
    grid->addWidget(new QLabel(LarsDecimalModel::kInputColumnHead, inputs), 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(LarsDecimalModel::kRestoreColumnHead, inputs), 1, 2,
                    Qt::AlignHCenter);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(LarsDecimalModel::inputRowLabel(i + 1), inputs), i + 2, 0);
        grid->addWidget(
            choiceGroup(tool_.dec.Wej_dec[size_t(i)], QStringLiteral("Wej%1_dec").arg(i + 1)),
            i + 2, 1);
        grid->addWidget(
            choiceGroup(tool_.dec.WejAB_dec[size_t(i)], QStringLiteral("Wej%1AB_dec").arg(i + 1)),
            i + 2, 2);
    }
    grid->setRowStretch(10, 1);
    return inputs;
}

QWidget* LarsDecimalPanel::choiceGroup(RadioGroup& model, const QString& name) {
    auto* frame = new QWidget(this);
    frame->setObjectName(name);
    frame->setToolTip(LarsDecimalModel::hintFor(name));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 0, 4, 0);
    auto* group = new QButtonGroup(frame);
    group->setObjectName(name + QStringLiteral("_group"));
    for (int id = 0; id < 2; ++id) {
        auto* button = new QRadioButton(frame);
        button->setObjectName(name + QLatin1Char('_') + QString::number(id));
        group->addButton(button, id);
        row->addWidget(button);
    }
    const auto show = [group, &model] {
        if (QAbstractButton* button = group->button(model.get())) {
            button->setChecked(true);
            return;
        }
        // An index other than 0 and 1 (a damaged file) shows no choice.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    };
    show();
    connect(group, &QButtonGroup::idClicked, this, [&model](int id) { model.set(id); });
    const int id = model.subscribe(show);
    unbind_.push_back([&model, id] { model.unsubscribe(id); });
    return frame;
}

FileDialogRequest LarsDecimalPanel::request(const QString& fileName) const {
    return FileDialogRequest{exeDir_, fileName, kFilter, kSuffix};
}

void LarsDecimalPanel::loadOpenFile() {
    runGuarded(tool_.ui(), [this] { Odczyt_dec(openFileName_, tool_.dec, tool_.Fx, tool_.ui()); });
}

void LarsDecimalPanel::Button2Click() {
    runGuarded(tool_.ui(), [this] { tool_.Button2Click(); });
}

void LarsDecimalPanel::Button17Click() {
    if (const auto chosen = files_.getOpenFileName(request(openFileName_)))
        openFileName_ = *chosen;
    // A cancelled dialog reads the file named before.
    loadOpenFile();
}

void LarsDecimalPanel::Button18Click() {
    const auto chosen = files_.getSaveFileName(request(saveFileName_));
    if (!chosen)
        return;
    saveFileName_ = *chosen;
    runGuarded(tool_.ui(), [this] { Zapis_dec(saveFileName_, tool_.dec, tool_.Fx, tool_.ui()); });
}

} // namespace nz330
