#pragma once

#include "app/language.h"

#include <QString>
#include <optional>

namespace nz330 {

/// The installer's own choices that last between runs (series numbering), in a small
/// per-user settings file of the tool; never in config.dat, whose record stays as it is.
class UserPreferences {
public:
    /// "nz330-user.ini" in the per-user configuration directory of nz330.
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
