/*
 * Implements what the LARS panels share. The constructor binds the table's common fields and
 * inserts the system's own fields among them. fileSlots lays out the same fields in settings-file
 * order. The nested SettingsFile passes record building, reading and loading on to the LARS file
 * functions, using the model's layout and slots. packet() puts the subclass's packetValues into
 * wire form, and fillChoices copies the check boxes and input table into the packet content.
 */
#include "systems/common/larsparameterset.h"

namespace nz330 {

/// A LARS settings file of the system's layout, its text fields in the model's file order.
class LarsParameterSet::SettingsFile : public SettingsFileCodec {
public:
    explicit SettingsFile(LarsParameterSet& model) : model_(model) {}

    QByteArray record(const QString& frequencyText) const override {
        return buildLarsRecord(model_.file_, model_.fileSlots(), model_, frequencyText);
    }
    SettingsRead readFile(const QString& path) const override {
        return readLarsFile(path, model_.file_);
    }
    void putRecord(const RecordBuffer& record, MaskedField& frequency) override {
        valuesRead_.clear();
        putLarsRecord(record, model_.file_, model_.fileSlots(), model_, frequency, valuesRead_);
    }

private:
    LarsParameterSet& model_;
};

LarsParameterSet::LarsParameterSet(const LarsTable& table, const LarsFileLayout& file)
    : TelegramFields(table.fields), table_(table), file_(file),
      settingsFile_(std::make_unique<SettingsFile>(*this)) {
    for (size_t i = 0; i < 8; ++i) {
        // Input 8 starts as NO and the others as NC, and every input reports its restore (P);
        // resetToDefaults sets the same values.
        inputNormallyOpen[i].set(i == 7 ? 1 : 0);
        reportInputRestore[i].set(1);
    }
    auto rows = withRows(table.fields);
    for (size_t i = 0; i < table.ownFields.size(); ++i) {
        const FieldRow& row = table.ownFields[i].row;
        // A deque keeps the addresses of its earlier elements when one is appended at the end, so
        // the pointers already placed in rows stay valid.
        ownFields_.emplace_back(row.name, row.mask, row.maxLength, row.defaultText, row.hint);
        // Adding i counts the own fields already inserted, which stand earlier because positions
        // rise. Own fields at positions 3 and 5 go to indexes 3 and 6.
        rows.insert(rows.begin() + table.ownFields[i].position + int(i),
                    {&ownFields_.back(), &row});
    }
    bindFields(rows);
}

std::vector<FieldSlot> LarsParameterSet::fileSlots() const {
    std::vector<FieldSlot> fileOrder = atSlots(file_.fields);
    for (size_t i = 0; i < table_.ownFields.size(); ++i) {
        // The slots serve reading as well as writing.
        auto* field = const_cast<MaskedField*>(&ownFields_[i]);
        // This follows the constructor's rule for placing each own field among the ten.
        fileOrder.insert(fileOrder.begin() + table_.ownFields[i].position + int(i),
                         {field, table_.ownFields[i].slot});
    }
    return fileOrder;
}

QString LarsParameterSet::inputHint(int input) const {
    // With inputHintOnFirstOnly set, only input 1 gets the NC/NO hint; otherwise every input gets
    // it.
    return input == 1 || !table_.inputHintOnFirstOnly ? InputTexts::normallyOpenHint() : QString();
}

QString LarsParameterSet::restoreHint(int input) const {
    Q_UNUSED(input);
    return table_.restoreHint;
}

QStringList LarsParameterSet::otherLines(TextShown shown) const {
    return QStringList{
               checkBoxLine(shown(table_.reportMainsFailure.label), reportMainsFailure),
               checkBoxLine(shown(table_.alarmRestartsTestPeriod.label), alarmRestartsTestPeriod)} +
           inputLines(inputNormallyOpen, reportInputRestore, shown);
}

LarsParameterSet::~LarsParameterSet() = default;

SettingsFileCodec& LarsParameterSet::settingsFile() {
    return *settingsFile_;
}

Packet LarsParameterSet::packet() const {
    return wireForm(packetValues());
}

void LarsParameterSet::fillChoices(LarsPacketContent& content) const {
    content.reportMainsFailure = reportMainsFailure;
    content.alarmRestartsTestPeriod = alarmRestartsTestPeriod;
    for (size_t i = 0; i < 8; ++i) {
        content.inputNormallyOpen[i] = inputNormallyOpen[i];
        content.reportInputRestore[i] = reportInputRestore[i];
    }
}

void LarsParameterSet::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    // The check boxes and input choices have no default text, so they are set here one by one.
    reportMainsFailure = true;
    alarmRestartsTestPeriod = true;
    for (size_t i = 0; i < 8; ++i) {
        inputNormallyOpen[i] = i == 7 ? 1 : 0;
        reportInputRestore[i] = 1;
    }
}

} // namespace nz330
