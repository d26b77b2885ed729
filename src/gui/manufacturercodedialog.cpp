/*
 * Asks for the four-character PIN2 through a MaskedLineEdit bound to the dialog's own MaskedField,
 * and records the answer in code_. OK stores the field's first four characters converted to CP1250
 * and accepts. Anuluj stores "****" and rejects.
 */
#include "manufacturercodedialog.h"

#include "maskedlineedit.h"
#include "records/record.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nz330 {

ManufacturerCodeDialog::ManufacturerCodeDialog(const QString& deviceVersion, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      codeField_(QStringLiteral("codeEdit"), QStringLiteral("AAAA;1;_"), 4,
                 QStringLiteral("XXXX")) {
    setObjectName(QStringLiteral("ManufacturerCodeDialog"));
    setWindowTitle(tr("Podaj kod producenta PIN2"));
    setModal(true);
    setSizeGripEnabled(true);

    promptLabel_ =
        new QLabel(tr("Wprowadź kod producenta (PIN2) dla wersji: %1").arg(deviceVersion), this);
    promptLabel_->setObjectName(QStringLiteral("promptLabel"));

    codeEdit_ = new MaskedLineEdit(codeField_, this);
    QFont bold = codeEdit_->font();
    bold.setBold(true);
    codeEdit_->setFont(bold);
    // The editor is capped at the width of six wide characters plus 12 pixels, which leaves room
    // for the four-character code.
    codeEdit_->setMaximumWidth(
        codeEdit_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 12);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Anuluj"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton_, &QPushButton::clicked, this, &ManufacturerCodeDialog::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &ManufacturerCodeDialog::cancelEntry);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel_);
    layout->addWidget(codeEdit_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    codeEdit_->setFocus();
}

ManufacturerCodeDialog::~ManufacturerCodeDialog() {
    // The edit widget is bound to codeField_, which goes before the QDialog deletes its children.
    delete codeEdit_;
}

void ManufacturerCodeDialog::confirm() {
    // Characters past the fourth are dropped, and the rest are converted to CP1250 bytes.
    code_ = toCp1250(codeField_.text().left(4));
    accept();
}

void ManufacturerCodeDialog::cancelEntry() {
    // "****" tells a cancel apart from closing by the frame, which leaves code_ empty.
    code_ = QByteArrayLiteral("****");
    reject();
}

} // namespace nz330
