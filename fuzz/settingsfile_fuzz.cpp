// Arbitrary bytes as a settings file of one system (NZ330_FUZZ_EXTENSION), read through the
// same reader the window and nz330-cli use; then the pre-write check and the encoder, as a
// write of the loaded set would run them.

#include "app/prewritecheck.h"
#include "app/settingsfileshown.h"
#include "app/verdictshown.h"
#include "link/wirecoding.h"
#include "nullsurface.h"
#include "radio/frequency.h"
#include "systems/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString filePath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("fuzz.") + QStringLiteral(NZ330_FUZZ_EXTENSION));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nz330::SystemEntry* system =
        nz330::systemForExtension(QStringLiteral(NZ330_FUZZ_EXTENSION));
    if (!system || !system->isBuilt())
        std::abort();
    {
        QFile file(filePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    nz330::fuzz::NullSurface ui;
    nz330::MaskedField frequency = nz330::frequencyField(QStringLiteral("frequency"));
    const auto parameters = system->createParameterSet();
    parameters->setVerdictHandler(nz330::verdictsShownOn(ui));
    if (loadSettingsShown(*parameters, filePath(), frequency, ui) &&
        nz330::checkBeforeWrite(frequency, parameters.get(), ui)) {
        try {
            parameters->packets();
        } catch (const nz330::ConversionError&) {
            // A field that does not read as a number abandons the write: allowed.
        }
        parameters->settingsFile().record(frequency.text());
    }
    return 0;
}
