#pragma once

#include "sim/transmittermodel.h"

#include <QString>
#include <QStringList>

namespace nz330::simulator {

struct Options {
    sim::TransmitterConfig config;
    QString linkPath;
};

/// Reads the command line; on a malformed one prints the reason and exits, on --help prints
/// every option and exits.
Options parseOptions(const QStringList& arguments);

} // namespace nz330::simulator
