#pragma once

#include <QString>

namespace nz330 {

class MainWindow;

/// The manual's pictures, taken from the running window into folder: the window with each
/// selectable system's panel, the manufacturer-code dialog and, when the port list offers
/// writePort (a simulated transmitter), a write in progress, its closing message and the history
/// window with its record. Runs its own waits; false when a picture was not saved.
bool takeManualPictures(MainWindow& window, const QString& folder, const QString& writePort);

/// A picture of the manual's window (in the run's language) on its contents page.
bool saveManualPicture(const QString& file);

} // namespace nz330
