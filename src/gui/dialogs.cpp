#include "dialogs.h"

#include "manufacturercodedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>

namespace nz330 {

int titleRoom(const QString& title) {
    // The caption in the title bar's font, and room for the icon and the buttons beside it.
    constexpr int kTitleBarDecorations = 140;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarDecorations;
}

namespace {

/// A box sized to a short text is narrower than its caption, which the window manager then cuts
/// ("KORVA…NZ330"); QMessageBox sizes itself, so a spacer across its grid widens it.
void makeRoomForTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void QtPrompts::message(Kind kind, const QString& text, const QString& detail) {
    QMessageBox box(parent_);
    box.setWindowTitle(kApplicationTitle);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    if (kind == Kind::Information)
        box.setIcon(QMessageBox::Information);
    if (kind == Kind::WithDetail) {
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(detail);
    }
    makeRoomForTitle(box);
    box.exec();
}

bool QtPrompts::question(const QString& text) {
    QMessageBox box(parent_);
    box.setWindowTitle(kApplicationTitle);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    makeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QByteArray> QtPrompts::manufacturerCode(const QString& deviceVersion) {
    // Created afresh for every question, so its label shows the current version.
    ManufacturerCodeDialog dialog(deviceVersion, parent_);
    dialog.exec();
    return dialog.code();
}

std::optional<QString> QtFileDialogs::getOpenFileName(const FileDialogRequest& request) {
    return run(request, false);
}

std::optional<QString> QtFileDialogs::getSaveFileName(const FileDialogRequest& request) {
    return run(request, true);
}

std::optional<QString> QtFileDialogs::run(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setDirectory(request.directory);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString path = dialog.selectedFiles().constFirst();
    // A native dialog may hand back the name as typed.
    if (!request.defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + request.defaultSuffix;
    return path;
}

} // namespace nz330
