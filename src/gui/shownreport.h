#pragma once

#include <QWidget>

namespace nz330 {

/// For the start-up benchmark: once the window has painted for the first time, prints
/// "shown" and the process's resident memory ("rss <kB>") on stdout and quits.
void reportWhenShown(QWidget& window);

} // namespace nz330
