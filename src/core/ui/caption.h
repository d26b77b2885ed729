#pragma once

#include <QFileInfo>
#include <QString>

namespace nz330 {

/// The plain window caption.
inline const QString kWindowCaption =
    QStringLiteral("KORVAN - Program ustawienia nadajnika radiowego NZ330");

/// The caption after a settings file was saved or loaded: the file's name without directory.
inline QString captionWithFile(const QString& path) {
    return kWindowCaption + QStringLiteral(" - (") + QFileInfo(path).fileName() +
           QStringLiteral(")");
}

} // namespace nz330
