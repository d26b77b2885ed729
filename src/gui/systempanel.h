#pragma once

#include "dialogs.h"
#include "fields/maskedfield.h"

#include <QGroupBox>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QPushButton;

namespace nz330 {

class MaskedLineEdit;
class ParameterSet;
class Programmer;
struct SystemEntry;

/// The panel of one monitoring system: its caption and object name from the registry, the
/// hidden "Programuj", "Załaduj" and "Zapisz" buttons, and the settings-file dialogs. A
/// system's own panel file derives from it, lays out the fields and registers a factory
/// (see registerPanel); a system without one shows an empty panel.
class SystemPanel : public QGroupBox {
    Q_OBJECT
public:
    SystemPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files, QString dataDir,
                QWidget* parent = nullptr);
    ~SystemPanel() override;

    const SystemEntry& system() const { return system_; }
    /// The system's parameter set; nullptr while it is not built.
    ParameterSet* parameters() const;

    /// The handler of the system's item in the "Wybór systemu" menu. By default: the plain
    /// caption, the panel shown (through showThisPanel), and the default settings file loaded
    /// from the tool's directory when it exists.
    virtual void menuItemClick();
    /// Shows this panel and hides the others (set by the window).
    std::function<void()> showThisPanel;

    /// The hidden buttons; nullptr where the system has none yet.
    QPushButton* programButton() const { return programButton_; }
    QPushButton* loadButton() const { return loadButton_; }
    QPushButton* saveButton() const { return saveButton_; }

    /// The file the load dialog names.
    QString openFileName() const { return openFileName_; }
    void setOpenFileName(const QString& path) { openFileName_ = path; }
    /// The file the save dialog names; "default" until one is chosen.
    QString saveFileName() const { return saveFileName_; }

    /// Reads the file the load dialog names, through the application's error handler; true
    /// when it was loaded.
    bool loadOpenFile();

protected:
    /// Makes the three hidden buttons ("programButton", "loadButton", "saveButton") with
    /// their captions and hints, wired to the handlers below.
    void addHiddenButtons();
    /// "Programuj": the system's parameter write.
    virtual void programClick();
    /// "Załaduj": the load dialog, then the reader whether it was confirmed or cancelled.
    virtual void loadClick();
    /// "Zapisz": the save dialog, then the writer unless it was cancelled.
    virtual void saveClick();
    FileDialogRequest dialogRequest(const QString& fileName) const;

    /// The edit widget of one of the system's fields, as wide as its mask; the field's exit
    /// check runs when the focus leaves it.
    MaskedLineEdit* fieldEdit(MaskedField& field);
    /// Which of a parameter set's fields a grid lays out; empty: all of them.
    using FieldFilter = std::function<bool(const MaskedField&)>;
    /// Widgets bound to a parameter set, for the panel files to lay out. The model stays the
    /// only state: changes made by the program show at once.
    /// The fields in rows: a row's label, then each edit of the row followed by its unit. An
    /// edit runs the field's on-leave check when the focus leaves it. The rows keep to the left.
    QGridLayout* fieldGrid(ParameterSet& parameters, const FieldFilter& laidOut = {});
    /// Check boxes below the grid's rows, one per row, at the left.
    static void addCheckBoxRows(QGridLayout* grid, std::initializer_list<QCheckBox*> boxes);
    /// A check box named `name` with its caption to the left of the box.
    QCheckBox* boundCheckBox(CheckBox& model, const QString& name, const QString& caption,
                             const QString& hint);
    /// A radio group `name` of two unlabelled choices side by side (buttons name_0, name_1);
    /// choiceNames are what a screen reader calls them. An index other than 0 and 1 shows no
    /// choice.
    QWidget* choiceGroup(RadioGroup& model, const QString& name, const QString& hint,
                         const std::array<QString, 2>& choiceNames = {});
    /// A table under a title: the column heads over rows of a label and one cell per column.
    QWidget* titledTable(const QString& title, const QStringList& columnHeads,
                         const QStringList& rowLabels,
                         const std::function<QWidget*(int row, int column)>& cell);

    /// Lays the panel out: its input table on the left, the column beside it.
    void layOutBesideInputs(QWidget* inputs, QLayout* column);

    /// The input table of the LARS systems ("Konwencja wejść"): per input a NC/NO group named
    /// "input<n>" and a B/P group named "input<n>Restore", with the hints of input n.
    QWidget* inputTable(std::array<RadioGroup, 8>& inputs, std::array<RadioGroup, 8>& restores,
                        const std::function<QString(int input)>& inputHint,
                        const std::function<QString(int input)>& restoreHint);

    /// Keeps a model subscription until the widgets go.
    void unbindLater(std::function<void()> undo) { unbind_.push_back(std::move(undo)); }

    const SystemEntry& system_;
    Programmer& programmer_;
    FileDialogs& files_;
    QString dataDir_;
    QString openFileName_;
    QString saveFileName_;
    QPushButton* programButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;

private:
    std::vector<std::function<void()>> unbind_;
};

/// Makes a system's panel.
using PanelFactory = SystemPanel* (*)(const SystemEntry& system, Programmer& tool,
                                      FileDialogs& files, const QString& dataDir, QWidget* parent);

/// The factory of a panel class that takes the factory's arguments as they are.
template <typename Panel>
SystemPanel* makePanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                       const QString& dataDir, QWidget* parent) {
    return new Panel(system, tool, files, dataDir, parent);
}

/// The system's panel: its own from the panel list (panels.cpp), else an empty one.
SystemPanel* createSystemPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                               const QString& dataDir, QWidget* parent);

} // namespace nz330
