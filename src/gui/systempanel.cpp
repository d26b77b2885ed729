#include "systempanel.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "ui/caption.h"

#include <QFileInfo>
#include <QHash>
#include <QPushButton>

namespace nz330 {

namespace {

QHash<QString, PanelFactory>& panelFactories() {
    static QHash<QString, PanelFactory> factories;
    return factories;
}

} // namespace

PanelRegistration::PanelRegistration(const char* systemId, PanelFactory factory) {
    panelFactories().insert(QString::fromLatin1(systemId), factory);
}

SystemPanel* createSystemPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                               const QString& exeDir, QWidget* parent) {
    if (const PanelFactory factory = panelFactories().value(system.id))
        return factory(system, tool, files, exeDir, parent);
    return new SystemPanel(system, tool, files, exeDir, parent);
}

SystemPanel::SystemPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                         QString exeDir, QWidget* parent)
    : QGroupBox(system.panelCaption, parent), system_(system), tool_(tool), files_(files),
      exeDir_(std::move(exeDir)), saveFileName_(SystemEntry::dialogFileName()) {
    setObjectName(system.panelName);
}

SystemPanel::~SystemPanel() {
    for (auto& undo : unbind_)
        undo();
}

ParameterSet* SystemPanel::parameters() const {
    return tool_.parameters(system_);
}

void SystemPanel::menuItemClick() {
    tool_.ui().setWindowCaption(kWindowCaption);
    if (showThisPanel)
        showThisPanel();
    if (!parameters())
        return;
    setOpenFileName(exeDir_ + QLatin1Char('/') + system_.defaultFileName());
    if (QFileInfo::exists(openFileName_))
        loadOpenFile();
}

void SystemPanel::addHiddenButtons(const QString& programName, const QString& loadName,
                                   const QString& saveName) {
    auto hiddenButton = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->hide();
        return button;
    };
    programButton_ = hiddenButton(programName, QStringLiteral("Programuj"),
                                  QStringLiteral("Programowanie nadajnika"));
    QFont bold = programButton_->font();
    bold.setBold(true);
    programButton_->setFont(bold);
    loadButton_ = hiddenButton(loadName, QStringLiteral("Załaduj"),
                               QStringLiteral("Ładowanie ustawień zapisanych w pliku"));
    saveButton_ = hiddenButton(saveName, QStringLiteral("Zapisz"),
                               QStringLiteral("Zapis ustawień do pliku"));
    connect(programButton_, &QPushButton::clicked, this, &SystemPanel::programClick);
    connect(loadButton_, &QPushButton::clicked, this, &SystemPanel::loadClick);
    connect(saveButton_, &QPushButton::clicked, this, &SystemPanel::saveClick);
}

FileDialogRequest SystemPanel::dialogRequest(const QString& fileName) const {
    return FileDialogRequest{exeDir_, fileName, system_.fileFilter, system_.extension};
}

void SystemPanel::loadOpenFile() {
    if (!parameters())
        return;
    runGuarded(tool_.ui(), [this] { tool_.loadSettings(system_, openFileName_); });
}

void SystemPanel::programClick() {
    runGuarded(tool_.ui(), [this] { tool_.Programuj(system_); });
}

void SystemPanel::loadClick() {
    if (const auto chosen = files_.getOpenFileName(dialogRequest(openFileName_)))
        openFileName_ = *chosen;
    // A cancelled dialog reads the file named before.
    loadOpenFile();
}

void SystemPanel::saveClick() {
    ParameterSet* set = parameters();
    if (!set)
        return;
    const auto chosen = files_.getSaveFileName(dialogRequest(saveFileName_));
    if (!chosen)
        return;
    saveFileName_ = *chosen;
    runGuarded(tool_.ui(), [this, set] { set->save(saveFileName_, tool_.Fx, tool_.ui()); });
}

} // namespace nz330
