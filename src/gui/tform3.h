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
class TForm3 : public QDialog {
    Q_OBJECT
public:
    /// deviceVersion is shown in the label (the dialog is created afresh for each question).
    explicit TForm3(const QString& deviceVersion, QWidget* parent = nullptr);
    ~TForm3() override;

    /// The code after "OK" (first 4 characters of the field's text), "****" after "Anuluj",
    /// nothing while neither was pressed (also after closing by the frame).
    std::optional<QByteArray> code() const { return code_; }


    void Button1Click();
    void Button2Click();

private:
    MaskedField MaskEdit1;
    QLabel* Label1;
    MaskedLineEdit* maskEdit1Widget_;
    QPushButton* Button1;
    QPushButton* Button2;
    std::optional<QByteArray> code_;
};

} // namespace nz330
