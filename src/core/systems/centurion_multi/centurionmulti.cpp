#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiModel::variantMulti() {
    static const CenturionVariant variant =
        centurionVariant(CenturionKind::Multi, /*b2Bit7=*/true, &MulFileRecord::build);
    return variant;
}

CenturionMultiModel::CenturionMultiModel(UserSurface& ui) : CenturionModel(variantMulti(), ui) {}

std::unique_ptr<ParameterSet> createCenturionMulti(UserSurface& ui) {
    return std::make_unique<CenturionMultiModel>(ui);
}

} // namespace nz330
