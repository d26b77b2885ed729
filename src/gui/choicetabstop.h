#pragma once

class QButtonGroup;

namespace nz330 {

/// Makes the checked button the group's only Tab stop (the first one while none is checked),
/// and keeps it so as the choice changes, by the installer or by a loaded file. Tab then
/// reaches a choice the way it is set, and the arrow keys move within the group; a Space
/// after Tab cannot change the value unseen. The other buttons can still be clicked.
void keepTabStopOnCheckedButton(QButtonGroup* group);

} // namespace nz330
