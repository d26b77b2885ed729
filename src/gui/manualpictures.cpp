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

bool takeManualPictures(MainWindow& window, const QString& folder, const QString& writePort) {
    const QDir dir(folder);
    bool saved = dir.exists() || QDir().mkpath(folder);
    settle(300);
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex)
            continue;
        window.systemSelector->setCurrentIndex(*system.selectorIndex);
        settle(300);
        saved = savePicture(&window, dir.filePath(QStringLiteral("panel-%1.png").arg(system.id))) &&
                saved;
    }
    window.systemSelector->setCurrentIndex(kLarsDecimal);

    {
        ManufacturerCodeDialog dialog(QStringLiteral("K1"), &window);
        dialog.show();
        settle(300);
        saved = savePicture(&dialog, dir.filePath(QStringLiteral("code-dialog.png"))) && saved;
    }

    const int row = window.portCombo->findText(writePort, Qt::MatchStartsWith);
    if (writePort.isEmpty() || row < 0)
        return saved;
    window.portCombo->setCurrentIndex(row);
    settle(300);
    // During the write: the window some seconds in; each message box as it shows, then OK.
    QTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &QTimer::timeout, &window, [&] {
        saved = savePicture(&window, dir.filePath(QStringLiteral("writing.png"))) && saved;
    });
    during.start(9000);
    QTimer boxes;
    int shown = 0;
    QObject::connect(&boxes, &QTimer::timeout, &window, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QString name = shown++ == 0 ? QStringLiteral("write-message.png")
                                          : QStringLiteral("write-message-%1.png").arg(shown);
        saved = savePicture(box, dir.filePath(name)) && saved;
        box->accept();
    });
    boxes.start(500);
    window.writeButton->click(); // returns when the write has ended
    boxes.stop();
    settle(300);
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
