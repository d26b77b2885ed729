#include "clisurface.h"

#include "output.h"

#include <QRegularExpression>

namespace nz330::cli {

void CliSurface::showMessage(const QString& text) {
    printError(oneLine(shownText(text)));
}

void CliSurface::showRefusalBeforeWrite(const QString& text) {
    // What keeps a write from starting is the tool's own finding, like its other lines; the
    // messages of the transmitter and of the fields' checks stay as the window shows them.
    showMessage(QStringLiteral("nz330-cli: ") + shownText(text));
}

void CliSurface::setStatusText(StatusPanel panel, const QString& text) {
    status_[size_t(panel)] = text;
}

QString CliSurface::statusText(StatusPanel panel) const {
    return status_[size_t(panel)];
}

std::optional<QByteArray> CliSurface::askManufacturerCode(const QString& deviceVersion) {
    Q_UNUSED(deviceVersion);
    return manufacturerCode;
}

QString CliSurface::oneLine(const QString& message) {
    static const QRegularExpression lineBreaks(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
    QString line = message;
    line.replace(lineBreaks, QStringLiteral(" "));
    return line.trimmed();
}

} // namespace nz330::cli
