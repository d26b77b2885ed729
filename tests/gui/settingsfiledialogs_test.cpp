// The real settings-file dialogs over the window: where they open, and that nothing they list
// is opened or read on the window's thread (a FIFO, /proc/kmsg or a dead mount would stop it).
#include "app/statefile.h"
#include "guifixture.h"
#include "systems/registry.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace nz330 {
namespace {

/// Ends the test program when the window's thread stays blocked: a dialog that reads a file
/// which never answers would otherwise keep the test waiting until ctest gives up.
class BlockedThreadWatchdog {
public:
    explicit BlockedThreadWatchdog(const char* what,
                                   std::chrono::seconds limit = std::chrono::seconds(20))
        : guard_([this, what, limit] {
              const auto deadline = std::chrono::steady_clock::now() + limit;
              while (!done_) {
                  if (std::chrono::steady_clock::now() > deadline) {
                      std::fprintf(stderr, "%s: the window's thread is blocked\n", what);
                      std::_Exit(3);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~BlockedThreadWatchdog() {
        done_ = true;
        guard_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread guard_;
};

// Linux only: inotify tells what is opened, and Windows has no FIFO to list.
#ifdef Q_OS_UNIX
/// What something opened in a folder since the watch began: its files, and the folder itself
/// (a listing opens it).
class FileOpenWatch {
public:
    explicit FileOpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~FileOpenWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    /// The names of the files opened in the folder.
    QStringList openedFiles() {
        collect();
        return files_;
    }
    bool folderOpened() {
        collect();
        return folder_;
    }

private:
    void collect() {
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // An event without a name is the folder itself.
                const QString name = QString::fromLocal8Bit(event->len > 0 ? event->name : "");
                if (name.isEmpty())
                    folder_ = true;
                else if (!files_.contains(name))
                    files_ << name;
                p += sizeof(inotify_event) + event->len;
            }
        }
    }
    int fd_;
    QStringList files_;
    bool folder_ = false;
};

#endif

/// What the dialog showed once it had listed its folder.
struct ShownDialog {
    bool opened = false;
    bool listed = false;
    QString folder;
    QString name;
};

/// Runs `inDialog` once the next file dialog is open and has listed its folder (every entry
/// with its type, as the view shows it; an empty folder counts as unlisted); `inDialog` closes
/// it.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QFileDialog*)> inDialog)
        : inDialog_(std::move(inDialog)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll_.stop();
            shown.opened = true;
            auto* model = dialog->findChild<QFileSystemModel*>();
            const QString folder = dialog->directory().absolutePath();
            shown.listed =
                model && QTest::qWaitFor(
                             [&] {
                                 const QModelIndex root = model->index(folder);
                                 if (model->rowCount(root) == 0)
                                     return false;
                                 for (int row = 0; row < model->rowCount(root); ++row)
                                     if (model->type(model->index(row, 0, root)).isEmpty())
                                         return false;
                                 return true;
                             },
                             5000);
            QTest::qWait(20);
            shown.folder = folder;
            shown.name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            inDialog_(dialog);
        });
        poll_.start(10);
    }
    ShownDialog shown;

private:
    std::function<void(QFileDialog*)> inDialog_;
    QTimer poll_;
};

void closeWithEscape(QFileDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
}

/// Types the name into the dialog's name field and presses Enter.
std::function<void(QFileDialog*)> typeNameAndAccept(const QString& name) {
    return [name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

/// The window with the real file dialogs, its program folder a temporary one holding a
/// settings file.
struct RealDialogsRig : WindowRig {
    RealDialogsRig() {
        writeFile(path(QStringLiteral("site.dec")), QByteArray(104, '\0'));
        window = std::make_unique<MainWindow>(
            MainWindowServices{rig.port, rig.clock, rig.codes, ports, prompts, dialogs, dir.path(),
                               path(QStringLiteral("nz330-user.ini"))});
        dialogs.setParent(window.get());
        parts(window).systemSelector->setCurrentIndex(
            selectorIndexOf(QStringLiteral("lars_octal")));
        parts(window).systemSelector->setCurrentIndex(
            selectorIndexOf(QStringLiteral("lars_decimal")));
        EXPECT_TRUE(showActive());
    }
    QtFileDialogs dialogs;
};

struct ListedFolderCase {
    const char* what;
    bool save;
};

#ifdef Q_OS_UNIX
class SettingsFileDialogListing : public ::testing::TestWithParam<ListedFolderCase> {};

// What the dialog lists is named by its directory entry alone: a FIFO, a file whose name says
// nothing of its type (as /proc/kmsg's, whose read never returns) and a settings file are
// listed without being opened, and the window's thread never waits for them.
TEST_P(SettingsFileDialogListing, OpensNothingItLists) {
    const ListedFolderCase& c = GetParam();
    BlockedThreadWatchdog watchdog(c.what);
    RealDialogsRig w;
    const TestFifo fifo(w.path("fifo.dec"));
    NZ330_ASSERT_FIFO(fifo.made());
    writeFile(w.path("kmsg"), "<6>kernel: line\n");
    FileOpenWatch watch(w.dataDir());
    ASSERT_TRUE(watch.watching());

    DialogDriver driver(closeWithEscape);
    QElapsedTimer timer;
    timer.start();
    (c.save ? parts(w.window).saveSettingsAction : parts(w.window).loadSettingsAction)->trigger();

    EXPECT_TRUE(driver.shown.opened);
    EXPECT_TRUE(driver.shown.listed);
    EXPECT_EQ(driver.shown.folder.toStdString(), QDir(w.dataDir()).absolutePath().toStdString());
    EXPECT_LT(timer.elapsed(), 2500);
    EXPECT_FALSE(fifo.unblocked());
    EXPECT_EQ(watch.openedFiles().join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(w.window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SettingsFileDialogListing,
                         ::testing::Values(ListedFolderCase{"the load dialog", false},
                                           ListedFolderCase{"the save dialog", true}),
                         [](const auto& info) { return info.param.save ? "Save" : "Load"; });
#endif

// The folder a dialog opens in, from the program's folder and the name last chosen.
TEST(SettingsFileDialogStart, TheKeptNamesFolderWhileItIsOne) {
    QTemporaryDir program;
    QTemporaryDir other;
    writeFile(other.filePath("file.dec"), "x");
    const QString gone = other.filePath("gone");
    struct Case {
        const char* what;
        QString kept;
        QString opensIn;
    };
    const Case cases[] = {
        {"a bare name", "default", program.path()},
        {"nothing", "", program.path()},
        {"a name in the program's folder", program.filePath("a.dec"), program.path()},
        {"a name in another folder", other.filePath("nz.dec"), other.path()},
        {"a name in a folder gone since", gone + "/nz.dec", program.path()},
        {"a name under a file", other.filePath("file.dec/nz.dec"), program.path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            dialogStartFolder(FileDialogRequest{program.path(), c.kept, {}, {}}).toStdString(),
            c.opensIn.toStdString())
            << c.what;
}

// Each dialog opens in the folder of the file last chosen in it, with that file's name, while
// the folder is there; then in the program's folder again, the name kept.
TEST(SettingsFileDialogStart, RealDialogsOpenWhereTheLastFileWasChosen) {
    BlockedThreadWatchdog watchdog("kept names");
    RealDialogsRig w;
    ASSERT_TRUE(QDir(w.dataDir()).mkdir("other"));
    writeFile(w.path("other/site.dec"), QByteArray(104, '\0'));
    const QString other = QDir(w.path("other")).absolutePath();
    const QString program = QDir(w.dataDir()).absolutePath();
    const auto openDialog = [](QAction* action, std::function<void(QFileDialog*)> inDialog) {
        DialogDriver driver(std::move(inDialog));
        action->trigger();
        EXPECT_TRUE(driver.shown.opened && driver.shown.listed);
        return driver.shown;
    };
    QAction* save = parts(w.window).saveSettingsAction;
    QAction* load = parts(w.window).loadSettingsAction;

    ShownDialog shown = openDialog(save, typeNameAndAccept(other + "/nz.dec"));
    EXPECT_EQ(shown.folder.toStdString(), program.toStdString());
    EXPECT_EQ(shown.name.toStdString(), "default");
    EXPECT_EQ(readFile(other + "/nz.dec").size(), 104);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Zapisano ustawienia w pliku: nz.dec"});

    shown = openDialog(save, closeWithEscape);
    EXPECT_EQ(shown.folder.toStdString(), other.toStdString());
    EXPECT_EQ(shown.name.toStdString(), "nz.dec");

    // The load dialog keeps its own name: "default.dec" in the program's folder, until a
    // file is chosen in it.
    shown = openDialog(load, typeNameAndAccept(other + "/nz.dec"));
    EXPECT_EQ(shown.folder.toStdString(), program.toStdString());
    EXPECT_EQ(shown.name.toStdString(), "default.dec");
    EXPECT_EQ(w.window->windowTitle(),
              "KORVAN - Program ustawienia nadajnika radiowego NZ330 - (nz.dec)");
    shown = openDialog(load, closeWithEscape);
    EXPECT_EQ(shown.folder.toStdString(), other.toStdString());
    EXPECT_EQ(shown.name.toStdString(), "nz.dec");

    ASSERT_TRUE(QDir(other).removeRecursively());
    for (QAction* action : {save, load}) {
        shown = openDialog(action, closeWithEscape);
        EXPECT_EQ(shown.folder.toStdString(), program.toStdString())
            << action->text().toStdString();
        EXPECT_EQ(shown.name.toStdString(), "nz.dec") << action->text().toStdString();
    }
}

// A folder only browsed to (no file chosen there) is not where the next dialog goes, nor one it
// looks at: should it stop answering (a network share gone), even a look would stop the window.
TEST(SettingsFileDialogStart, AFolderOnlyBrowsedToIsLeftAlone) {
    BlockedThreadWatchdog watchdog("a folder only browsed to");
    RealDialogsRig w;
    ASSERT_TRUE(QDir(w.dataDir()).mkdir("share"));
    const QString share = QDir(w.path("share")).absolutePath();
    writeFile(share + "/site.dec", QByteArray(104, '\0'));
    DialogDriver browse([share](QFileDialog* dialog) {
        typeNameAndAccept(share)(dialog); // Enter on a folder's path goes into it
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog->directory().absolutePath() == share; }, 2000));
        closeWithEscape(dialog);
    });
    parts(w.window).saveSettingsAction->trigger();
    ASSERT_TRUE(browse.shown.opened);

#ifdef Q_OS_UNIX
    FileOpenWatch watch(share);
    ASSERT_TRUE(watch.watching());
#endif
    for (QAction* action :
         {parts(w.window).saveSettingsAction, parts(w.window).loadSettingsAction}) {
        DialogDriver again(closeWithEscape);
        action->trigger();
        EXPECT_TRUE(again.shown.opened && again.shown.listed);
        EXPECT_EQ(again.shown.folder.toStdString(), QDir(w.dataDir()).absolutePath().toStdString());
    }
#ifdef Q_OS_UNIX
    EXPECT_FALSE(watch.folderOpened());
#endif
}

#ifdef Q_OS_UNIX // /proc (under wine, Z:\proc is Linux's own, whose kmsg a listing would read)
// A name kept in /proc opens the next dialog there; it lists /proc (kmsg too, which blocks
// whoever reads it) and closes, and the window still closes and writes config.dat.
TEST(SettingsFileDialogStart, ANameKeptInProcDoesNotStopTheWindow) {
    if (!QFileInfo(QStringLiteral("/proc/self")).exists())
        GTEST_SKIP() << "no /proc";
    BlockedThreadWatchdog watchdog("a name kept in /proc");
    RealDialogsRig w;
    DialogDriver failedSave(typeNameAndAccept(QStringLiteral("/proc/nz.dec")));
    parts(w.window).saveSettingsAction->trigger();
    ASSERT_TRUE(failedSave.shown.opened);
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_TRUE(w.prompts.shown[0].text.startsWith("Nie można zapisać ustawień w pliku: "))
        << w.prompts.shown[0].text.toStdString();

    DialogDriver again(closeWithEscape);
    QElapsedTimer timer;
    timer.start();
    parts(w.window).saveSettingsAction->trigger();
    EXPECT_TRUE(again.shown.opened);
    EXPECT_TRUE(again.shown.listed);
    EXPECT_EQ(again.shown.folder.toStdString(), "/proc");
    EXPECT_EQ(again.shown.name.toStdString(), "nz.dec");
    EXPECT_LT(timer.elapsed(), 5000);

    ASSERT_TRUE(w.window->close());
    EXPECT_EQ(readFile(w.path("config.dat")).size(), StateFileRecord::kSize);
}
#endif

} // namespace
} // namespace nz330
