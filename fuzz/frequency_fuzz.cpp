// Arbitrary text in a frequency field: the range check, and the computations for every text
// the check lets through.

#include "link/wirecoding.h"
#include "radio/frequency.h"
#include "radio/frequencypackets.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    nz330::MaskedField field = nz330::frequencyField(QStringLiteral("frequency"));
    field.setDisplayText(text);
    for (const QString& candidate : {text, field.text()}) {
        const bool programmable = nz330::isProgrammableFrequency(candidate);
        const bool passes = !nz330::checkFrequency(candidate).has_value();
        // Whatever the check lets through must be computable, and nothing else may be.
        if (passes != programmable)
            std::abort();
        try {
            nz330::frequencyPacket(candidate, QStringLiteral("S1"), 0);
            nz330::frequencyPacket(candidate, QStringLiteral("K"), 3);
            if (!programmable)
                std::abort();
        } catch (const nz330::ConversionError&) {
            if (programmable)
                std::abort();
        }
    }
    return 0;
}
