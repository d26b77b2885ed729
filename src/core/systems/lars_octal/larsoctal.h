#pragma once

#include "systems/common/larsmodel.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace nz330 {

class UserSurface;

/// The LARS octal parameter set: system 0..3, group A..P and a three-digit octal transmitter
/// number, with the telegram, test, power and input settings every LARS panel has. Most fields
/// show an unfilled position as 0; their text reads it (and a typed 0) as a blank.
class LarsOctalModel : public LarsModel {
    Q_DECLARE_TR_FUNCTIONS(LarsOctalModel)

public:
    /// Messages of the checks go to ui.
    explicit LarsOctalModel(UserSurface& ui);

    /// The panel's fields, check boxes and hints; the group's row is groupRow().
    static const LarsTable& fieldTable();
    static const FieldRow& groupRow();

    MaskedField groupLetter;

    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number (or the group as a letter A..P).
    Packet packetValues() const override;
};

/// The registry's factory of the LARS octal parameter set.
std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui);

} // namespace nz330
