#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion NR4-K3 parameter set: the Centurion panel with NR4-K3's hints and input
/// functions, b2 bit 7 clear, and a ".nok" file of the record alone.
class CenturionNr4k3ParameterSet : public CenturionParameterSet {
public:
    CenturionNr4k3ParameterSet();

    /// The variant: NR4-K3's field table, hints, input functions, packet bit and record.
    static const CenturionVariant& variantNr4k3();
};

/// The registry's factory of the Centurion NR4-K3 parameter set.
std::unique_ptr<ParameterSet> createCenturionNr4k3();

} // namespace nz330
