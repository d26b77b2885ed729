#include "manualpictures.h"

#include "historywindow.h"
#include "installerrecords.h"
#include "mainwindow.h"
#include "manualwindow.h"
#include "manufacturercodedialog.h"
#include "systems/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTimer>

namespace nz330 {

namespace {

/// Lets the window paint and the program run for ms.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// PNG of 256 colours at the strongest compression: the pictures are committed, and a window's
/// few colours lose nothing to the palette.
bool saveImage(const QImage& image, const QString& file) {
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
        .save(file, "PNG", 0);
}

bool savePicture(QWidget* widget, const QString& file) {
    return saveImage(widget->grab().toImage(), file);
}

} // namespace

bool takeManualPictures(MainWindow& window, const QString& folder, const QString& writePort,
                        const QString& silentPort) {
    // The window is driven through its controls, as the installer drives it.
    auto* systemSelector = window.findChild<QComboBox*>(QStringLiteral("systemSelector"));
    auto* portCombo = window.findChild<QComboBox*>(QStringLiteral("portCombo"));
    auto* writeButton = window.findChild<QPushButton*>(QStringLiteral("writeButton"));
    const QDir dir(folder);
    bool saved = dir.exists() || QDir().mkpath(folder);
    settle(300);
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex)
            continue;
        systemSelector->setCurrentIndex(*system.selectorIndex);
        settle(300);
        saved = savePicture(&window, dir.filePath(QStringLiteral("panel-%1.png").arg(system.id))) &&
                saved;
    }
    systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));

    {
        ManufacturerCodeDialog dialog(QStringLiteral("K1"), &window);
        dialog.show();
        settle(300);
        saved = savePicture(&dialog, dir.filePath(QStringLiteral("code-dialog.png"))) && saved;
    }

    // A write on each port: the window some seconds into the first, and the message box each
    // ends with (then OK).
    int shown = 0;
    const auto write = [&](const QString& port, const QString& messagePicture,
                           const QString& duringPicture) {
        const int row = portCombo->findText(port, Qt::MatchStartsWith);
        if (port.isEmpty() || row < 0)
            return false;
        portCombo->setCurrentIndex(row);
        settle(300);
        QTimer during;
        during.setSingleShot(true);
        QObject::connect(&during, &QTimer::timeout, &window, [&] {
            saved = savePicture(&window, dir.filePath(duringPicture)) && saved;
        });
        if (!duringPicture.isEmpty())
            during.start(9000);
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, &window, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // A write that shows several boxes keeps the first.
            if (!QFileInfo::exists(dir.filePath(messagePicture)))
                saved = savePicture(box, dir.filePath(messagePicture)) && saved;
            ++shown;
            box->accept();
        });
        QFile::remove(dir.filePath(messagePicture));
        boxes.start(500);
        writeButton->click(); // returns when the write has ended
        settle(300);
        return true;
    };
    if (!write(writePort, QStringLiteral("write-message.png"), QStringLiteral("writing.png")))
        return saved;
    write(silentPort, QStringLiteral("write-message-silent.png"), {});

    const QString history = dir.filePath(QStringLiteral("history.png"));
    saved = saveHistoryPictures(window.records(), history, {}) &&
            saveImage(QImage(history), history) && saved;
    if (QWidget* history = window.records().historyWindow())
        history->close();
    return saved && shown > 0;
}

bool saveManualPicture(const QString& file) {
    ManualWindow manual(currentLanguage());
    manual.resize(820, 620);
    manual.show();
    settle(500);
    return savePicture(&manual, file);
}

} // namespace nz330
