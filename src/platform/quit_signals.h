#pragma once

namespace platform {

/// From now on SIGINT, SIGTERM and SIGHUP ask for an orderly quit instead of ending the process.
void CatchQuitSignals();
bool IsQuitSignalled();

}  // namespace platform
