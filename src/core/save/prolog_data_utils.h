#pragma once

/// The prologue's part of the save store.
namespace vantorel::PrologDataUtils {

/// The step that is running, or that comes next.
int GetPrologStep();
void SetPrologStep(int step);

bool IsPrologComplete();
void SetPrologComplete();

/// The chainsaw has done its work.
void SetEntranceDoorOpen();
void SetEntranceWallDisabled();

/// The total of levels won at which the tablet last opened by itself.
int GetTabletToDoLevelShowed();
void SetTabletToDoLevelShowed(int level);

}  // namespace vantorel::PrologDataUtils
