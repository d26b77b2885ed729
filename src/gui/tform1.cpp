#include "tform1.h"

#include "app/errorhandler.h"
#include "app/portdiscovery.h"
#include "app/tool.h"
#include "choicetabstop.h"
#include "heldenterguard.h"
#include "installerrecords.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "radio/frequency.h"
#include "systempanel.h"
#include "systems/registry.h"
#include "ui/caption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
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

QGroupBox* emptyPanel(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TForm1::TForm1(const TForm1Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    // The Tool reports to this window; nothing reaches the surface before the window is built.
    tool_ = std::make_unique<Tool>(services.port, services.clock, *this, services.codes);

    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kWindowCaption);
    setCentralWidget(buildPanel1());
    buildMenus();
    buildStatusBar();
    keepReadableWhenDisabled();
    new HeldEnterGuard(this);

    FormCreate();
    connect(Port, &QComboBox::editTextChanged, this, &TForm1::PortChange);

    // Fixed single border, sized to the content.
    fitToContent();
}

TForm1::~TForm1() {
    for (QGroupBox* panel : panels())
        panel->removeEventFilter(this);
    // The edit widgets are bound to the Tool's fields: they go first.
    delete takeCentralWidget();
}

QWidget* TForm1::buildPanel1() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    GroupBox9 = new QGroupBox(QStringLiteral("Ustawienia"), Panel1);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    GroupBox9->setAutoFillBackground(true);
    QPalette silver = GroupBox9->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    GroupBox9->setPalette(silver);
    auto* settings = new QVBoxLayout(GroupBox9);
    settings->addWidget(buildSystemRow());
    settings->addWidget(buildPanels());

    auto* layout = new QVBoxLayout(Panel1);
    layout->addWidget(GroupBox9);
    layout->addWidget(buildBottomRow());
    return Panel1;
}

QWidget* TForm1::buildSystemRow() {
    auto* row = new QWidget(GroupBox9);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    Label3 = boldLabel(QStringLiteral("System:"), QStringLiteral("Label3"), row);
    ComboBox1 = new QComboBox(row);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int index = 0; const SystemEntry* system = systemAtSelectorIndex(index); ++index)
        ComboBox1->addItem(system->selectorText);
    ComboBox1->setCurrentIndex(kLarsDecimal);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    // Choosing the item already selected is no change; with no system panel shown (a start
    // without config.dat) it still brings up that system's panel. A panel already shown stays
    // as it is: reloading its default file would throw away the installer's edits.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (!systemPanelShown())
            ComboBox1Change();
    });
    Label3->setBuddy(ComboBox1);

    Label4 = boldLabel(QStringLiteral("Częstotliwość:"), QStringLiteral("Label4"), row);
    Fx = new MaskedLineEdit(tool_->Fx, row);
    Fx->setFixedWidth(Fx->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) + 12);
    Fx->setExitHook([this] { frequencyFieldExit(tool_->Fx, *this); });
    Label153 = new QLabel(QStringLiteral("MHz"), row);
    Label153->setObjectName(QStringLiteral("Label153"));
    Label4->setBuddy(Fx);
    Fx->setAccessibleName(Label4->text());

    layout->addWidget(Label3);
    layout->addWidget(ComboBox1);
    layout->addStretch();
    layout->addWidget(Label4);
    layout->addWidget(Fx);
    layout->addWidget(Label153);
    return row;
}

QWidget* TForm1::buildPanels() {
    panelArea_ = new QWidget(GroupBox9);
    panelStack_ = new QGridLayout(panelArea_);
    panelStack_->setContentsMargins(0, 0, 0, 0);
    // A system's panel is built when it is first asked for (its menu item, mostly): most
    // sessions use one system, and the window starts faster without the others.
    GroupBox4 = new ChannelChoicePanel(*tool_, panelArea_);
    GroupBox7 = buildPortPanel();
    GroupBox7->setParent(panelArea_);
    GroupBox8 = new FrequencyPanel(*tool_, panelArea_);
    for (QGroupBox* panel : std::initializer_list<QGroupBox*>{GroupBox4, GroupBox7, GroupBox8})
        addToPanelStack(panel);
    return panelArea_;
}

void TForm1::addToPanelStack(QGroupBox* panel) {
    // All panels share one place, as large as the one shown. A panel that hides itself
    // ("Anuluj") lets the window fit what is left.
    panelStack_->addWidget(panel, 0, 0);
    panel->hide();
    panel->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        !choosingPanel_ && watched->parent() == panelArea_)
        fitToContent();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::fitToContent() {
    // The layouts learn of a panel shown or hidden only from posted events: bring them up to
    // date now, from the panels' place up to the window.
    for (QWidget* w = panelArea_; w; w = w->parentWidget())
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
    const QSize fitted = sizeHint();
    const QSize before = size();
    const QRect frame = frameGeometry();
    setFixedSize(fitted);
    if (!doubledCentre_ || fitted == before)
        return;
    // Growing and shrinking about the centre. The centre is kept exactly (doubled, in whole
    // pixels) so that rounding does not walk the window away; a window moved by the
    // installer keeps its new place.
    const QPoint centreNow = 2 * frame.topLeft() + QPoint(frame.width() - 1, frame.height() - 1);
    if ((centreNow - *doubledCentre_).manhattanLength() > 2)
        doubledCentre_ = centreNow;
    placeAboutCentre(frame.size() + (fitted - before));
}

void TForm1::placeAboutCentre(const QSize& frameSize) {
    const QPoint doubledTopLeft =
        *doubledCentre_ - QPoint(frameSize.width() - 1, frameSize.height() - 1);
    move(doubledTopLeft / 2);
}

SystemPanel* TForm1::systemPanel(const SystemEntry& system) {
    for (SystemPanel* panel : systemPanels_)
        if (&panel->system() == &system)
            return panel;

    SystemPanel* panel =
        createSystemPanel(system, *tool_, services_.files, services_.exeDir, panelArea_);
    panel->showThisPanel = [this, panel] { showOnly(panel); };
    systemPanels_.push_back(panel);
    addToPanelStack(panel);

    // Tab goes from the frequency field into the panel, as it does into the other panels. The
    // buttons of a choice that are no Tab stop now may become one: they keep their places too.
    QWidget* previous = Fx;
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

QGroupBox* TForm1::buildPortPanel() {
    auto* box = emptyPanel(QStringLiteral("GroupBox7"),
                           QStringLiteral("Wybór numeru portu szeregowego"), this);
    auto* group = new QButtonGroup(box);
    auto radio = [&](const QString& name, const QString& caption) {
        return choiceButton(group, name, caption, box);
    };
    RadioButton5 = radio(QStringLiteral("RadioButton5"), QStringLiteral("COM1"));
    RadioButton6 = radio(QStringLiteral("RadioButton6"), QStringLiteral("COM2"));
    RadioButton8 = radio(QStringLiteral("RadioButton8"), QStringLiteral("COM3"));
    RadioButton7 = radio(QStringLiteral("RadioButton7"), QStringLiteral("COM4"));
    RadioButton5->setChecked(true);
    keepTabStopOnCheckedButton(group);

    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, box);
        b->setObjectName(name);
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        return b;
    };
    Button13 = button(QStringLiteral("Button13"), QStringLiteral("Wybierz"));
    Button14 = button(QStringLiteral("Button14"), QStringLiteral("Anuluj"));
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    // COM1..COM4 top to bottom.
    layOutChoicePanel(box, {RadioButton5, RadioButton6, RadioButton8, RadioButton7}, Button13,
                      Button14);
    return box;
}

QWidget* TForm1::buildBottomRow() {
    auto* row = new QWidget(Panel1);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    Label154 = new QLabel(QStringLiteral("Port COM:"), row);
    Label154->setObjectName(QStringLiteral("Label154"));
    Port = new QComboBox(row);
    Port->setObjectName(QStringLiteral("Port"));
    Port->setEditable(true);
    Port->setInsertPolicy(QComboBox::NoInsert);
    Port->setEditText(QStringLiteral("COM1"));
    Port->setMinimumContentsLength(6);
    Label154->setBuddy(Port);
    Button27 = new QPushButton(QStringLiteral("Odczyt ustaweń z nadajnika"), row);
    Button27->setObjectName(QStringLiteral("Button27"));
    Button27->setEnabled(false);
    Button25 = new QPushButton(QStringLiteral("Zapis ustawień do nadajnika"), row);
    Button25->setObjectName(QStringLiteral("Button25"));
    Button25->setDefault(true);
    Button25->setAutoDefault(true);
    connect(Button25, &QPushButton::clicked, this, &TForm1::Button25Click);

    layout->addWidget(Label154);
    layout->addWidget(Port);
    layout->addStretch();
    layout->addWidget(Button27);
    layout->addWidget(Button25);
    return row;
}

void TForm1::buildStatusBar() {
    StatusBar1 = new PanelStatusBar(this);
    setStatusBar(StatusBar1);
    postep = new QProgressBar(Panel1);
    postep->setObjectName(QStringLiteral("postep"));
    postep->setRange(0, 32);
    postep->setValue(0);
    postep->setTextVisible(false);
    postep->setAccessibleName(QStringLiteral("Postęp transmisji"));
    postep->hide();
}

void TForm1::keepReadableWhenDisabled() {
    // The toolkit's grey for disabled text is all but the silver of GroupBox9, and the window
    // stays disabled for the half minute of a full write. Darker greys keep every label and
    // value readable; buttons (and the system chosen) stay a lighter grey than labels, so that
    // the always disabled Button27 still looks it. The status bar keeps its own colours
    // (PanelStatusBar).
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    readable.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    readable.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    setPalette(readable);
}

QList<QGroupBox*> TForm1::panels() const {
    QList<QGroupBox*> all{GroupBox4, GroupBox7, GroupBox8};
    all.append(QList<QGroupBox*>(systemPanels_.begin(), systemPanels_.end()));
    std::sort(all.begin(), all.end(), [](const QGroupBox* a, const QGroupBox* b) {
        return a->objectName() < b->objectName();
    });
    return all;
}

QAction* TForm1::systemMenuItem(const SystemEntry& system) const {
    for (QAction* item : systemMenuItems_)
        if (item->objectName() == system.menuItemName)
            return item;
    return nullptr;
}

bool TForm1::systemPanelShown() const {
    return std::any_of(systemPanels_.begin(), systemPanels_.end(),
                       [](const SystemPanel* panel) { return !panel->isHidden(); });
}

void TForm1::showOnly(QGroupBox* panel) {
    {
        // One fit for the exchange of panels, not one for each.
        const QScopedValueRollback<bool> choosing(choosingPanel_, true);
        for (QGroupBox* other : panels())
            if (other != panel)
                other->hide();
        panel->show();
    }
    fitToContent();
}

void TForm1::FormCreate() {
    SzukajComy();
    if (Port->count() > 0)
        Port->setCurrentIndex(0);
    showPortDevice();
    if (!services_.port.isOpen())
        setStatusText(3, QStringLiteral("COM: Close"));
    // A state file brings up the LARS decimal panel, even one that could not be read.
    if (readStateFile())
        if (const SystemEntry* system = systemAtSelectorIndex(kLarsDecimal))
            systemMenuItem(*system)->trigger();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow() {
    // The progress bar lies over status panel 1.
    postep->setParent(StatusBar1);
    postep->setGeometry(302, 3, PanelStatusBar::kWidths[1] - 4, StatusBar1->height() - 6);
    postep->show();
    // Polished now: the content has its final size.
    fitToContent();
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        doubledCentre_ = 2 * area.topLeft() + QPoint(area.width() - 1, area.height() - 1);
        placeAboutCentre(frameGeometry().size());
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A procedure is running (it disables the window): closing now would cut the write short
    // and pull the port from under it. The close is remembered, the caption says so, and it
    // runs when the procedure has ended (closeWhenIdle).
    if (!isEnabled() || tool_->procedureRunning()) {
        event->ignore();
        if (!closePending_) {
            closePending_ = true;
            setWindowTitle(kClosesAfterProcedure + windowTitle());
        }
        return;
    }
    closePending_ = false;
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::closeWhenIdle() {
    if (!closePending_)
        return;
    // Still busy: a procedure, or a message box it opened (the last message is answered
    // before the window goes).
    if (!isEnabled() || tool_->procedureRunning() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, &TForm1::closeWhenIdle);
        return;
    }
    close();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Button25 is the window's default button: Enter in a field presses it, through the same
    // click (and pre-write check) as the mouse. Dialogs handle their own Enter; a held Enter
    // never gets here (HeldEnterGuard).
    if (HeldEnterGuard::isEnter(event)) {
        if (Button25->isEnabled())
            Button25->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormClose() {
    SerialPort& port = services_.port;
    // Leaving the program always releases the port; nothing can be reported any more.
    try {
        port.clearTransmitBuffer();
        port.setDtr(false);
        port.setRts(false);
        port.close();
    } catch (...) {
    }
    writeStateFile();
}

QString TForm1::selectedPortItem() const {
    const int index = Port->currentIndex();
    if (index < 0 || Port->currentText() != Port->itemText(index))
        return {};
    return Port->itemText(index);
}

void TForm1::Button25Click() {
    // The write checks every field first; an exit check still queued by the press that left a
    // field would show the same rejection a second time.
    for (MaskedLineEdit* edit : findChildren<MaskedLineEdit*>())
        edit->discardPendingExit();
    runGuarded(*this, [this] { tool_->Button25Click(selectedPortItem()); });
}

void TForm1::SzukajComy() {
    const auto items = services_.ports.discover();
    if (!items || items->isEmpty()) {
        showMessage(QStringLiteral("Nie wykryto portów COM"));
        return;
    }
    Port->clear();
    for (const PortItem& item : *items) {
        Port->addItem(item.name);
        Port->setItemData(Port->count() - 1, item.toolTip(), Qt::ToolTipRole);
    }
}

void TForm1::PortChange() {
    runGuarded(*this, [this] { services_.port.close(); });
    setStatusText(3, QStringLiteral("COM: Close"));
    showPortDevice();
}

void TForm1::showPortDevice() {
    // The device behind the chosen "COM" item, on the port combo box and on panel 3; found by
    // name: the list keeps its order while devices come and go, the discovery does not.
    const QString chosen = selectedPortItem();
    const QList<PortItem> items = services_.ports.items();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const PortItem& item) { return item.name == chosen; });
    const QString device = chosen.isEmpty() || found == items.end() ? QString() : found->toolTip();
    StatusBar1->panel(3)->setToolTip(device);
    Port->setToolTip(device);
}

void TForm1::Button13Click() {
    runGuarded(*this, [this] { services_.port.close(); });
    const std::array<QRadioButton*, 4> buttons{RadioButton5, RadioButton6, RadioButton8,
                                               RadioButton7};
    for (int i = 0; i < 4; ++i)
        if (buttons[size_t(i)]->isChecked())
            services_.port.setPortNumber(i + 1);
    GroupBox7->hide();
}

void TForm1::Button14Click() {
    GroupBox7->hide();
}

} // namespace nz330
