#pragma once

#include "systempanel.h"

class QLayout;

namespace nz330 {

class CenturionParameterSet;

/// What tells the two Centurion panels apart beyond their parameter sets.
struct CenturionPanelLook {
    /// The caption the menu item sets.
    QString caption;
    QString loadHint;
    /// Whether the command buttons show within the panel.
    bool buttonsVisible = false;
};

/// The panel "Centurion NR4-k3" (its buttons "Programuj", "Anuluj", "Zapisz" and "Załaduj"
/// shown) or "Centurion MULTI" (the same buttons, hidden): the edit widgets of a Centurion
/// parameter set bound to the Programmer's model.
class CenturionPanel : public SystemPanel {
    Q_OBJECT
public:
    CenturionPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files, QString dataDir,
                   CenturionPanelLook definition, QWidget* parent = nullptr);

    /// The panel's menu item: the caption, the default file loaded when it
    /// exists, and only then the panel shown; a default file that cannot be read, or is too
    /// short, ends the handler with the panel not shown.
    void menuItemClick() override;
    /// "Anuluj": hides the panel, then the plain caption.
    void cancelClick();
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QWidget* buildInputs();
    QLayout* buildFields();
    QLayout* buildButtons();

    CenturionParameterSet& model_;
    CenturionPanelLook look_;
    QPushButton* cancelButton_ = nullptr;
};

/// The panels of the two Centurion systems (the panel list's factories).
SystemPanel* makeCenturionNr4k3Panel(const SystemEntry& system, Programmer& tool,
                                     FileDialogs& files, const QString& dataDir, QWidget* parent);
SystemPanel* makeCenturionMultiPanel(const SystemEntry& system, Programmer& tool,
                                     FileDialogs& files, const QString& dataDir, QWidget* parent);

} // namespace nz330
