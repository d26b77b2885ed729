/*
 * Gives tests typed pointers to the main window's controls, looked up once when a WindowParts is
 * built. Most controls are found by object name through the private named helper. The status bar
 * and the language menu are found by type alone. parts() builds the struct from a reference, a raw
 * pointer or a unique_ptr to the window.
 */
#pragma once

#include "channelpanels.h"
#include "languagemenu.h"
#include "mainwindow.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "portchoicepanel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace nz330 {

/// The main window's controls as tests reach them: found by their object names.
struct WindowParts {
    // Each lookup yields nullptr instead of failing when no child matches, so a renamed control
    // shows up only when a test dereferences its pointer.
    explicit WindowParts(const MainWindow& w)
        : centralFrame(named<QFrame>(w, "centralFrame")),
          settingsBox(named<QGroupBox>(w, "settingsBox")),
          systemLabel(named<QLabel>(w, "systemLabel")),
          systemSelector(named<QComboBox>(w, "systemSelector")),
          frequencyLabel(named<QLabel>(w, "frequencyLabel")),
          frequencyEdit(named<MaskedLineEdit>(w, "frequency")),
          frequencyUnitLabel(named<QLabel>(w, "frequencyUnitLabel")),
          channelChoicePanel(named<ChannelChoicePanel>(w, "channelChoicePanel")),
          portChoicePanel(named<PortChoicePanel>(w, "portChoicePanel")),
          channelFrequenciesPanel(named<ChannelFrequenciesPanel>(w, "channelFrequenciesPanel")),
          portLabel(named<QLabel>(w, "portLabel")), portCombo(named<QComboBox>(w, "portCombo")),
          readButton(named<QPushButton>(w, "readButton")),
          writeButton(named<QPushButton>(w, "writeButton")),
          panelStatusBar(w.findChild<PanelStatusBar*>()),
          progressBar(named<QProgressBar>(w, "progressBar")), fileMenu(named<QMenu>(w, "fileMenu")),
          loadSettingsAction(named<QAction>(w, "loadSettingsAction")),
          saveSettingsAction(named<QAction>(w, "saveSettingsAction")),
          systemMenu(named<QMenu>(w, "systemMenu")),
          frequencyMenu(named<QMenu>(w, "frequencyMenu")),
          channelChoiceAction(named<QAction>(w, "channelChoiceAction")),
          channelFrequenciesAction(named<QAction>(w, "channelFrequenciesAction")),
          portChoiceAction(named<QAction>(w, "portChoiceAction")),
          aboutAction(named<QAction>(w, "aboutAction")), extrasMenu(named<QMenu>(w, "extrasMenu")),
          dosInstallerAction(named<QAction>(w, "dosInstallerAction")),
          dosFrequencyToolAction(named<QAction>(w, "dosFrequencyToolAction")),
          helpMenu(named<QMenu>(w, "helpMenu")), languageMenu(w.findChild<LanguageMenu*>()) {}

    // The pointers do not own anything; they stay valid only while the window that owns the
    // controls lives.
    QFrame* centralFrame;
    QGroupBox* settingsBox;
    QLabel* systemLabel;
    QComboBox* systemSelector;
    QLabel* frequencyLabel;
    MaskedLineEdit* frequencyEdit;
    QLabel* frequencyUnitLabel;
    ChannelChoicePanel* channelChoicePanel;
    PortChoicePanel* portChoicePanel;
    ChannelFrequenciesPanel* channelFrequenciesPanel;
    QLabel* portLabel;
    QComboBox* portCombo;
    QPushButton* readButton;
    QPushButton* writeButton;
    // Found by type with no name, so this is the first PanelStatusBar child that findChild meets.
    PanelStatusBar* panelStatusBar;
    QProgressBar* progressBar;
    QMenu* fileMenu;
    QAction* loadSettingsAction;
    QAction* saveSettingsAction;
    QMenu* systemMenu;
    QMenu* frequencyMenu;
    QAction* channelChoiceAction;
    QAction* channelFrequenciesAction;
    QAction* portChoiceAction;
    QAction* aboutAction;
    QMenu* extrasMenu;
    QAction* dosInstallerAction;
    QAction* dosFrequencyToolAction;
    QMenu* helpMenu;
    // Also found by type, like panelStatusBar.
    LanguageMenu* languageMenu;

private:
    // findChild searches all descendants, not just direct children, and must match both the type T
    // and the object name.
    template <typename T> static T* named(const MainWindow& w, const char* name) {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
};

// The pointers are taken from the window as it is when this is called; they are not updated if
// controls are replaced later.
inline WindowParts parts(const MainWindow& window) {
    return WindowParts(window);
}
// window must not be null, since it is dereferenced without a check.
inline WindowParts parts(const MainWindow* window) {
    return WindowParts(*window);
}
// The same holds for the unique_ptr: it must own a window.
inline WindowParts parts(const std::unique_ptr<MainWindow>& window) {
    return WindowParts(*window);
}

} // namespace nz330
