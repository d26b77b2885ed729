/*
 * Picks the directory where the tool keeps the files it writes, and keeps a process-wide override
 * of that choice in a function-local static. The no-argument toolDirectory() returns the override
 * when one is set. Otherwise it feeds executableDirectory() and perUserDirectory() into the
 * three-argument form. That form decides using the installed marker and a write probe, and copies
 * the tool's files across when it settles on the per-user directory. settingsFilePath prefers an
 * nz330.ini beside the executable over the one in the tool's directory.
 */
#include "app/tooldirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <iterator>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#ifndef NZ330_INSTALLED_MARKER
// Relative to the programs' directory; the build sets it from the installation directories
// (on Windows the installer's "uninstall.exe").
#define NZ330_INSTALLED_MARKER "../share/applications/nz330.desktop"
#endif

namespace nz330 {

namespace {

/// The files the tool writes into its directory.
const QStringList kToolFiles = {QStringLiteral("config.dat"), QStringLiteral("nz330-ports.txt"),
                                QStringLiteral("nz330-user.ini"), QStringLiteral("default.*")};

// A function-local static is built on first use and shared by toolDirectory() and
// useToolDirectory(); an empty string means no override is in force.
QString& chosenToolDirectory() {
    static QString directory;
    return directory;
}

void copyMissingFiles(const QDir& from, const QDir& to) {
    // The names are QDir name filters, so "default.*" matches every default settings file; only
    // readable regular files are listed.
    const QFileInfoList files = from.entryInfoList(kToolFiles, QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files) {
        const QString target = to.filePath(file.fileName());
        // A copy of a read-only installed file is still the user's to rewrite.
        if (!QFile::exists(target) && QFile::copy(file.absoluteFilePath(), target))
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
}

} // namespace

bool canWriteIn(const QString& directory) {
    if (!QFileInfo(directory).isDir())
        return false;
    // QTemporaryFile replaces XXXXXX with a unique suffix and removes the file when probe is
    // destroyed, so the test leaves nothing behind.
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".nz330-write-test-XXXXXX")));
    return probe.open();
}

QString perUserDirectory() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("nz330"));
}

QString installedMarker() {
    return QStringLiteral(NZ330_INSTALLED_MARKER);
}

bool isInstalledCopy(const QString& exeDir) {
    // The marker is resolved against exeDir: "/usr/bin" with "../share/applications/nz330.desktop"
    // checks /usr/share/applications/nz330.desktop, and only a regular file counts.
    return QFileInfo(QDir(exeDir).filePath(installedMarker())).isFile();
}

QString toolDirectory(const QString& exeDir, const QString& perUserDir,
                      const std::function<bool(const QString&)>& canWrite) {
    const bool installed = isInstalledCopy(exeDir);
    // A copy that is not installed and can write beside itself stays there, and nothing is copied.
    if (!installed && canWrite(exeDir))
        return exeDir;
    // mkpath runs before the probe because canWriteIn refuses a directory that does not exist yet.
    if (perUserDir.isEmpty() || !QDir().mkpath(perUserDir) || !canWrite(perUserDir))
        // Nothing of an installed copy's belongs beside its programs, even when it fails.
        return installed && !perUserDir.isEmpty() ? perUserDir : exeDir;
    // Copying happens only on this path, once the per-user directory is known to be writable.
    copyMissingFiles(QDir(exeDir), QDir(perUserDir));
    return perUserDir;
}

QString executableDirectory() {
    // applicationDirPath needs the application object, so before it exists the operating system is
    // asked directly.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    // The longest path Windows has, whole: never shortened, whatever its letters.
    wchar_t path[32768];
    // A null module handle names the running executable; length counts the characters written,
    // without the terminator.
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length))))
        .absolutePath();
#else
    // /proc/self/exe links to the running executable; section(..., 0, -2) drops the file name, so
    // "/opt/nz330/bin/nz330" gives "/opt/nz330/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
#endif
}

QString toolDirectory() {
    if (const QString& chosen = chosenToolDirectory(); !chosen.isEmpty())
        return chosen;
    // Without an override the choice is recomputed on each call, and missing files may be copied
    // again.
    return toolDirectory(executableDirectory(), perUserDirectory());
}

void useToolDirectory(const QString& directory) {
    chosenToolDirectory() = directory;
}

QString settingsFilePath(const QString& exeDir, const QString& toolDir) {
    const QString name = QStringLiteral("nz330.ini");
    const QString besideExecutable = QDir(exeDir).filePath(name);
    if (QFileInfo::exists(besideExecutable))
        return besideExecutable;
    // This path is returned whether or not the file exists there.
    return QDir(toolDir).filePath(name);
}

} // namespace nz330
