#pragma once

#include "app/tool.h"
#include "link/link.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace nz330::cli {

/// What the command-line tool needs of one monitoring system's settings files.
struct SettingsSystem {
    /// File name extension without the dot ("dec").
    QString extension;
    /// The system selector item (ComboBox1) a write of such a file selects.
    int systemIndex;
    /// Reads the file into the tool's panel of this system and Fx (Odczyt_...); false when the
    /// file cannot be opened.
    bool (*load)(const QString& path, Tool& tool);
    /// The parameter packet(s) the system's encoder sends, in wire form, in order.
    std::vector<Packet> (*parameterPackets)(Tool& tool);
    /// The panel as the installer sees it, one "<label> <value>" line per field.
    QStringList (*panelLines)(const Tool& tool);
};

/// Every system the tool reads files of, by extension.
const std::vector<SettingsSystem>& settingsSystems();

/// Loads the settings file into tool by its extension. On failure (unknown type, missing or
/// unreadable file) the reason is on stderr and the result is nullptr.
const SettingsSystem* loadSettingsFile(const QString& path, Tool& tool);

// The systems' entries, each in its own file.
bool loadLarsDecimal(const QString& path, Tool& tool);
std::vector<Packet> larsDecimalPackets(Tool& tool);
QStringList larsDecimalPanel(const Tool& tool);

} // namespace nz330::cli
