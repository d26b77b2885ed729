// Reading the key of serial devices through the registry calls (the Windows build; under wine
// too), against a key of the test's own under the current user.
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "app/portdiscovery.h"
#include "app/portregistry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <windows.h>

namespace nz330 {
namespace {

/// A key under HKEY_CURRENT_USER\Software, removed again at the end.
class TestKey {
public:
    TestKey()
        : path_(QStringLiteral("Software\\nz330-test-%1").arg(QCoreApplication::applicationPid())) {
        RegCreateKeyExW(HKEY_CURRENT_USER, path_.toStdWString().c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    }
    ~TestKey() { remove(); }
    QString path() const { return path_; }
    bool isOpen() const { return key_ != nullptr; }
    void putString(const QString& name, const QString& data) {
        const std::wstring n = name.toStdWString();
        const std::wstring d = data.toStdWString();
        RegSetValueExW(key_, n.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(d.c_str()),
                       DWORD((d.size() + 1) * sizeof(wchar_t)));
    }
    void putNumber(const QString& name, DWORD value) {
        const std::wstring n = name.toStdWString();
        RegSetValueExW(key_, n.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value);
    }
    void remove() {
        if (!key_)
            return;
        RegCloseKey(key_);
        key_ = nullptr;
        RegDeleteKeyW(HKEY_CURRENT_USER, path_.toStdWString().c_str());
    }

private:
    QString path_;
    HKEY key_ = nullptr;
};

TEST(PortRegistry, ReadsEveryStringInTheRegistrysOrderAndNothingWithoutTheKey) {
    TestKey key;
    ASSERT_TRUE(key.isOpen());
    // A key without values: an empty list, not a missing key.
    EXPECT_EQ(registryStringData(RegistryRoot::CurrentUser, key.path()), QStringList());

    // Value names as the serial drivers give them, with backslashes. Windows lists values in
    // the order they were made, wine by name: these names sort in the order they are made.
    key.putString("\\Device\\Serial0", "COM3");
    key.putString("\\Device\\Serial1", "LPT1");
    key.putNumber("\\Device\\Serial2", 2);
    key.putString("\\Device\\Serial3", "xCOM12");
    key.putString("\\Device\\Serial4", "COM3");
    key.putString("\\Device\\Serial5", "COM1");
    const auto data = registryStringData(RegistryRoot::CurrentUser, key.path());
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (QStringList{"COM3", "LPT1", "xCOM12", "COM3", "COM1"}));
    EXPECT_EQ(comNamesFromRegistryData(*data), (QStringList{"COM3", "xCOM12", "COM3", "COM1"}));

    key.remove();
    EXPECT_FALSE(registryStringData(RegistryRoot::CurrentUser, key.path()));
}

TEST(PortRegistry, TheKeyOfSerialDevicesIsReadNeverCreated) {
    EXPECT_EQ(kSerialDevicesKey, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
    const QString missing =
        QStringLiteral("Software\\nz330-never-made-%1").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(registryStringData(RegistryRoot::CurrentUser, missing));
    EXPECT_FALSE(registryStringData(RegistryRoot::CurrentUser, missing));
}

} // namespace
} // namespace nz330

#endif // Q_OS_WIN
