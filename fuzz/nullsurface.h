#pragma once

#include "ui/usersurface.h"

namespace nz330::fuzz {

/// Answers nothing and shows nothing; keeps the progress so that a procedure can read it back.
class NullSurface : public UserSurface {
public:
    void showMessage(const QString&) override {}
    void setStatusText(StatusPanel, const QString&) override {}
    QString statusText(StatusPanel) const override { return {}; }
    void setProgress(int p) override { progress_ = p; }
    int progress() const override { return progress_; }
    void setWindowEnabled(bool) override {}
    std::optional<QByteArray> askManufacturerCode(const QString&) override { return {}; }

private:
    int progress_ = 0;
};

} // namespace nz330::fuzz
