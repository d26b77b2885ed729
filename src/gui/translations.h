#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace nz330 {

/// Where Qt's own Polish translations are looked for: Qt's translations directory (Debian's
/// qt6-translations-l10n), then "translations" beside the executable (a copied installation).
QStringList qtTranslationDirs(const QString& exeDir);

/// The translator that makes Qt's own dialogs and standard buttons Polish.
struct PolishQtTexts {
    QTranslator* translator = nullptr;
    /// The qtbase_pl file loaded; empty when the tool's own texts stand in for it.
    QString file;
};

/// Installs Qt's Polish translations (qtbase_pl) from the first of dirs that has them. Without
/// them the tool's own Polish texts for the file dialogs and standard buttons stand in, so an
/// installer never meets "Save As" or "Cancel". The translator belongs to app.
PolishQtTexts installPolishQtTexts(QCoreApplication& app, const QStringList& dirs);

} // namespace nz330
