#pragma once

#include <QWidget>

namespace nz330 {

/// The resident memory of this process in kB: VmRSS from /proc on Linux, the working set on
/// Windows; 0 when it cannot be told.
long residentKb();

/// For the start-up benchmark: once the window has painted for the first time, prints
/// "shown" and the process's resident memory ("rss <kB>") on stdout and quits.
void reportWhenShown(QWidget& window);

} // namespace nz330
