#pragma once

#include <QIcon>

namespace nz330 {

/// The tool's icon, the same picture as the installed nz330.svg, painted at the sizes a
/// taskbar and a window manager ask for (the program needs no SVG support for it).
QIcon applicationIcon();

} // namespace nz330
