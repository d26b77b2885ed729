#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace nz330 {

/// The application title: the caption of every message box.
inline const QString kApplicationTitle = QStringLiteral("KORVAN - NZ330");

/// The modal boxes the main window shows. Tests answer them without blocking.
class Prompts {
public:
    enum class Kind { Plain, Information, WithDetail };
    virtual ~Prompts() = default;
    /// A message box with an OK button; returns when it is closed.
    virtual void message(Kind kind, const QString& text, const QString& detail) = 0;
    /// A question with the buttons "Tak" and "Nie" ("Yes", "No"), "Nie" the default and the
    /// answer of Escape and of the box's frame; true for "Tak".
    virtual bool question(const QString& text) = 0;
    /// The manufacturer-code dialog: the code after "OK", "****" after
    /// "Anuluj", nothing when it was closed by its frame.
    virtual std::optional<QByteArray> manufacturerCode(const QString& deviceVersion) = 0;
};

/// What a file dialog starts with.
struct FileDialogRequest {
    /// The initial directory: the dialog opens here unless fileName is a path into another
    /// folder that still is one (dialogStartFolder).
    QString directory;
    /// The name (or full path: the name last chosen) the dialog shows in its name field.
    QString fileName;
    /// In Qt's notation, e.g. "decymalny (*.dec)".
    QString filter;
    /// Appended (after a dot) to a chosen name without an extension.
    QString defaultSuffix;
};

/// The settings-file dialogs: the chosen path, nothing when cancelled. Neither asks before
/// overwriting, nor insists that the file exist.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> getOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> getSaveFileName(const FileDialogRequest& request) = 0;
};

/// The folder a file dialog opens in: the folder of request.fileName when that is a full path
/// and its folder still is one, else request.directory. A folder that does not answer at once
/// (a network mount that stopped answering) counts as gone, so the window never waits for it.
QString dialogStartFolder(const FileDialogRequest& request);

/// The width a window needs for its whole caption to show in the title bar.
int titleRoom(const QString& title);

/// Prompts shown as QMessageBox and ManufacturerCodeDialog over parent.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(Kind kind, const QString& text, const QString& detail) override;
    bool question(const QString& text) override;
    std::optional<QByteArray> manufacturerCode(const QString& deviceVersion) override;

private:
    QWidget* parent_;
};

/// File dialogs shown as QFileDialog over parent. They open in dialogStartFolder with the bare
/// name of request.fileName, and list every folder by its entries' names and kinds alone: no file
/// is opened to guess its type, so a FIFO, /proc/kmsg or a file on a mount that stopped
/// answering never stops the window's thread.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> getOpenFileName(const FileDialogRequest& request) override;
    std::optional<QString> getSaveFileName(const FileDialogRequest& request) override;

private:
    std::optional<QString> run(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

} // namespace nz330
