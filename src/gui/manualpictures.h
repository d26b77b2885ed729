#pragma once

#include <QString>

namespace nz330 {

class MainWindow;

/// The manual's pictures, taken from the running window into folder: the window with each
/// selectable system's panel, the manufacturer-code dialog and, when the port list offers
/// writePort (a simulated transmitter), a write in progress and its closing message; when it
/// offers silentPort (one that does not answer), the message of that write; then the history
/// window with their records. Runs its own waits; false when a picture was not saved.
bool takeManualPictures(MainWindow& window, const QString& folder, const QString& writePort,
                        const QString& silentPort = {});

/// A picture of the manual's window (in the run's language) on its contents page.
bool saveManualPicture(const QString& file);

} // namespace nz330
