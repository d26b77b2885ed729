/*
 * Checks the manufacturer-code dialog: its texts, its default code and the value each way of
 * closing it yields. It then checks that QtPrompts shows that dialog and its message boxes
 * modally. A modal call blocks until its box closes, so each such test first queues a zero-delay
 * single-shot timer. The timer's lambda then runs inside the box's own event loop, inspects the
 * active modal widget and closes it, which lets the blocking call return.
 */
#include "dialogs.h"
#include "guifixture.h"
#include "manufacturercodedialog.h"
#include "maskedlineedit.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// findChild returns null when no push button has that object name, so only names the dialog is
// known to define are passed.
QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST(ManufacturerCodeDialog, ShowsTheVersionAndTheDefaultCode) {
    ManufacturerCodeDialog dialog(QStringLiteral("K1"));
    EXPECT_EQ(dialog.windowTitle(), "Podaj kod producenta PIN2");
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(dialog.findChild<QLabel*>("promptLabel")->text(),
              "Wprowadź kod producenta (PIN2) dla wersji: K1");
    auto* edit = dialog.findChild<MaskedLineEdit*>("codeEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "XXXX");
    EXPECT_TRUE(edit->font().bold());
    EXPECT_TRUE(button(&dialog, "okButton")->isDefault());
    EXPECT_EQ(button(&dialog, "okButton")->text(), "OK");
    EXPECT_EQ(button(&dialog, "cancelButton")->text(), "Anuluj");
}

// Three ways out give three results: OK gives the typed bytes, Anuluj gives the fixed "****", and
// closing the window gives no value at all.
TEST(ManufacturerCodeDialog, OkTakesTheTypedCodeAnulujNoCodeAndTheFrameNothing) {
    {
        ManufacturerCodeDialog dialog(QStringLiteral("K1"));
        dialog.show();
        auto* edit = dialog.findChild<MaskedLineEdit*>("codeEdit");
        // With everything selected, the first typed character empties the selection and the four
        // characters fill the field from position 0.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Ab12"));
        QTest::keyClick(edit, Qt::Key_Return); // the default button
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.code(), QByteArray("Ab12"));
    }
    {
        ManufacturerCodeDialog dialog(QStringLiteral("K1"));
        dialog.show();
        button(&dialog, "cancelButton")->click();
        EXPECT_FALSE(dialog.isVisible());
        // Anuluj yields "****" and not nullopt, so a caller can tell a cancel from a dialog closed
        // through its frame.
        EXPECT_EQ(dialog.code(), QByteArray("****"));
    }
    {
        ManufacturerCodeDialog dialog(QStringLiteral("K1"));
        dialog.show();
        dialog.close();
        EXPECT_EQ(dialog.code(), std::nullopt);
    }
}

TEST(QtPrompts, AsksForTheCodeInAModalDialog) {
    QtPrompts prompts;
    QString label;
    // Queued before the blocking call, this runs once the modal dialog's event loop is running.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<ManufacturerCodeDialog*>(modal), nullptr);
        label = modal->findChild<QLabel*>("promptLabel")->text();
        button(modal, "okButton")->click();
    });
    // Nothing was typed, so the default "XXXX" comes back as bytes.
    EXPECT_EQ(prompts.manufacturerCode(QStringLiteral("K7")), QByteArray("XXXX"));
    EXPECT_EQ(label, "Wprowadź kod producenta (PIN2) dla wersji: K7");
}

TEST(QtPrompts, MessageBoxesCarryTheApplicationTitleAndTheDetail) {
    QtPrompts prompts;
    QStringList seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen << box->windowTitle() << box->text() << box->informativeText();
        box->accept();
    });
    // With Kind::WithDetail the third argument becomes the box's informative text, and the title
    // is the application title rather than anything passed in.
    prompts.message(Prompts::Kind::WithDetail, QStringLiteral("Wybierz właściwy port COM !!!"),
                    QStringLiteral("Permission denied"));
    EXPECT_EQ(seen, (QStringList{"KORVAN - NZ330", "Wybierz właściwy port COM !!!",
                                 "Permission denied"}));
}

} // namespace
} // namespace nz330
