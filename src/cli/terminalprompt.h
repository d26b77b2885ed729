#pragma once

#include <QByteArray>
#include <optional>

namespace nz330::cli {

/// Asks the installer on the terminal for the manufacturer code (PIN2) of the given version,
/// without echoing what is typed. Four letters or digits; nothing when there is no terminal or
/// the installer gives up (an empty line or end of input).
std::optional<QByteArray> promptManufacturerCode(const QString& deviceVersion);

} // namespace nz330::cli
