#include "dialogs.h"

#include "manufacturercodedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace nz330 {

namespace {

/// Icons and types for what a file dialog lists, from each entry's name and the kind its
/// listing found (folder, file, link, device): never from its content. Qt's own provider opens
/// a file whose name says nothing of its type and reads its first bytes, on the window's thread;
/// a file that never answers a read (/proc/kmsg, a file on a mount that stopped answering)
/// then stops the window for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QIcon icon(const QFileInfo& info) const override {
        // Folders (and the root) are told by their kind alone, in Qt's own way.
        if (info.isDir())
            return QFileIconProvider::icon(info);
        QStyle* style = QApplication::style();
        const QIcon plain =
            style->standardIcon(info.isSymLink() ? QStyle::SP_FileLinkIcon : QStyle::SP_FileIcon);
        if (!info.isFile())
            return plain;
        const QMimeType mime = byName(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), plain));
    }

    QString type(const QFileInfo& info) const override {
        // Qt's own text for whatever is not a regular file reads nothing.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = byName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType byName(const QFileInfo& info) const {
        return mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QMimeDatabase mimeTypes_;
};

/// How long the window waits to learn whether a folder is there.
constexpr std::chrono::milliseconds kFolderAnswerLimit{500};

/// Whether path is a folder, asked on a thread of its own: one that stays unanswered (a network
/// mount that stopped answering) keeps that thread waiting, not the caller's, and counts as no.
bool isFolderAnsweringWithin(const QString& path, std::chrono::milliseconds limit) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> isFolder = answer->get_future();
    std::thread([answer, path] { answer->set_value(QFileInfo(path).isDir()); }).detach();
    return isFolder.wait_for(limit) == std::future_status::ready && isFolder.get();
}

} // namespace

QString dialogStartFolder(const FileDialogRequest& request) {
    // The name last chosen names its folder, as it did in the dialog it was chosen in; a bare
    // name (the first "default") and a folder gone since leave the program's folder.
    const QString kept = QDir::fromNativeSeparators(request.fileName);
    if (!QDir::isAbsolutePath(kept))
        return request.directory;
    const QString folder = QFileInfo(kept).absolutePath();
    if (QDir::cleanPath(folder) == QDir::cleanPath(request.directory))
        return request.directory;
    return isFolderAnsweringWithin(folder, kFolderAnswerLimit) ? folder : request.directory;
}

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
    const QString folder = dialogStartFolder(request);
    // A new dialog first goes to the folder the last one was left in (this run's, else the one
    // Qt keeps in its settings, which every Qt program shares), and only then to its own: a
    // folder only browsed to that has stopped answering since would stop the window there. So
    // Qt's settings name this folder, and the dialog is left in it when it closes.
    QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    if (qtSettings.childGroups().contains(QStringLiteral("FileDialog")))
        qtSettings.setValue(QStringLiteral("FileDialog/lastVisited"),
                            QUrl::fromLocalFile(folder).toString());
    qtSettings.sync();
    NameOnlyIconProvider icons; // outlives the dialog
    QFileDialog dialog(parent_, QString(), folder);
    // Before the first listing reaches the window's thread.
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The bare name: selecting a full path would move the dialog into that path's folder, which
    // dialogStartFolder has already weighed.
    if (const QString name = QFileInfo(request.fileName).fileName(); !name.isEmpty())
        dialog.selectFile(name);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = dialog.selectedFiles();
    dialog.setDirectory(folder);
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    QString path = chosen.constFirst();
    // A native dialog may hand back the name as typed.
    if (!request.defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + request.defaultSuffix;
    return path;
}

} // namespace nz330
