#pragma once

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

class MaskedField;

/// Layout of a ".mul" settings file record: the 64 bytes of a ".nok" record, then the
/// frequency text of the main window. Only the first 64 bytes are read.
struct MulFileRecord {
    static constexpr int kSize = 76;
    static constexpr int kFrequency = NokFileRecord::kSize;

    /// The record of the panel and the frequency text.
    static QByteArray build(const CenturionParameterSet& model, const QString& frequencyText);
};

} // namespace nz330
