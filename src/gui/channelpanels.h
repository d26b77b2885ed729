#pragma once

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace nz330 {

class MaskedLineEdit;
class Tool;

/// A radio button named `name` of a panel's group of choices.
QRadioButton* choiceButton(QButtonGroup* group, const QString& name, const QString& caption,
                           QWidget* panel);

/// Lays out a panel that chooses one of four (a channel, a port): the choices stacked on the
/// left, the accepting and the cancelling button beside them at the top. Enter on a focused
/// button presses that button, not the window's default one.
void layOutChoicePanel(QGroupBox* panel, const std::array<QRadioButton*, 4>& choices,
                       QPushButton* accept, QPushButton* cancel);

/// GroupBox4 "Wybór częstotliwości pracy nadajnika NZ330": the four channels and "Ustaw"
/// (Button7, the panel's default button), which runs the set-frequency procedure.
class ChannelChoicePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ChannelChoicePanel(Tool& tool, QWidget* parent = nullptr);

    /// "Ustaw": the set-frequency procedure; the panel closes after every outcome.
    void Button7Click();
    /// "Anuluj": closes the panel.
    void Button8Click();

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

protected:
    /// Enter on a radio button of the panel presses the default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Tool& tool_;
};

/// GroupBox8 "Programowanie częstotliwości i hasła operatora (kod PIN)": the channel
/// frequencies Fa..Fd, checked like Fx when left, and "Anuluj" (Button26).
class FrequencyPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FrequencyPanel(Tool& tool, QWidget* parent = nullptr);

    /// "Anuluj": closes the panel.
    void Button26Click();

    MaskedLineEdit* Fa = nullptr;
    MaskedLineEdit* Fb = nullptr;
    MaskedLineEdit* Fc = nullptr;
    MaskedLineEdit* Fd = nullptr;
    QPushButton* Button26 = nullptr;
};

} // namespace nz330
