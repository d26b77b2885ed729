#include "app/errorhandler.h"

#include "link/serialport.h"
#include "ui/usersurface.h"

namespace nz330 {

void handleApplicationError(std::exception_ptr error, UserSurface& ui) {
    try {
        std::rethrow_exception(error);
    } catch (const SerialError& serial) {
        if (serial.detail().isEmpty())
            ui.showMessage(serial.message());
        else
            ui.showMessageWithDetail(serial.message(), serial.detail());
    } catch (...) {
        // Conversion and file errors abandon the operation without a message.
    }
    ui.setWindowEnabled(true);
}

bool runGuarded(UserSurface& ui, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        handleApplicationError(std::current_exception(), ui);
        return false;
    }
}

} // namespace nz330
