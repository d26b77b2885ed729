#include "app/commandinterpreter.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <string>
#include <windows.h>
#endif

namespace nz330 {

bool startCommandInterpreter(const QString& commands) {
#ifdef Q_OS_WIN
    // Not QProcess::startDetached: from a program without a console it starts a console program
    // with no window at all.
    // The system's own interpreter: a search for "cmd" would look first beside the program,
    // where a copy unpacked into a download folder may find anything.
    wchar_t systemFolder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(systemFolder, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return false;
    const std::wstring interpreter = std::wstring(systemFolder, length) + L"\\cmd.exe";
    std::wstring line = (QStringLiteral("cmd /c ") + commands).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
#else
    Q_UNUSED(commands);
    return false;
#endif
}

} // namespace nz330
