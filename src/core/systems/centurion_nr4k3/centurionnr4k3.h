#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion NR4-K3 parameter set and its ".nok" file.
class CenturionNr4k3Model : public CenturionModel {
public:
    explicit CenturionNr4k3Model(UserSurface& ui);

    /// The variant: the names, hints and labels of NR4-K3, b2 bit 7 clear.
    static const CenturionVariant& variantNr4k3();

    /// The ".nok" record has no frequency: frequencyText is not used.
    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override;
};

/// The registry's factory of the Centurion NR4-K3 parameter set.
std::unique_ptr<ParameterSet> createCenturionNr4k3(UserSurface& ui);

} // namespace nz330
