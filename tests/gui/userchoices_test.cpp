// Where the installer's own choices (series numbering, the language) are kept: nz330-user.ini
// beside the tool's other files, so that a copy that keeps its files beside itself never
// shares them with an installed copy or another portable one.
#include "guifixture.h"
#include "installerrecords.h"
#include "languagemenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(UserChoices, AreKeptInTheToolsDirectoryAndReadFromThereAtTheNextStart) {
    WindowRig w;
    const QString toolDir = w.path("copy");
    ASSERT_TRUE(QDir().mkpath(toolDir));
    const auto services = [&] {
        // No path of its own: the window keeps the choices with the tool's files.
        return MainWindowServices{w.rig.port, w.rig.clock, w.rig.codes, w.ports,
                                  w.prompts,  w.files,     toolDir};
    };

    w.window = std::make_unique<MainWindow>(services());
    ASSERT_FALSE(w.window->records().seriesNumberingAction->isChecked());
    w.window->records().seriesNumberingAction->trigger();
    parts(w.window).languageMenu->englishAction->trigger();

    const QSettings kept(QDir(toolDir).filePath("nz330-user.ini"), QSettings::IniFormat);
    EXPECT_TRUE(kept.value("history/series_numbering").toBool());
    EXPECT_EQ(kept.value("window/language").toString(), "en");

    w.window = std::make_unique<MainWindow>(services());
    EXPECT_TRUE(w.window->records().seriesNumberingAction->isChecked());
}

/// Runs a copy of nz330 (its --help, which needs no display) in dir with that configuration
/// directory; what it printed.
QString helpOfCopy(const QString& dir, const QString& configHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(environment);
    process.start(QDir(dir).filePath(QFileInfo(QStringLiteral(NZ330_WINDOW_PATH)).fileName()),
                  {QStringLiteral("--help")});
    if (!process.waitForFinished(20000))
        return QStringLiteral("(did not end)");
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

void chooseLanguageIn(const QString& dir, const QString& code) {
    ASSERT_TRUE(QDir().mkpath(dir));
    QSettings(QDir(dir).filePath("nz330-user.ini"), QSettings::IniFormat)
        .setValue("window/language", code);
}

TEST(UserChoices, ACopyBesideItselfStartsInItsOwnLanguageNotInTheUsersOne) {
    WindowRig w;
    const QString copy = w.path("copy");
    const QString configHome = w.path("config");
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NZ330_WINDOW_PATH),
                            copy + "/" + QFileInfo(QStringLiteral(NZ330_WINDOW_PATH)).fileName()));
    const QString polish = QStringLiteral("Okno programu ustawień NZ330");
    const QString english = QStringLiteral("The NZ330 setup tool's window");

    // English chosen by another copy, in the user's configuration directory: not this one's.
    chooseLanguageIn(configHome + "/nz330", "en");
    QString help = helpOfCopy(copy, configHome);
    EXPECT_TRUE(help.contains(polish)) << help.toStdString();

    // English chosen by this copy, beside it.
    chooseLanguageIn(copy, "en");
    chooseLanguageIn(configHome + "/nz330", "pl");
    help = helpOfCopy(copy, configHome);
    EXPECT_TRUE(help.contains(english)) << help.toStdString();
}

} // namespace
} // namespace nz330
