#pragma once

#include "ui/usersurface.h"

namespace nz330 {

/// A surface that shows nothing and answers nothing: for a parameter set made only to read
/// what its panel holds (its texts, its defaults), whose checks have nothing to say.
class SilentSurface : public UserSurface {
public:
    void showMessage(const QString&) override {}
    void setStatusText(StatusPanel, const QString&) override {}
    QString statusText(StatusPanel) const override { return {}; }
    void setProgress(int) override {}
    int progress() const override { return 0; }
    void setWindowEnabled(bool) override {}
    std::optional<QByteArray> askManufacturerCode(const QString&) override { return std::nullopt; }
};

} // namespace nz330
