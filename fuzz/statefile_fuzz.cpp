// Arbitrary bytes as config.dat, read as the window reads it at start: the port buttons and the
// four channel frequencies applied; then written back as the window writes it on close and read
// again, which must give what the fields and buttons hold.

#include "app/statefile.h"
#include "nullsurface.h"
#include "radio/channelfrequencies.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString filePath(const char* name) {
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = filePath("config.dat");
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const std::optional<nz330::ProgramState> stored = nz330::readStateFile(input);
    if (stored.has_value() != (size >= std::size_t(nz330::StateFileRecord::kSize)))
        std::abort();
    if (!stored)
        return 0;

    nz330::ProgramState shown;
    shown.ports = nz330::portButtonsAfterApplying(stored->ports);
    if (std::count(shown.ports.begin(), shown.ports.end(), true) > 1)
        std::abort(); // the buttons are one group: at most one is checked
    nz330::ChannelFrequencies channels;
    const auto fields = channels.fields();
    for (std::size_t i = 0; i < 4; ++i) {
        fields[i]->setText(stored->frequencies[i]);
        shown.frequencies[i] = fields[i]->text();
    }

    // Written back over a copy of the input (a longer file keeps its tail) and read again.
    const QString output = filePath("config-saved.dat");
    QFile::remove(output);
    if (!QFile::copy(input, output))
        std::abort();
    nz330::fuzz::NullSurface ui;
    if (!nz330::writeStateFile(output, shown, ui))
        std::abort();
    const std::optional<nz330::ProgramState> reread = nz330::readStateFile(output);
    if (!reread || !(*reread == shown))
        std::abort();
    QFile saved(output);
    if (!saved.open(QIODevice::ReadOnly) || saved.size() != qint64(size))
        std::abort();
    return 0;
}
