#pragma once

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

} // namespace nz330
