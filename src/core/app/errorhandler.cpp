/*
 * Routes exceptions from event handlers and transmitter procedures to one place.
 * handleApplicationError rethrows the stored exception to tell SerialError from anything else,
 * shows only the serial kind, and always enables the window again. runGuarded and runProcedure
 * wrap callables and pass what they catch to it.
 */
#include "app/errorhandler.h"

#include "link/serialport.h"
#include "ui/usersurface.h"

#include <cstdio>

namespace nz330 {

void handleApplicationError(std::exception_ptr error, UserSurface& ui) {
    try {
        // Rethrowing is how an exception_ptr's type is tested; SerialError is tried before
        // std::exception.
        std::rethrow_exception(error);
    } catch (const SerialError& serial) {
        if (serial.detail().isEmpty())
            ui.showMessage(serial.message());
        else
            ui.showMessageWithDetail(serial.message(), serial.detail());
    } catch (const std::exception& other) {
        // Conversion and file errors abandon the operation without a message; a debug build
        // says on stderr what was swallowed.
#ifndef QT_NO_DEBUG
        std::fprintf(stderr, "nz330: operation abandoned: %s\n", other.what());
#else
        Q_UNUSED(other);
#endif
    } catch (...) {
#ifndef QT_NO_DEBUG
        std::fprintf(stderr, "nz330: operation abandoned by an unknown error\n");
#endif
    }
    // Reached after every catch branch, so the window is enabled again whatever was thrown.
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

Outcome runProcedure(UserSurface& ui, const std::function<Outcome()>& procedure) {
    try {
        return procedure();
    } catch (const DeviceLostError&) {
        handleApplicationError(std::current_exception(), ui);
        return Outcome::PortError;
    }
}

} // namespace nz330
