#pragma once

#include "ui/usersurface.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace nz330::cli {

/// The terminal as the tool's user surface: every message goes to stderr on one line of its
/// own; status panels, progress and the window state are kept but not printed.
class CliSurface : public UserSurface {
public:
    /// What the manufacturer-code dialog answers (a command-line option); nothing: closed.
    std::optional<QByteArray> manufacturerCode;

    void showMessage(const QString& text) override;
    /// Printed as the tool's own line: "nz330-cli: " and the message.
    void showRefusalBeforeWrite(const QString& text) override;
    void setStatusText(StatusPanel panel, const QString& text) override;
    QString statusText(StatusPanel panel) const override;
    void setProgress(int position) override { progress_ = position; }
    int progress() const override { return progress_; }
    void setWindowEnabled(bool enabled) override { Q_UNUSED(enabled); }
    std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) override;

    /// The message as one line: line breaks with the blanks around them become one blank,
    /// leading and trailing blanks go.
    static QString oneLine(const QString& message);

private:
    std::array<QString, 4> status_{};
    int progress_ = 0;
};

} // namespace nz330::cli
