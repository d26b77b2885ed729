#include "dialogs.h"

#include "tform3.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace nz330 {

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
    box.exec();
}

std::optional<QByteArray> QtPrompts::manufacturerCode(const QString& deviceVersion) {
    // Created afresh for every question, so its label shows the current version.
    TForm3 dialog(deviceVersion, parent_);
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
