#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion MULTI parameter set and its ".mul" file: the NR4-K3 set
/// with other labels and hints, and b2 bit 7 set.
class CenturionMultiModel : public CenturionModel {
public:
    explicit CenturionMultiModel(UserSurface& ui);

    /// The variant: the names, hints and labels of MULTI, b2 bit 7 set.
    static const CenturionVariant& variantMulti();

    QByteArray record(const QString& frequencyText) const override;
    /// Loads the panel only; the working frequency keeps its value.
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override;
};

/// The registry's factory of the Centurion MULTI parameter set.
std::unique_ptr<ParameterSet> createCenturionMulti(UserSurface& ui);

} // namespace nz330
