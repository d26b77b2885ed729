#pragma once

#include "dialogs.h"
#include "systems/common/maskedfield.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QPushButton;

namespace nz330 {

class MaskedLineEdit;
class Tool;

/// GroupBox2 "DECYMALNY": the edit widgets of the LARS decimal parameter set, bound to the
/// Tool's model, with the hidden "Programuj", "Załaduj" and "Zapisz" buttons.
class LarsDecimalPanel : public QGroupBox {
    Q_OBJECT
public:
    /// Settings files are looked for in exeDir; the file dialogs come from files.
    LarsDecimalPanel(Tool& tool, FileDialogs& files, QString exeDir, QWidget* parent = nullptr);
    ~LarsDecimalPanel() override;

    /// The file the load dialog (OpenDialog2) names; read by Odczyt_dec.
    QString openFileName() const { return openFileName_; }
    void setOpenFileName(const QString& path) { openFileName_ = path; }
    /// The file the save dialog (SaveDialog2) names; "default" until one is chosen.
    QString saveFileName() const { return saveFileName_; }

    /// Odczyt_dec of the file the load dialog names, through the application's error handler.
    void loadOpenFile();

    /// "Programuj": the LARS decimal parameter write.
    void Button2Click();
    /// "Załaduj": the load dialog, then Odczyt_dec whether it was confirmed or cancelled.
    void Button17Click();
    /// "Zapisz": the save dialog, then Zapis_dec unless it was cancelled.
    void Button18Click();

    QPushButton* Button2;
    QPushButton* Button17;
    QPushButton* Button18;

    static inline const QString kFilter = QStringLiteral("decymalny (*.dec)");
    static inline const QString kSuffix = QStringLiteral("dec");

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();
    /// A radio group of two unlabelled choices bound to model, named `name`.
    QWidget* choiceGroup(RadioGroup& model, const QString& name);
    FileDialogRequest request(const QString& fileName) const;

    Tool& tool_;
    FileDialogs& files_;
    QString exeDir_;
    QString openFileName_;
    QString saveFileName_ = QStringLiteral("default");
    /// Undo the model subscriptions when the widgets go.
    std::vector<std::function<void()>> unbind_;
    std::vector<MaskedLineEdit*> edits_;
};

} // namespace nz330
