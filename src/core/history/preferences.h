#pragma once

#include "app/language.h"

#include <QString>
#include <optional>

namespace nz330 {

/// The installer's own choices that last between runs (series numbering, the language), in a
/// small settings file of the tool; never in config.dat, whose record stays as it is.
class UserPreferences {
public:
    static inline const QString kFileName = QStringLiteral("nz330-user.ini");

    /// The file in the directory of the tool's files (toolDirectory): beside a copy that keeps
    /// its files beside itself, in the per-user directory for an installed copy. A copy never
    /// reads another copy's choices.
    static QString pathIn(const QString& toolDir);
    /// pathIn() of the running executable's tool directory.
    static QString defaultPath();

    explicit UserPreferences(QString path) : path_(std::move(path)) {}
    QString path() const { return path_; }

    /// Off until the installer turns it on.
    bool seriesNumbering() const;
    void setSeriesNumbering(bool on);

    /// The transmitter number series numbering moved a system's field to after its last
    /// programmed write ("0002"), kept for the next run; empty when none is kept.
    QString nextTransmitterNumber(const QString& system) const;
    /// Keeps the number for the system; an empty number forgets it.
    void setNextTransmitterNumber(const QString& system, const QString& number);
    /// Forgets the numbers of every system (a new series begins).
    void forgetNextTransmitterNumbers();

    /// The language the window speaks from its next start; nothing until the installer
    /// chooses one ("Pomoc" → "Język / Language").
    std::optional<Language> language() const;
    void setLanguage(Language language);

private:
    QString path_;
};

} // namespace nz330
