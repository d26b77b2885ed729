#pragma once

#include <QGroupBox>

class QPushButton;
class QRadioButton;

namespace nz330 {

class Programmer;

/// The panel "Wybór numeru portu szeregowego": COM1..COM4, "Wybierz", which closes the port
/// and takes the number checked, and "Anuluj". The buttons checked are kept in config.dat.
class PortChoicePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PortChoicePanel(Programmer& tool, QWidget* parent = nullptr);

    /// "Wybierz": the port closed, the number of the button checked chosen; the panel closes.
    void accept();
    /// "Anuluj": closes the panel.
    void cancel();

    QRadioButton* com1Button = nullptr;
    QRadioButton* com2Button = nullptr;
    QRadioButton* com3Button = nullptr;
    QRadioButton* com4Button = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    Programmer& programmer_;
};

} // namespace nz330
