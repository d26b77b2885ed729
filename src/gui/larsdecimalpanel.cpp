#include "larsdecimalpanel.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "maskedlineedit.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace nz330 {

namespace {

const PanelRegistration registration(
    "lars_decimal", [](const SystemEntry& system, Tool& tool, FileDialogs& files,
                       const QString& exeDir, QWidget* parent) -> SystemPanel* {
        return new LarsDecimalPanel(system, tool, files, exeDir, parent);
    });

} // namespace

LarsDecimalPanel::LarsDecimalPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                                   QString exeDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(exeDir), parent),
      dec_(tool.model<LarsDecimalModel>()) {
    auto* right = new QVBoxLayout;
    right->addLayout(buildFields());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addSpacing(16);
    layout->addLayout(right);

    addHiddenButtons(QStringLiteral("Button2"), QStringLiteral("Button17"),
                     QStringLiteral("Button18"));
}

QGridLayout* LarsDecimalPanel::buildFields() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    LarsDecimalModel& dec = dec_;
    int row = -1;
    int column = 1;
    for (MaskedField* field : dec.fields()) {
        // A field without a label of its own continues the row before (hours, then quarters).
        if (!dec.continuesRow(*field) || row < 0) {
            ++row;
            column = 1;
            grid->addWidget(new QLabel(dec.fieldLabel(*field), this), row, 0);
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
        unbindLater([&model, id] { model.unsubscribe(id); });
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
            choiceGroup(dec_.Wej_dec[size_t(i)], QStringLiteral("Wej%1_dec").arg(i + 1)),
            i + 2, 1);
        grid->addWidget(
            choiceGroup(dec_.WejAB_dec[size_t(i)], QStringLiteral("Wej%1AB_dec").arg(i + 1)),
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
    unbindLater([&model, id] { model.unsubscribe(id); });
    return frame;
}

} // namespace nz330
