#pragma once

#include "systems/common/larsmodel.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <memory>

namespace nz330 {

class UserSurface;

/// The LARS decimal parameter set: system 1..7 and a four-digit transmitter number 0..8191,
/// with the telegram, test, power and input settings every LARS panel has.
class LarsDecimalModel : public LarsModel {
    Q_DECLARE_TR_FUNCTIONS(LarsDecimalModel)

public:
    /// Messages of the checks go to ui.
    explicit LarsDecimalModel(UserSurface& ui);

    /// The panel's fields, check boxes and hints.
    static const LarsTable& fieldTable();

    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override;

    /// The plain values b0..b9 of the parameter packet, every field read as the encoder reads
    /// it (fieldValue).
    Packet packetValues() const override;
    /// The identity word of system number and transmitter number (b8 high, b9 low).
    static std::uint16_t identityWord(int system, int transmitter);
};

/// The registry's factory of the LARS decimal parameter set.
std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui);

} // namespace nz330
