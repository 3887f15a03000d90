#pragma once

namespace vantorel::LevelPresence {

/// Whether a level runs, for the layers below the level that must not interrupt one. The level keeps it.
bool IsLevelRunning();
void SetLevelRunning(bool running);

}  // namespace vantorel::LevelPresence
