// The three programs' command lines as a user of a Debian system meets them: --version, the
// help in the run's language, nz330 without a display or with an option it does not know, and
// the manual pages that the package installs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// exitCode stays -1 when the program did not end normally, so a crash can never pass for status 0,
// 1 or 2.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs program with args in the environment of the tests without the display variables
/// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM), with those of set added.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& args,
                             const QList<QPair<QString, QString>>& set = {}) {
    // Starts from the tests' own environment so the program still finds what it needs, then takes
    // away anything that could point it at a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The extra variables are added after the removal, so a case can put back a display or
    // platform variable on purpose.
    for (const auto& [name, value] : set)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    // On a timeout the expectation fails but the run goes on and returns whatever output has
    // arrived.
    EXPECT_TRUE(process.waitForFinished(20000)) << args.join(' ').toStdString();
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Decoded as UTF-8 because the expected texts hold Polish letters.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// name is what the version line and the manual page must carry; path is the program the build
// made.
struct Program {
    const char* name;
    const char* path;
};

// The simulator joins the list only where the build defines its path, so every loop over the list
// tests two or three programs.
const Program kPrograms[] = {
    {"nz330", NZ330_WINDOW_PATH},
    {"nz330-cli", NZ330_CLI_PATH},
#ifdef NZ330_SIM_PATH // the simulator is a Linux program
    {"nz330-sim", NZ330_SIM_PATH},
#endif
};

// Each spelling must print exactly the program's name, a space, the project version and a newline
// to stdout, with nothing on stderr, also after --lang en.
TEST(CommandLine, EveryProgramPrintsItsVersionAndEndsWithStatusZero) {
    const QString version = QStringLiteral(NZ330_PROJECT_VERSION);
    for (const Program& program : kPrograms) {
        for (const QStringList& args : {QStringList{"--version"}, QStringList{"-v"},
                                        QStringList{"--lang", "en", "--version"}}) {
            SCOPED_TRACE(std::string(program.name) + " " + args.join(' ').toStdString());
            const ProgramRun run = runWithoutDisplay(QString::fromLatin1(program.path), args);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out.toStdString(),
                      (QString::fromLatin1(program.name) + ' ' + version + '\n').toStdString());
            EXPECT_EQ(run.err.toStdString(), "");
        }
    }
}

// Each case lists texts the help must hold in the run's language: Polish without --lang, English
// with --lang en.
TEST(CommandLine, TheHelpOfTheWindowAndTheSimulatorSpeaksTheRunsLanguageOnly) {
    struct Case {
        const char* path;
        QStringList args;
        QStringList shown;
    };
    const Case cases[] = {
        {NZ330_WINDOW_PATH,
         {"--help"},
         {"Użycie: nz330 [OPCJE]", "  -h, --help ", "Wypisuje tę pomoc i kończy.",
          "  -v, --version ", "Wypisuje wersję programu i kończy.", "\nOpcje:\n"}},
        {NZ330_WINDOW_PATH,
         {"--lang", "en", "--help"},
         {"Usage: nz330 [OPTIONS]", "Prints this help and quits.",
          "Prints the program's version and quits.", "\nOptions:\n"}},
#ifdef NZ330_SIM_PATH
        {NZ330_SIM_PATH,
         {"--help"},
         {"Użycie: nz330-sim [OPCJE]", "Wypisuje tę pomoc i kończy.",
          "Wypisuje wersję programu i kończy.", "--device-version <TEKST>"}},
        {NZ330_SIM_PATH,
         {"--lang", "en", "--help"},
         {"Usage: nz330-sim [OPTIONS]", "Prints this help and quits.", "--device-version"}},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + " of " + c.path);
        const ProgramRun run = runWithoutDisplay(QString::fromLatin1(c.path), c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const QString& text : c.shown)
            EXPECT_TRUE(run.out.contains(text)) << text.toStdString() << "\n"
                                                << run.out.toStdString();
        // Qt's own descriptions, in English whatever the language.
        EXPECT_FALSE(run.out.contains(QStringLiteral("Displays"))) << run.out.toStdString();
        // Every help line must fit an 80-column terminal, counted in characters, not bytes.
        for (const QString& line : run.out.split('\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// The heading is found first; each picture option must come after it and --lang before it, so it
// stays among the ordinary options.
TEST(CommandLine, TheWindowsOptionsForPicturesStandUnderAHeadingOfTheirOwn) {
    const ProgramRun run = runWithoutDisplay(QStringLiteral(NZ330_WINDOW_PATH), {"--help"});
    // The leading newline makes the heading match only at the start of a line.
    const qsizetype heading =
        run.out.indexOf(QStringLiteral("\nObrazy dokumentacji i pomiar startu"));
    ASSERT_GE(heading, 0) << run.out.toStdString();
    for (const char* option : {"--screenshot ", "--manual-pictures ", "--screenshot-history ",
                               "--protocol-pdf ", "--report-shown", "--screenshot-manual "})
        EXPECT_GT(run.out.indexOf(QString::fromLatin1(option)), heading) << option;
    EXPECT_LT(run.out.indexOf(QStringLiteral("--lang ")), heading);
}

#ifdef Q_OS_UNIX // a display is an X or Wayland server
// With the display variables removed, every way of asking for a display must end with status 1 and
// a message of the program's own at the start of stderr.
TEST(CommandLine, TheWindowWithoutADisplaySaysSoAndEndsWithStatusOne) {
    struct Case {
        QStringList args;
        QList<QPair<QString, QString>> environment;
        const char* said;
    };
    // The cases with xcb or wayland forced check only the start of the message, whichever platform
    // is asked for by environment or by -platform.
    const Case cases[] = {
        {{}, {}, "nz330: nie ma ekranu, na którym mogłoby się otworzyć okno"},
        {{"--lang", "en"}, {}, "nz330: there is no display to open the window on"},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}}, "nz330: nie ma ekranu"},
        {{"-platform", "xcb"}, {}, "nz330: nie ma ekranu"},
        {{}, {{"QT_QPA_PLATFORM", "wayland"}}, "nz330: nie ma ekranu"},
        // A display named where no X server listens: Qt tries it and gives up.
        {{}, {{"DISPLAY", ":9173"}}, "nz330: nie można otworzyć okna na ekranie \":9173\""},
        {{"--lang", "en"},
         {{"DISPLAY", ":9173"}},
         "nz330: the window cannot open on the display \":9173\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + " " + c.said);
        const ProgramRun run =
            runWithoutDisplay(QStringLiteral(NZ330_WINDOW_PATH), c.args, c.environment);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.said))) << run.err.toStdString();
        // Qt's own advice about reinstalling and its qt.qpa log lines must not reach the user.
        EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("qt.qpa"))) << run.err.toStdString();
    }
}
#endif

// Unlike the missing display, the message need only be somewhere on stderr, and the status is 2.
TEST(CommandLine, TheWindowNamesAnOptionItDoesNotKnowAndEndsWithStatusTwo) {
    struct Case {
        QStringList args;
        QList<QPair<QString, QString>> environment;
        const char* said;
    };
    // The offscreen platform opens without any display, so these cases get past the start of Qt.
    const QList<QPair<QString, QString>> offscreen = {{"QT_QPA_PLATFORM", "offscreen"}};
    // With --version before an unknown option the run must still fail with status 2, so the whole
    // line is checked before --version acts; --bogus=1 is named without its value.
    const Case cases[] = {
        // Without a display: the command line is checked first.
        {{"--bogus"}, {}, "nz330: nieznana opcja --bogus\n"},
        {{"--lang", "en", "-x"}, {}, "nz330: unknown option -x\n"},
        {{"--version", "--bogus"}, {}, "nz330: nieznana opcja --bogus\n"},
        // With a platform that opens: checked once Qt has taken its own options.
        {{"--bogus"}, offscreen, "nz330: nieznana opcja --bogus\n"},
        {{"-platform", "offscreen", "--bogus=1"}, {}, "nz330: nieznana opcja --bogus\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun run =
            runWithoutDisplay(QStringLiteral(NZ330_WINDOW_PATH), c.args, c.environment);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << run.err.toStdString();
    }
}

#ifdef NZ330_SIM_PATH
// An empty version and one of nine characters are both refused with status 2 and the same message
// naming the allowed 1 to 8 characters.
TEST(CommandLine, TheSimulatedTransmittersVersionIsItsOwnOption) {
    for (const QStringList& args :
         {QStringList{"--device-version", ""}, QStringList{"--device-version", "123456789"}}) {
        const ProgramRun run = runWithoutDisplay(QStringLiteral(NZ330_SIM_PATH), args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.toStdString(), "nz330-sim: --device-version wymaga od 1 do 8 znaków\n");
    }
}
#endif

// The manual pages and the installation of Linux (Windows has its installer).
#ifdef Q_OS_UNIX
/// A manual page as the build made it (build/man/PAGE.1.gz), unpacked.
QByteArray manualPage(const QString& program) {
    // gzip -dc unpacks to stdout; if it fails the expectation fails and the page comes back empty.
    QProcess gzip;
    gzip.start(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), QStringLiteral(NZ330_BUILD_DIR "/man/%1.1.gz").arg(program)});
    EXPECT_TRUE(gzip.waitForFinished(10000));
    EXPECT_EQ(gzip.exitCode(), 0) << program.toStdString();
    return gzip.readAllStandardOutput();
}

/// The page as man shows it on a terminal of columns columns in a UTF-8 locale.
QString shownManualPage(const QString& program, int columns) {
    // A UTF-8 locale lets man show the page's letters and arrow; MANWIDTH fixes the width whatever
    // terminal runs the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QString::number(columns));
    environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    // Without MANPAGER and with cat as the pager, man writes the whole page to stdout instead of
    // waiting on a pager.
    environment.remove(QStringLiteral("MANPAGER"));
    environment.insert(QStringLiteral("PAGER"), QStringLiteral("cat"));
    QProcess man;
    man.setProcessEnvironment(environment);
    // -l reads the named file as a page instead of searching the installed manual.
    man.start(QStringLiteral("man"),
              {QStringLiteral("-l"), QStringLiteral(NZ330_BUILD_DIR "/man/%1.1.gz").arg(program)});
    EXPECT_TRUE(man.waitForFinished(20000));
    EXPECT_EQ(man.exitCode(), 0) << man.readAllStandardError().toStdString();
    return QString::fromUtf8(man.readAllStandardOutput());
}

// Each page must decode as UTF-8 without error and start with the coding line man-db reads to
// choose the page's encoding.
TEST(CommandLine, TheManualPagesAreUtf8AndFitAnEightyColumnTerminal) {
    // The sanitizer builds make none (their programs are not installed), nor a build without
    // help2man (CMake warns of it).
    if (!QFileInfo::exists(QStringLiteral(NZ330_BUILD_DIR "/man/nz330.1.gz")))
        GTEST_SKIP() << "this build makes no manual pages";
    for (const Program& program : kPrograms) {
        const QString name = QString::fromLatin1(program.name);
        SCOPED_TRACE(program.name);
        const QByteArray page = manualPage(name);
        ASSERT_FALSE(page.isEmpty());
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(page);
        EXPECT_FALSE(utf8.hasError());
        EXPECT_FALSE(text.contains(QStringLiteral("???")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("'\\\" -*- coding: UTF-8 -*-\n")));

        // GTEST_SKIP returns from the test, so without man neither the remaining programs nor the
        // checks of the window's page below are run.
        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            GTEST_SKIP() << "man (Debian's man-db) is not installed";
        const QString shown = shownManualPage(name, 80);
        EXPECT_TRUE(shown.contains(QStringLiteral("--help"))) << shown.toStdString();
        for (const QString& line : shown.split('\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    // The menu path with its arrow is looked for in the page's source and again as shown 200
    // columns wide, wide enough that it is not broken across lines.
    const QString window = QString::fromUtf8(manualPage(QStringLiteral("nz330")));
    EXPECT_TRUE(window.contains(QStringLiteral("\"Pomoc\" → \"Język / Language\"")));
    const QString shown = shownManualPage(QStringLiteral("nz330"), 200);
    EXPECT_TRUE(shown.contains(QStringLiteral("\"Pomoc\" → \"Język / Language\"")))
        << shown.toStdString();
}

TEST(CommandLine, TheDataInstalledWithTheProgramsHoldsTheExampleSettingsFiles) {
    // Installs only the data component into a temporary prefix, so the check does not depend on
    // the programs being installed.
    QTemporaryDir prefix;
    QProcess cmake;
    cmake.start(QStringLiteral(NZ330_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(NZ330_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix.path(), QStringLiteral("--component"),
                 QStringLiteral("data")});
    ASSERT_TRUE(cmake.waitForFinished(20000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    const QDir examples(prefix.filePath(QStringLiteral("share/doc/nz330/examples")));
    const QStringList files = QDir(QStringLiteral(NZ330_EXAMPLES)).entryList(QDir::Files);
    // An empty examples folder would make the comparison below pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    // Both lists come sorted by name, so equality means the same names and no extra file on either
    // side.
    EXPECT_EQ(examples.entryList(QDir::Files), files);
    // Each installed file must match its source byte for byte.
    for (const QString& file : files) {
        QFile installed(examples.filePath(file));
        QFile source(QDir(QStringLiteral(NZ330_EXAMPLES)).filePath(file));
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << file.toStdString();
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        EXPECT_EQ(installed.readAll(), source.readAll()) << file.toStdString();
    }
}
#endif

} // namespace
} // namespace nz330
