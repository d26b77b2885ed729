#include "mainwindow.h"

#include "app/errorhandler.h"
#include "app/portdiscovery.h"
#include "app/programmer.h"
#include "centredfit.h"
#include "heldenterguard.h"
#include "history/preferences.h"
#include "installerrecords.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "pendingclose.h"
#include "portchoicepanel.h"
#include "radio/frequency.h"
#include "systempanel.h"
#include "systems/registry.h"
#include "ui/caption.h"
#include "windowstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

namespace nz330 {

namespace {

QLabel* boldLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

QString MainWindowServices::userSettingsFile() const {
    return userSettingsPath.isEmpty() ? UserPreferences::pathIn(dataDir) : userSettingsPath;
}

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      pendingClose_(new PendingClose(*this, [this] { return programmer_->procedureRunning(); })),
      surface_(*this, services_.prompts, services_.journal, *pendingClose_) {
    // The Programmer reports to this window; nothing reaches the surface before the window is
    // built.
    programmer_ =
        std::make_unique<Programmer>(services.port, services.clock, surface_, services.codes);

    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(windowCaption());
    setCentralWidget(buildCentralFrame());
    fit_ = new CentredFit(*this, panelArea_);
    buildMenus();
    buildStatusBar();
    keepReadableWhenDisabled();
    new HeldEnterGuard(this);
    if (!services_.stateStore) {
        stateFile_ = std::make_unique<StateFileStore>(services_.dataDir);
        services_.stateStore = stateFile_.get();
    }
    state_ = std::make_unique<WindowState>(*services_.stateStore, *portChoicePanel_,
                                           programmer_->channels, surface_);

    startUp();
    connect(portCombo_, &QComboBox::editTextChanged, this, &MainWindow::onPortChanged);

    // Fixed single border, sized to the content.
    fit_->fit();
}

MainWindow::~MainWindow() {
    for (QGroupBox* panel : panels())
        panel->removeEventFilter(this);
    // The edit widgets are bound to the Programmer's fields: they go first.
    delete takeCentralWidget();
}

QWidget* MainWindow::buildCentralFrame() {
    centralFrame_ = new QFrame(this);
    centralFrame_->setObjectName(QStringLiteral("centralFrame"));

    settingsBox_ = new QGroupBox(tr("Ustawienia"), centralFrame_);
    settingsBox_->setObjectName(QStringLiteral("settingsBox"));
    settingsBox_->setAutoFillBackground(true);
    QPalette silver = settingsBox_->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    settingsBox_->setPalette(silver);
    auto* settings = new QVBoxLayout(settingsBox_);
    settings->addWidget(buildSystemRow());
    settings->addWidget(buildPanels());

    auto* layout = new QVBoxLayout(centralFrame_);
    layout->addWidget(settingsBox_);
    layout->addWidget(buildBottomRow());
    return centralFrame_;
}

QWidget* MainWindow::buildSystemRow() {
    auto* row = new QWidget(settingsBox_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    systemLabel_ = boldLabel(QStringLiteral("System:"), QStringLiteral("systemLabel"), row);
    systemSelector_ = new QComboBox(row);
    systemSelector_->setObjectName(QStringLiteral("systemSelector"));
    for (int index = 0; const SystemEntry* system = systemAtSelectorIndex(index); ++index)
        systemSelector_->addItem(shownText(system->selectorText));
    systemSelector_->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    connect(systemSelector_, &QComboBox::currentIndexChanged, this, &MainWindow::onSystemSelected);
    // Choosing the item already selected is no change; with no system panel shown (a start
    // without config.dat) it still brings up that system's panel. A panel already shown stays
    // as it is: reloading its default file would throw away the installer's edits.
    connect(systemSelector_, &QComboBox::activated, this, [this] {
        if (!systemPanelShown())
            onSystemSelected();
    });
    systemLabel_->setBuddy(systemSelector_);

    frequencyLabel_ = boldLabel(tr("Częstotliwość:"), QStringLiteral("frequencyLabel"), row);
    frequencyEdit_ = new MaskedLineEdit(programmer_->frequency, row);
    frequencyEdit_->setFixedWidth(
        frequencyEdit_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) + 12);
    frequencyEdit_->setLeaveHook(
        [this] { checkFrequencyOnLeave(programmer_->frequency, surface_); });
    frequencyUnitLabel_ = new QLabel(QStringLiteral("MHz"), row);
    frequencyUnitLabel_->setObjectName(QStringLiteral("frequencyUnitLabel"));
    frequencyLabel_->setBuddy(frequencyEdit_);
    frequencyEdit_->setAccessibleName(frequencyLabel_->text());

    layout->addWidget(systemLabel_);
    layout->addWidget(systemSelector_);
    layout->addStretch();
    layout->addWidget(frequencyLabel_);
    layout->addWidget(frequencyEdit_);
    layout->addWidget(frequencyUnitLabel_);
    return row;
}

QWidget* MainWindow::buildPanels() {
    panelArea_ = new QWidget(settingsBox_);
    panelStack_ = new QGridLayout(panelArea_);
    panelStack_->setContentsMargins(0, 0, 0, 0);
    // A system's panel is built when it is first asked for (its menu item, mostly): most
    // sessions use one system, and the window starts faster without the others.
    channelChoicePanel_ = new ChannelChoicePanel(*programmer_, panelArea_);
    portChoicePanel_ = new PortChoicePanel(*programmer_, panelArea_);
    channelFrequenciesPanel_ = new ChannelFrequenciesPanel(*programmer_, panelArea_);
    for (QGroupBox* panel : std::initializer_list<QGroupBox*>{channelChoicePanel_, portChoicePanel_,
                                                              channelFrequenciesPanel_})
        addToPanelStack(panel);
    return panelArea_;
}

void MainWindow::addToPanelStack(QGroupBox* panel) {
    // All panels share one place, as large as the one shown. A panel that hides itself
    // ("Anuluj") lets the window fit what is left.
    panelStack_->addWidget(panel, 0, 0);
    panel->hide();
    panel->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        !choosingPanel_ && watched->parent() == panelArea_ && fit_)
        fit_->fit();
    return QMainWindow::eventFilter(watched, event);
}

SystemPanel* MainWindow::systemPanel(const SystemEntry& system) {
    for (SystemPanel* panel : systemPanels_)
        if (&panel->system() == &system)
            return panel;

    SystemPanel* panel =
        createSystemPanel(system, *programmer_, services_.files, services_.dataDir, panelArea_);
    panel->showThisPanel = [this, panel] { showOnly(panel); };
    systemPanels_.push_back(panel);
    addToPanelStack(panel);

    // Tab goes from the frequency field into the panel, as it does into the other panels. The
    // buttons of a choice that are no Tab stop now may become one: they keep their places too.
    QWidget* previous = frequencyEdit_;
    QList<QWidget*> chain;
    for (QWidget* w = panel->nextInFocusChain(); panel->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            chain.append(w);
    for (QWidget* w : chain) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }

    return panel;
}

QWidget* MainWindow::buildBottomRow() {
    auto* row = new QWidget(centralFrame_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    portLabel_ = new QLabel(tr("Port COM:"), row);
    portLabel_->setObjectName(QStringLiteral("portLabel"));
    portCombo_ = new QComboBox(row);
    portCombo_->setObjectName(QStringLiteral("portCombo"));
    portCombo_->setEditable(true);
    portCombo_->setInsertPolicy(QComboBox::NoInsert);
    portCombo_->setEditText(QStringLiteral("COM1"));
    portCombo_->setMinimumContentsLength(6);
    portLabel_->setBuddy(portCombo_);
    readButton_ = new QPushButton(tr("Odczyt ustaweń z nadajnika"), row);
    readButton_->setObjectName(QStringLiteral("readButton"));
    readButton_->setEnabled(false);
    writeButton_ = new QPushButton(tr("Zapis ustawień do nadajnika"), row);
    writeButton_->setObjectName(QStringLiteral("writeButton"));
    writeButton_->setDefault(true);
    writeButton_->setAutoDefault(true);
    connect(writeButton_, &QPushButton::clicked, this, &MainWindow::writeToTransmitter);

    layout->addWidget(portLabel_);
    layout->addWidget(portCombo_);
    layout->addStretch();
    layout->addWidget(readButton_);
    layout->addWidget(writeButton_);
    return row;
}

void MainWindow::buildStatusBar() {
    panelStatusBar_ = new PanelStatusBar(this);
    setStatusBar(panelStatusBar_);
    progressBar_ = new QProgressBar(centralFrame_);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setRange(0, 32);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(tr("Postęp transmisji"));
    progressBar_->hide();
    surface_.showOn(panelStatusBar_, progressBar_);
}

void MainWindow::keepReadableWhenDisabled() {
    // The toolkit's grey for disabled text is all but the silver of settingsBox, and the window
    // stays disabled for the half minute of a full write. Darker greys keep every label and
    // value readable; buttons (and the system chosen) stay a lighter grey than labels, so that
    // the always disabled readButton still looks it. The status bar keeps its own colours
    // (PanelStatusBar).
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    readable.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    readable.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    setPalette(readable);
}

QList<QGroupBox*> MainWindow::panels() const {
    QList<QGroupBox*> all{channelChoicePanel_, portChoicePanel_, channelFrequenciesPanel_};
    all.append(QList<QGroupBox*>(systemPanels_.begin(), systemPanels_.end()));
    std::sort(all.begin(), all.end(), [](const QGroupBox* a, const QGroupBox* b) {
        return a->objectName() < b->objectName();
    });
    return all;
}

QAction* MainWindow::systemMenuItem(const SystemEntry& system) const {
    for (QAction* item : systemMenuItems_)
        if (item->objectName() == system.menuItemName())
            return item;
    return nullptr;
}

bool MainWindow::systemPanelShown() const {
    return std::any_of(systemPanels_.begin(), systemPanels_.end(),
                       [](const SystemPanel* panel) { return !panel->isHidden(); });
}

void MainWindow::showOnly(QGroupBox* panel) {
    {
        // One fit for the exchange of panels, not one for each.
        const QScopedValueRollback<bool> choosing(choosingPanel_, true);
        for (QGroupBox* other : panels())
            if (other != panel)
                other->hide();
        panel->show();
    }
    fit_->fit();
}

void MainWindow::startUp() {
    refreshPortList();
    if (portCombo_->count() > 0)
        portCombo_->setCurrentIndex(0);
    showPortDevice();
    if (!services_.port.isOpen())
        surface_.setStatusText(StatusPanel::PortState, QStringLiteral("COM: Close"));
    // A state file brings up the LARS decimal panel, even one that could not be read.
    if (state_->restore())
        if (const SystemEntry* system = systemById(QStringLiteral("lars_decimal")))
            systemMenuItem(*system)->trigger();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        onFirstShow();
    }
}

void MainWindow::onFirstShow() {
    // The progress bar lies over StatusPanel::Progress.
    progressBar_->setParent(panelStatusBar_);
    progressBar_->setGeometry(302, 3, PanelStatusBar::kWidths[1] - 4,
                              panelStatusBar_->height() - 6);
    progressBar_->show();
    // Polished now: the content has its final size.
    fit_->fit();
    fit_->centreOnScreen();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fit_->windowMoved();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While a procedure runs (it disables the window) the close waits for its end.
    if (pendingClose_->postpone()) {
        event->ignore();
        return;
    }
    releasePortAndSaveState();
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // writeButton is the window's default button: Enter in a field presses it, through the same
    // click (and pre-write check) as the mouse. Dialogs handle their own Enter; a held Enter
    // never gets here (HeldEnterGuard).
    if (HeldEnterGuard::isEnter(event)) {
        if (writeButton_->isEnabled())
            writeButton_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::releasePortAndSaveState() {
    // Leaving the program always releases the port; nothing can be reported any more.
    try {
        programmer_->releasePort();
    } catch (...) {
    }
    state_->save();
}

QString MainWindow::selectedPortItem() const {
    const int index = portCombo_->currentIndex();
    if (index < 0 || portCombo_->currentText() != portCombo_->itemText(index))
        return {};
    return portCombo_->itemText(index);
}

void MainWindow::writeToTransmitter() {
    // The write checks every field first; an on-leave check still queued by the press that left a
    // field would show the same rejection a second time.
    for (MaskedLineEdit* edit : findChildren<MaskedLineEdit*>())
        edit->discardPendingLeave();
    // A number the history has programmed is written again only when the installer says so,
    // and the question comes before the write's first step: "Nie" leaves everything as it was.
    if (!records_->confirmWrite())
        return;
    runGuarded(surface_, [this] { programmer_->writeToTransmitter(selectedPortItem()); });
}

void MainWindow::refreshPortList() {
    const auto items = services_.ports.discover();
    // A registry of serial devices without COM ports empties the list and says nothing; only a
    // missing registry does. Found devices: none is the same message.
    if (!items || (items->isEmpty() && !services_.ports.readsRegistry())) {
        surface_.showMessage(tr("Nie wykryto portów COM"));
        return;
    }
    portCombo_->clear();
    for (const PortItem& item : *items) {
        portCombo_->addItem(item.name);
        portCombo_->setItemData(portCombo_->count() - 1, item.toolTip(), Qt::ToolTipRole);
    }
}

void MainWindow::onPortChanged() {
    runGuarded(surface_, [this] { programmer_->closePort(); });
    surface_.setStatusText(StatusPanel::PortState, QStringLiteral("COM: Close"));
    showPortDevice();
}

void MainWindow::showPortDevice() {
    // The device behind the chosen "COM" item, on the port combo box and on StatusPanel::PortState;
    // found by name: the list keeps its order while devices come and go, the discovery does not.
    const QString chosen = selectedPortItem();
    const QList<PortItem> items = services_.ports.items();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const PortItem& item) { return item.name == chosen; });
    const QString device = chosen.isEmpty() || found == items.end() ? QString() : found->toolTip();
    panelStatusBar_->panel(3)->setToolTip(device);
    portCombo_->setToolTip(device);
}

} // namespace nz330
