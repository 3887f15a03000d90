#pragma once

// What the layers below the live events may know of the chest challenge. The challenge itself lives in events/chest,
// and exists only where app/registry.cpp switches it on.

#include <functional>

#include "core/events/game_event.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Opens the chest challenge's popup in place of every open popup.
struct ChestChallengeOpenPopupEvent : GameEvent<> {};
/// A challenge has started, gained points, opened a chest or ended.
struct ChestChallengeChangedEvent : GameEvent<> {};

/// The running challenge, as the lobby and the lessons ask it.
class IChestChallengeService {
public:
    virtual ~IChestChallengeService() = default;

    /// A challenge runs now.
    virtual bool IsActive() const = 0;
    /// A chest's points are reached and the chest is not opened yet.
    virtual bool HasRewardToClaim() const = 0;
};

/// The challenge, or null where it is switched off.
inline IChestChallengeService* FindChestChallenge() {
    return FindGlobal<IChestChallengeService>();
}

/// Puts the challenge's collectable on a level's result screen; empty where the challenge is switched off.
struct LevelChestCollectable {
    std::function<void(Object& screen, bool won)> add;
};

}  // namespace vantorel
