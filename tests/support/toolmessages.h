#pragma once

// Texts of the tool that tests in many places look for, exactly as the installer sees them.

#include <QString>

namespace nz330::toolmessages {

inline const QString kOk = QStringLiteral("Parametry pracy NZ330 zaprogramowane poprawnie !!!");
inline const QString kError = QStringLiteral("Wystapił błąd w trakcie programowania !!!");
inline const QString kTooLow =
    QStringLiteral("Za mala częstotliwosc !!!\r\n\n   Wpisz f > 148 MHz!");
inline const QString kTooHigh =
    QStringLiteral("Za duża częstotliwosc !!!\r\n\n   Wpisz f < 175 MHz!");
inline const QString kPlainCaption =
    QStringLiteral("KORVAN - Program ustawienia nadajnika radiowego NZ330");

} // namespace nz330::toolmessages
