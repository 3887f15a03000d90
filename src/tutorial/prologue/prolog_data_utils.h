#pragma once

namespace vantorel::PrologDataUtils {

/// Until the prologue is built, it counts as complete.
bool IsPrologComplete();

/// The total of levels won at which the tablet last opened by itself.
int GetTabletToDoLevelShowed();
void SetTabletToDoLevelShowed(int level);

}  // namespace vantorel::PrologDataUtils
