/*
 * Asks for a four-character code in a modal tool window and keeps the answer for code() to read
 * once the dialog has closed. The label names the device version. OK stores the field's first
 * characters, encoded by toCp1250, and accepts; Anuluj stores "****" and rejects; a close by the
 * frame stores nothing. The edit widget is bound to the MaskEdit1 field, so the destructor removes
 * it while that field still exists.
 */
#include "tform3.h"

#include "maskedlineedit.h"
#include "records/record.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nz330 {

TForm3::TForm3(const QString& deviceVersion, QWidget* parent)
    : QDialog(parent, Qt::Tool), MaskEdit1(QStringLiteral("MaskEdit1"), QStringLiteral("AAAA;1;_"),
                                           4, QStringLiteral("XXXX")) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Podaj kod producenta PIN2"));
    setModal(true);
    setSizeGripEnabled(true);

    Label1 = new QLabel(
        QStringLiteral("Wprowadź kod producenta (PIN2) dla wersji: ") + deviceVersion, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    // The widget edits the MaskEdit1 field, whose text Button1Click reads.
    maskEdit1Widget_ = new MaskedLineEdit(MaskEdit1, this);
    QFont bold = maskEdit1Widget_->font();
    bold.setBold(true);
    maskEdit1Widget_->setFont(bold);
    // The field is capped at the width of six "W" plus 12 pixels, so it stays narrow and centred
    // instead of spanning the dialog.
    maskEdit1Widget_->setMaximumWidth(
        maskEdit1Widget_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 12);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // As the default button, OK is pressed by Enter in the field.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(maskEdit1Widget_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // The focus goes to the field so the code can be typed at once.
    maskEdit1Widget_->setFocus();
}

TForm3::~TForm3() {
    // The edit widget is bound to MaskEdit1, which goes before the QDialog deletes its children.
    delete maskEdit1Widget_;
}

void TForm3::Button1Click() {
    // left(4) keeps at most four characters, even if the field's text is longer.
    code_ = toCp1250(MaskEdit1.text().left(4));
    accept();
}

void TForm3::Button2Click() {
    // "****" sets a cancel apart from a typed code; a close by the frame leaves code_ empty
    // instead.
    code_ = QByteArrayLiteral("****");
    reject();
}

} // namespace nz330
