/*
 * Builds a .mul record: the .nok panel bytes from NokFileRecord::put, then up to 9 bytes of
 * frequency text at offset 64.
 */
#include "systems/centurion_multi/mulfile.h"

#include "fields/maskedfield.h"

namespace nz330 {

QByteArray MulFileRecord::build(const CenturionParameterSet& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    NokFileRecord::put(record, model);
    record.putString(kFrequency, 9, frequencyText);
    return record.bytes();
}

} // namespace nz330
