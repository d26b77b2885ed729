#include "app/portregistry.h"

#ifdef Q_OS_WIN

#include <algorithm>
#include <vector>

#include <windows.h>

namespace nz330 {

namespace {

/// Closes the key when it goes out of scope.
struct OpenKey {
    HKEY key = nullptr;
    ~OpenKey() {
        if (key)
            RegCloseKey(key);
    }
};

HKEY rootKey(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

/// The text of REG_SZ data of `bytes` bytes: up to its terminating zero, which may be missing.
QString stringData(const std::vector<BYTE>& data, DWORD bytes) {
    const auto* chars = reinterpret_cast<const wchar_t*>(data.data());
    qsizetype length = qsizetype(bytes / sizeof(wchar_t));
    for (qsizetype i = 0; i < length; ++i)
        if (chars[i] == L'\0') {
            length = i;
            break;
        }
    return QString::fromWCharArray(chars, length);
}

} // namespace

std::optional<QStringList> registryStringData(RegistryRoot root, const QString& key) {
    OpenKey open;
    const std::wstring path = key.toStdWString();
    if (RegOpenKeyExW(rootKey(root), path.c_str(), 0, KEY_READ, &open.key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (RegQueryInfoKeyW(open.key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return QStringList();
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(longestData + sizeof(wchar_t));
    QStringList texts;
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = DWORD(name.size());
        DWORD type = 0;
        DWORD bytes = DWORD(data.size());
        const LONG result = RegEnumValueW(open.key, index, name.data(), &nameLength, nullptr, &type,
                                          data.data(), &bytes);
        if (result == ERROR_MORE_DATA) {
            // A value grew since the key was measured: measure again and read it once more.
            name.resize(std::max<size_t>(name.size() * 2, 256));
            data.resize(std::max<size_t>(data.size() * 2, bytes + sizeof(wchar_t)));
            --index;
            continue;
        }
        if (result != ERROR_SUCCESS) // ERROR_NO_MORE_ITEMS: every value read
            break;
        if (type == REG_SZ)
            texts << stringData(data, bytes);
    }
    return texts;
}

std::optional<QStringList> serialDevicesRegistryData() {
    return registryStringData(RegistryRoot::LocalMachine, kSerialDevicesKey);
}

} // namespace nz330

#endif // Q_OS_WIN
