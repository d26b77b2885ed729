#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace nz330 {

/// The access codes the session opening presents, as the tool's settings hold them.
struct AccessCodes {
    QByteArray operatorS = "QEH3";
    QByteArray operatorK = "ZUP8";
    /// Series S manufacturer code (PIN2); unset means the installer is asked for it.
    std::optional<QByteArray> manufacturerS;
};

/// Where the session opening gets its access codes; read afresh at every opening.
class AccessCodeSource {
public:
    virtual ~AccessCodeSource() = default;
    virtual AccessCodes accessCodes() const = 0;
};

/// The tool's own settings file ("nz330.ini"): the access codes and the map
/// from COM numbers to device paths. Read afresh on every call; never written by the tool.
///
///   [access]
///   operator_s=QEH3
///   operator_k=ZUP8
///   manufacturer_s=
///   [ports]
///   COM7=/tmp/nz330-sim
class SettingsFile : public AccessCodeSource {
public:
    explicit SettingsFile(QString path);
    /// The settings file of this run: "nz330.ini" in the directory of the running executable
    /// unless the program chose another one with useDefaultPath().
    static QString defaultPath();
    /// Makes path the settings file of this run (the programs call it once, at start).
    static void useDefaultPath(const QString& path);

    QString path() const { return path_; }
    AccessCodes accessCodes() const override;
    /// COM number -> device path, as mapped in the file.
    QMap<int, QString> portMap() const;

private:
    QString path_;
};

} // namespace nz330
