// The real message boxes and file dialogs: whole captions, Polish texts.
#include "dialogs.h"
#include "translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// message() stays open as a modal box until it is answered. A timer firing every 10 ms finds the
// active modal box, reads its title and width, and accepts it so that message() returns.
TEST(MessageBox, IsWideEnoughForItsWholeCaption) {
    QtPrompts prompts;
    QString title;
    int width = 0;
    // Looks at the box once it is open, then closes it.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            width = box->width();
            box->accept();
        }
    });
    watcher.start(10);
    prompts.message(Prompts::Kind::Plain, QStringLiteral("Wpisz wartość z zakresu 1-7"), {});

    EXPECT_EQ(title, "KORVAN - NZ330");
    // The box must be at least as wide as titleRoom reports for its title.
    EXPECT_GE(width, titleRoom(title));
}

struct TranslationCase {
    const char* what;
    bool withQtFiles;
};

class PolishQtDialogs : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(PolishQtDialogs, SpeakPolish) {
    const TranslationCase& c = GetParam();
    // The empty directory is searched first. Without Qt's directory nothing is found there, so the
    // tool's fallback texts are used.
    QTemporaryDir empty;
    QStringList dirs{empty.path()};
    if (c.withQtFiles)
        dirs << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const PolishQtTexts texts = installPolishQtTexts(*QCoreApplication::instance(), dirs);
    // A translator is installed in both cases. file names the .qm file that was found, and it
    // stays empty when the fallback is used.
    ASSERT_NE(texts.translator, nullptr);
    if (c.withQtFiles)
        EXPECT_TRUE(texts.file.endsWith("/qtbase_pl.qm")) << texts.file.toStdString();
    else
        EXPECT_TRUE(texts.file.isEmpty());

    {
        QFileDialog dialog;
        // The non-native dialog builds Qt widgets, so findChild can reach its labels and buttons.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.findChild<QLabel*>("lookInLabel")->text(), "Szukaj w:");
        EXPECT_EQ(dialog.findChild<QLabel*>("fileTypeLabel")->text(), "Pliki rodzaju:");
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
        EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), "&Zachowaj");
    }
    // The translator is removed before it is deleted, so later tests and the dialog's texts no
    // longer use it.
    QCoreApplication::removeTranslator(texts.translator);
    delete texts.translator;
}

INSTANTIATE_TEST_SUITE_P(Translations, PolishQtDialogs,
                         ::testing::Values(TranslationCase{"Qt's own", true},
                                           TranslationCase{"the tool's fallback", false}));

} // namespace
} // namespace nz330
