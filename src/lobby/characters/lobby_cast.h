#pragma once

namespace vantorel {

class ReferenceHolder;

/// Builds the lobby's people and their story panels under the holder's `world` and `canvas`, and sets its `tobrin`,
/// `cast` and `toDoInfoPannel`.
void AddCast(ReferenceHolder& lobby);

}  // namespace vantorel
