#pragma once

#include <QString>

namespace nz330 {

/// Windows: hands commands to the command interpreter as the one line "cmd /c <commands>", in
/// a console window of its own shown normally (the window has no console to lend it). Whether
/// it started is told, but nobody waits for it. Elsewhere nothing is started (false).
bool startCommandInterpreter(const QString& commands);

} // namespace nz330
