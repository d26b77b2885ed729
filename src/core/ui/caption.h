#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace nz330 {

/// The plain window caption, as the code knows it (Polish); windowCaption() is the one shown.
inline const char* const kWindowCaptionText =
    QT_TRANSLATE_NOOP("nz330::ui", "KORVAN - Program ustawienia nadajnika radiowego NZ330");
inline const QString kWindowCaption = QString::fromUtf8(kWindowCaptionText);

/// The plain window caption in the language of the run. The window shows a caption that
/// starts with kWindowCaption with this in its place.
inline QString windowCaption() {
    return QCoreApplication::translate("nz330::ui", kWindowCaptionText);
}

/// The caption after a settings file was saved or loaded: the file's name without directory.
inline QString captionWithFile(const QString& path) {
    return kWindowCaption + QStringLiteral(" - (") + QFileInfo(path).fileName() +
           QStringLiteral(")");
}

} // namespace nz330
