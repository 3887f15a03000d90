/*
 * Keeps the prologue's progress under separate keys of the GPrefs store and holds no state itself,
 * so a setter only changes the store and the file follows later. In a new game the steps and
 * levels read as 0 and the flag as false.
 */
#include "core/save/prolog_data_utils.h"

#include "core/save/gprefs.h"

namespace vantorel::PrologDataUtils {
namespace {

constexpr auto kStep = "PrologStep";
constexpr auto kComplete = "PrologComplete";
constexpr auto kTabletToDo = "TabletToDoShowed";

}  // namespace

int GetPrologStep() {
    return GPrefs::GetInt(kStep);
}

void SetPrologStep(int step) {
    GPrefs::SetInt(kStep, step);
}

bool IsPrologComplete() {
    return GPrefs::GetBool(kComplete);
}

void SetPrologComplete() {
    GPrefs::SetBool(kComplete, true);
}

void SetEntranceDoorOpen() {
    GPrefs::SetBool("EntranceDoor", true);
}

void SetEntranceWallDisabled() {
    GPrefs::SetBool("EntranceWall", true);
}

int GetTabletToDoLevelShowed() {
    return GPrefs::GetInt(kTabletToDo);
}

void SetTabletToDoLevelShowed(int level) {
    GPrefs::SetInt(kTabletToDo, level);
}

}  // namespace vantorel::PrologDataUtils
