/*
 * Defines the Centurion MULTI parameter set: the shared Centurion panel built from a MULTI variant
 * with b2 bit 7 set and the .mul record builder, together with its registry factory.
 */
#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiParameterSet::variantMulti() {
    // This static is built on the first call, and every set refers to the same variant.
    static const CenturionVariant variant =
        centurionVariant(CenturionKind::Multi, /*b2Bit7=*/true, &MulFileRecord::build);
    return variant;
}

CenturionMultiParameterSet::CenturionMultiParameterSet() : CenturionParameterSet(variantMulti()) {}

std::unique_ptr<ParameterSet> createCenturionMulti() {
    return std::make_unique<CenturionMultiParameterSet>();
}

} // namespace nz330
