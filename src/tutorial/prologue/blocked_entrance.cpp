/*
 * Builds the blocked way in from the prologue's room objects and plays the cutting of the tree.
 * Awake puts up wall, door and tree under this object; CutTree saws for 2.7 seconds, then lets go
 * of saw and tree and puts logs in their place, which Scatter sends apart.
 */
#include "tutorial/prologue/blocked_entrance.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/objects/transition_animation.h"

namespace vantorel {
namespace {

constexpr int kCuts = 3;
constexpr float kCutSeconds = 0.9f;
constexpr float kCutDegrees = -24;
/// Where the blade meets the trunk.
constexpr Vec2 kCutPoint{-7.3f, -5.2f};

constexpr float kFallSeconds = 0.7f;
/// From the trunk to where each log comes to rest, clear of the door and the chef.
constexpr Vec2 kLogFalls[] = {{-1.1f, -0.3f}, {-1.3f, -0.6f}, {0.7f, -1.1f}, {0.8f, -0.9f}, {1.1f, -0.5f}};
constexpr float kLogDegrees[] = {14, -10, 20, -8, 30};

void Scatter(const Object& logs) {
    for (size_t index = 0; Object * log : logs.Children()) {
        const Vec2 rest = log->Position() + kLogFalls[index % std::size(kLogFalls)];
        TweenPositionX(*log, rest.x, kFallSeconds, Ease::OutQuad);
        // X and y have tweens of their own so that a log bounces as it lands while it slides
        // evenly sideways.
        TweenPositionY(*log, rest.y, kFallSeconds, Ease::OutBounce);
        // The index moves on only here, after the offset above has used it, so both tables are
        // read at the same place. A sixth log would start again at the first entry.
        TweenRotation(*log, kLogDegrees[index++ % std::size(kLogDegrees)], kFallSeconds);
    }
}

}  // namespace

void BlockedEntrance::Awake() {
    Place("wall");
    Place("door");
    tree = Place("fallen_tree");
}

Object& BlockedEntrance::Place(std::string_view name) {
    return RoomObjects::Of("prologue").Get(name).Instantiate(GetObject());
}

Routine BlockedEntrance::CutTree() {
    Ref<Object> chainsaw = Place("chainsaw");
    SoundManager::PlaySFXSound("Chainsaw");
    ShakePosition(chainsaw, kCuts * kCutSeconds, 0.05f, 30);
    // One loop is half a cut, there or back: six loops of 0.45 seconds fill the same 2.7 seconds
    // as the three waits below.
    TweenRotation(chainsaw->Child(0), kCutDegrees, kCutSeconds / 2, Ease::InOutSine)
        .SetLoops(2 * kCuts, LoopType::Yoyo);
    for (int cut = 0; cut < kCuts; ++cut) {
        PlayRoomEffect(GetObject(), "Sawdust", kCutPoint);
        ShakePosition(tree, kCutSeconds, 0.06f, 24);
        co_await Seconds(kCutSeconds);
    }
    Release(chainsaw);
    Release(tree);
    SoundManager::PlaySFXSound("Timber");
    PlayRoomEffect(GetObject(), "FallingLeaves", kCutPoint);
    Scatter(Place("logs"));
}

}  // namespace vantorel
