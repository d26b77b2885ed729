#include "systems/centurion_multi/mulfile.h"

#include "fields/maskedfield.h"

namespace nz330 {

QByteArray MulFileRecord::build(const CenturionModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    NokFileRecord::put(record, model);
    record.putString(kFrequency, 9, frequencyText);
    return record.bytes();
}

bool writeMulFile(const QString& path, const CenturionModel& model, const MaskedField& frequency,
                  UserSurface& ui) {
    return saveCenturionFile(path, MulFileRecord::build(model, frequency.text()), ui);
}

bool readMulFile(const QString& path, CenturionModel& model, UserSurface& ui) {
    return loadCenturionFile(path, model, ui);
}

} // namespace nz330
