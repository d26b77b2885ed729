#pragma once

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace nz330 {

class MaskedLineEdit;
class Programmer;

/// One choice of a panel that chooses one of four: its object name and caption.
struct PanelChoice {
    QString name;
    QString caption;
};

/// The four radio buttons of such a panel, top to bottom, the first checked; they form one
/// group, whose Tab stop follows the checked button.
std::array<QRadioButton*, 4> fourChoices(QGroupBox* panel,
                                         const std::array<PanelChoice, 4>& choices);

/// A button of a choice panel, its caption bold where the panel wants it so.
QPushButton* choicePanelButton(const QString& name, const QString& caption, bool bold,
                               QWidget* panel);

/// Lays out a panel that chooses one of four (a channel, a port): the choices stacked on the
/// left, the accepting and the cancelling button beside them at the top. Enter on a focused
/// button presses that button, not the window's default one.
void layOutChoicePanel(QGroupBox* panel, const std::array<QRadioButton*, 4>& choices,
                       QPushButton* accept, QPushButton* cancel);

/// The panel "Wybór częstotliwości pracy nadajnika NZ330": the four channels and "Ustaw"
/// (the panel's default button), which runs the set-frequency procedure.
class ChannelChoicePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ChannelChoicePanel(Programmer& tool, QWidget* parent = nullptr);

    /// "Ustaw": the set-frequency procedure; the panel closes after every outcome.
    void setFrequency();
    /// "Anuluj": closes the panel.
    void cancel();

    QRadioButton* channelAButton = nullptr;
    QRadioButton* channelBButton = nullptr;
    QRadioButton* channelCButton = nullptr;
    QRadioButton* channelDButton = nullptr;
    QPushButton* setButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    /// Enter on a radio button of the panel presses the default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Programmer& programmer_;
};

/// The panel "Programowanie częstotliwości i hasła operatora (kod PIN)": the channel
/// frequencies of channels A..D, checked like the working frequency when left, and "Anuluj".
class ChannelFrequenciesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ChannelFrequenciesPanel(Programmer& tool, QWidget* parent = nullptr);

    /// "Anuluj": closes the panel.
    void cancel();

    MaskedLineEdit* channelAEdit = nullptr;
    MaskedLineEdit* channelBEdit = nullptr;
    MaskedLineEdit* channelCEdit = nullptr;
    MaskedLineEdit* channelDEdit = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace nz330
