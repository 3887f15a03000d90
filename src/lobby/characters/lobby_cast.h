#pragma once

namespace vantorel {

class ReferenceHolder;

/// Builds the lobby's people and their story panels under the holder's `world` and `canvas`, and sets its `tobrin`,
/// `cast` and `toDoInfoPanel`.
void AddCast(ReferenceHolder& lobby);

}  // namespace vantorel
