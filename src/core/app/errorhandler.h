#pragma once

#include "link/outcome.h"

#include <exception>
#include <functional>

namespace nz330 {

class UserSurface;

/// The application-wide error handler: a serial error is shown (with its detail), any other
/// error is silent; in every case the main window is enabled again.
void handleApplicationError(std::exception_ptr error, UserSurface& ui);

/// Runs an event handler so that no exception leaves it: errors go to the handler above.
/// Returns false when the handler was abandoned by an error.
bool runGuarded(UserSurface& ui, const std::function<void()>& handler);

/// Runs a procedure with the transmitter. A device lost on the way ends it as the handler
/// above ends any serial error (its message shown, the window enabled), with
/// Outcome::PortError; other errors go on to the caller.
Outcome runProcedure(UserSurface& ui, const std::function<Outcome()>& procedure);

} // namespace nz330
