#pragma once

#include "fields/maskedfield.h"

#include <QByteArray>
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace nz330 {

class MaskedLineEdit;

/// The manufacturer-code dialog: the installer types the PIN2 of a K-series transmitter.
class ManufacturerCodeDialog : public QDialog {
    Q_OBJECT
public:
    /// deviceVersion is shown in the label (the dialog is created afresh for each question).
    explicit ManufacturerCodeDialog(const QString& deviceVersion, QWidget* parent = nullptr);
    ~ManufacturerCodeDialog() override;

    /// The code after "OK" (first 4 characters of the field's text), "****" after "Anuluj",
    /// nothing while neither was pressed (also after closing by the frame).
    std::optional<QByteArray> code() const { return code_; }

    void confirm();
    void cancelEntry();

private:
    MaskedField codeField_;
    QLabel* promptLabel_;
    MaskedLineEdit* codeEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    std::optional<QByteArray> code_;
};

} // namespace nz330
