/*
 * Reports the prologue as complete without asking the save, and keeps the tablet's level under one
 * GPrefs key.
 */
#include "tutorial/prologue/prolog_data_utils.h"

#include "core/save/gprefs.h"

namespace vantorel::PrologDataUtils {

bool IsPrologComplete() {
    return true;
}

int GetTabletToDoLevelShowed() {
    return GPrefs::GetInt("TabletToDoShowed");
}

void SetTabletToDoLevelShowed(int level) {
    GPrefs::SetInt("TabletToDoShowed", level);
}

}  // namespace vantorel::PrologDataUtils
