/*
 * Builds the NR4-K3 variant once and gives it to the shared Centurion parameter set.
 */
#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

const CenturionVariant& CenturionNr4k3ParameterSet::variantNr4k3() {
    // Built on the first call and kept for the program's life, since the base class stores only a
    // reference to it.
    static const CenturionVariant variant =
        centurionVariant(CenturionKind::Nr4k3, /*b2Bit7=*/false,
                         [](const CenturionParameterSet& model, const QString&) {
                             // The frequency text is ignored because the .nok record holds no
                             // frequency.
                             return NokFileRecord::build(model);
                         });
    return variant;
}

CenturionNr4k3ParameterSet::CenturionNr4k3ParameterSet() : CenturionParameterSet(variantNr4k3()) {}

std::unique_ptr<ParameterSet> createCenturionNr4k3() {
    return std::make_unique<CenturionNr4k3ParameterSet>();
}

} // namespace nz330
