#pragma once

#include <QString>
#include <functional>

namespace nz330 {

/// Whether a file can be created in the directory (tried with a temporary file, so that
/// access lists and read-only mounts count as they would for a real write).
bool canWriteIn(const QString& directory);

/// The per-user directory of the tool's files: "nz330" in the user's configuration
/// directory (~/.config/nz330 on Linux, %LOCALAPPDATA%\nz330 on Windows, where Qt's
/// generic configuration location is the local application data folder).
QString perUserDirectory();

/// Whether the executable in exeDir is an installed copy, told by a file that only installing
/// puts there (NZ330_INSTALLED_MARKER, relative to exeDir):
/// - Linux (the package, or `cmake --install` into any prefix): the desktop entry in the
///   prefix's share/applications beside the programs' bin, where neither a build tree nor a
///   copy unpacked by hand has one;
/// - Windows: the installer's uninstall.exe beside the programs, which the portable zip does
///   not hold (the build defines the marker as "uninstall.exe").
bool isInstalledCopy(const QString& exeDir);
/// That file, relative to the programs' directory.
QString installedMarker();

/// Where the tool keeps the files it writes and reads back (config.dat, the "default"
/// settings files, nz330-ports.txt, the installer's own choices nz330-user.ini, the history,
/// the traffic journals) and where its file
/// dialogs start. An installed copy always uses the per-user directory, created when needed,
/// even when its executable's directory can be written (as root). Any other copy uses the
/// executable's directory when the tool can write there, otherwise the per-user directory.
/// Moving to the per-user directory copies those files that the executable's directory holds
/// and the per-user one does not yet, so no state left beside the executable is lost. When
/// a copy that is not installed can write in neither, the executable's directory is kept.
QString toolDirectory(const QString& exeDir, const QString& perUserDir,
                      const std::function<bool(const QString&)>& canWrite = canWriteIn);

/// The running executable's directory, also before the application object exists (the window
/// reads the installer's language before it starts Qt's window system).
QString executableDirectory();

/// toolDirectory() of the running executable and the current user, or the folder given to
/// useToolDirectory().
QString toolDirectory();

/// Makes toolDirectory() answer directory in this process from now on, whatever the executable
/// and the user (the tests keep everything the tool writes in a temporary folder of their own);
/// an empty directory restores the choice above.
void useToolDirectory(const QString& directory);

/// Where the tool's settings file nz330.ini is read from: beside the executable when it is
/// there (a copy set up by hand, or an installed one with a file put there by the
/// administrator), otherwise in toolDirectory(), so that the user of an installed copy can
/// make one in the per-user directory.
QString settingsFilePath(const QString& exeDir, const QString& toolDir);

} // namespace nz330
