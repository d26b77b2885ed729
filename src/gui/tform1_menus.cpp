// The main menu of TForm1 and the handlers that choose the visible panel.
#include "tform1.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "larsdecimalpanel.h"
#include "systems/common/caption.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>

namespace nz330 {

namespace {

QAction* item(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu* topMenu(QMenuBar* bar, const QString& name, const QString& caption, bool visible) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
    menu->menuAction()->setVisible(visible);
    return menu;
}

} // namespace

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    PLIK2 = topMenu(bar, QStringLiteral("PLIK2"), QStringLiteral("Plik"), true);
    Zaadujustawienia1 = item(PLIK2, QStringLiteral("Zaadujustawienia1"),
                             QStringLiteral("Załaduj ustawienia z dysku"));
    Zapiszustawienia1 = item(PLIK2, QStringLiteral("Zapiszustawienia1"),
                             QStringLiteral("Zapisz ustawienia na dysk"));
    connect(Zaadujustawienia1, &QAction::triggered, this, &TForm1::Zaadujustawienia1Click);
    connect(Zapiszustawienia1, &QAction::triggered, this, &TForm1::Zapiszustawienia1Click);

    // Hidden menus: the program triggers some of their items itself.
    Plik1 = topMenu(bar, QStringLiteral("Plik1"), QStringLiteral("Wybór systemu"), false);
    LarsOkltalny1 =
        item(Plik1, QStringLiteral("LarsOkltalny1"), QStringLiteral("NZ330 - LARS Oktalny"));
    LARSDecymalny1 =
        item(Plik1, QStringLiteral("LARSDecymalny1"), QStringLiteral("NZ330 - LARS1 Dziesiętny"));
    MILCOLD1 = item(Plik1, QStringLiteral("MILCOLD1"), QStringLiteral("NZ330 - MILCOL D"));
    CenturionNR4K31 =
        item(Plik1, QStringLiteral("CenturionNR4K31"), QStringLiteral("NZ330 - Centurion NR4-K3"));
    CenturionMulti1 =
        item(Plik1, QStringLiteral("CenturionMulti1"), QStringLiteral("NZ330 - Centurion MULTI"));
    CenturionNR4K31->setEnabled(false);
    CenturionMulti1->setEnabled(false);
    connect(LarsOkltalny1, &QAction::triggered, this, &TForm1::LarsOkltalny1Click);
    connect(LARSDecymalny1, &QAction::triggered, this, &TForm1::LARSDecymalny1Click);
    connect(MILCOLD1, &QAction::triggered, this, &TForm1::MILCOLD1Click);

    Opcje1 = topMenu(bar, QStringLiteral("Opcje1"), QStringLiteral("Częstotliwość"), false);
    Wybr1 = item(Opcje1, QStringLiteral("Wybr1"), QStringLiteral("Wybór częstotliwości"));
    Programowanie1 = item(Opcje1, QStringLiteral("Programowanie1"),
                          QStringLiteral("Programowanie częstotliwości"));
    connect(Wybr1, &QAction::triggered, this, &TForm1::Wybr1Click);
    connect(Programowanie1, &QAction::triggered, this, &TForm1::Programowanie1Click);

    Opcje2 = bar->addAction(QStringLiteral("Opcje"));
    Opcje2->setObjectName(QStringLiteral("Opcje2"));
    Opcje2->setVisible(false);
    connect(Opcje2, &QAction::triggered, this, &TForm1::Opcje2Click);

    Informacje1 = bar->addAction(QStringLiteral("Informacje"));
    Informacje1->setObjectName(QStringLiteral("Informacje1"));
    connect(Informacje1, &QAction::triggered, this, &TForm1::Informacje1Click);

    Dodatki1 = topMenu(bar, QStringLiteral("Dodatki1"), QStringLiteral("Dodatki"), false);
    UruchomwersjDOSow1 = item(Dodatki1, QStringLiteral("UruchomwersjDOSow1"),
                              QStringLiteral("Uruchom wersję DOS-ową"));
    Czstotliwo1 = item(Dodatki1, QStringLiteral("Czstotliwo1"), QStringLiteral("Częstotliwość"));
    connect(UruchomwersjDOSow1, &QAction::triggered, this, &TForm1::UruchomwersjDOSow1Click);
    connect(Czstotliwo1, &QAction::triggered, this, &TForm1::Czstotliwo1Click);
}

void TForm1::ComboBox1Change() {
    tool_->ComboBox1 = ComboBox1->currentIndex();
    switch (ComboBox1->currentIndex()) {
    case kLarsDecimal:
        LARSDecymalny1->trigger();
        break;
    case kLarsOctal:
        LarsOkltalny1->trigger();
        break;
    case kMilcolD:
        MILCOLD1->trigger();
        break;
    default:
        break;
    }
}

void TForm1::LARSDecymalny1Click() {
    setWindowCaption(kWindowCaption);
    GroupBox2->setOpenFileName(services_.exeDir + QStringLiteral("/default.dec"));
    showOnly(GroupBox2);
    if (QFileInfo::exists(GroupBox2->openFileName()))
        GroupBox2->loadOpenFile();
}

void TForm1::LarsOkltalny1Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox1);
}

void TForm1::MILCOLD1Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox3);
}

void TForm1::Wybr1Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox4);
}

void TForm1::Programowanie1Click() {
    showOnly(GroupBox8);
}

void TForm1::Opcje2Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox7);
}

void TForm1::Zaadujustawienia1Click() {
    switch (ComboBox1->currentIndex()) {
    case kLarsDecimal:
        GroupBox2->Button17->click();
        break;
    default:
        break; // the other systems' files come with their panels
    }
}

void TForm1::Zapiszustawienia1Click() {
    switch (ComboBox1->currentIndex()) {
    case kLarsDecimal:
        GroupBox2->Button18->click();
        break;
    default:
        break;
    }
}

void TForm1::Informacje1Click() {
    showInformation(kInformation);
}

void TForm1::UruchomwersjDOSow1Click() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Operator&&Nz330ins.exe"));
}

void TForm1::Czstotliwo1Click() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Producent&&PRG_Freq.exe"));
}

void TForm1::startExternal(const QString& commands) {
#ifdef Q_OS_WIN
    runGuarded(*this, [this] { services_.port.close(); });
    // Handed to the command interpreter as one line; whether the program started is not told.
    QProcess process;
    process.setProgram(QStringLiteral("cmd"));
    process.setNativeArguments(QStringLiteral("/c ") + commands);
    process.startDetached();
#else
    // The two programs exist only on the installers' Windows machines.
    Q_UNUSED(commands);
#endif
}

} // namespace nz330
