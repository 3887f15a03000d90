#pragma once

namespace vantorel {

/// Registers every feature's scenes and templates with the current runtime. Runs no game code.
void RegisterFeatures();

}  // namespace vantorel
