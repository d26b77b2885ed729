#pragma once

#include <QString>
#include <map>

namespace nz330 {

struct SystemEntry;

/// The settings file last loaded into each system's parameter set: the records of later
/// writes name it.
class LoadedSettingsFiles {
public:
    void remember(const SystemEntry& system, const QString& path);
    /// The file last loaded for the system; empty when none.
    QString of(const SystemEntry& system) const;

private:
    std::map<QString, QString> paths_;
};

} // namespace nz330
