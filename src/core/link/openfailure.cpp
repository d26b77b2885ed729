/*
 * Builds the texts shown when a serial port will not open. describeOpenFailure joins the device
 * path with the system's reason and, outside Windows, adds steps for getting access after a
 * permission error. describeUnknownPort explains how to map a COM number in the settings file. The
 * two functions share no state.
 */
#include "link/openfailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nz330 {

QString describeOpenFailure(const QString& devicePath, const QString& systemReason,
                            bool permissionDenied) {
    QString detail =
        QCoreApplication::translate("nz330::link", "Nie można otworzyć %1").arg(devicePath);
    // The colon and reason are added only when the system gave one, so "/dev/ttyS0" with an empty
    // reason ends "/dev/ttyS0.".
    if (!systemReason.isEmpty())
        detail += QStringLiteral(": ") + systemReason;
    detail += QLatin1Char('.');
#ifndef Q_OS_WIN
    if (permissionDenied) {
        const QString group = QFileInfo(devicePath).group();
        // A device owned by a group other than root gets the advice to join that group; one owned
        // by root, or with no readable group, gets an ACL command for the device path instead.
        if (!group.isEmpty() && group != QLatin1String("root")) {
            detail += QCoreApplication::translate(
                          "nz330::link", "\nUrządzenie należy do grupy \"%1\". Aby uzyskać dostęp, "
                                         "dodaj swoje konto do tej grupy:\n"
                                         "    sudo usermod -aG %1 $USER\n"
                                         "a następnie wyloguj się i zaloguj ponownie.")
                          .arg(group);
        } else {
            detail += QCoreApplication::translate(
                          "nz330::link", "\nBrak uprawnień do urządzenia. Nadaj je swojemu kontu, "
                                         "np.:\n    sudo setfacl -m u:$USER:rw %1")
                          .arg(devicePath);
        }
    }
#else
    Q_UNUSED(permissionDenied);
#endif
    return detail;
}

QString describeUnknownPort(int number, const QString& settingsPath) {
    // Number 3 becomes "COM3", which fills both %1 places; the settings path is shown with the
    // platform's separators.
    const QString item = QStringLiteral("COM%1").arg(number);
    return QCoreApplication::translate(
               "nz330::link", "%1: pod tym numerem nie jest znane żadne urządzenie.\n"
                              "Aby je przypisać, dopisz w pliku %2 w sekcji [ports] wiersz, np.:\n"
                              "    %1=/dev/ttyUSB0")
        .arg(item, QDir::toNativeSeparators(settingsPath));
}

} // namespace nz330
