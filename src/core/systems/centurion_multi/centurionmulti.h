#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion MULTI parameter set: the Centurion panel with MULTI's hints and input
/// functions, b2 bit 7 set, and a ".mul" file that keeps the frequency behind the record.
class CenturionMultiParameterSet : public CenturionParameterSet {
public:
    CenturionMultiParameterSet();

    /// The variant: MULTI's field table, hints, input functions, packet bit and record.
    static const CenturionVariant& variantMulti();
};

/// The registry's factory of the Centurion MULTI parameter set.
std::unique_ptr<ParameterSet> createCenturionMulti();

} // namespace nz330
