#pragma once

#include "core/events/game_event.h"
#include "engine/input/pointer.h"
#include "engine/tasks/task.h"
#include "lobby/rooms/styles/skinnable_object.h"

namespace vantorel {

class RoomController;

/// The object of a style-choice step. Once it is in the room, a tap on it offers to restyle it.
class ReusableObject : public SkinnableObject, public PointerHandler {
public:
    ReusableObject(Variants variants, Ref<RoomController> room, int stepId)
        : SkinnableObject(std::move(variants)), room(std::move(room)), stepId(stepId) {}

    int StoredSkin() const;
    /// Lets the player choose, starting from `firstIndex`. A chosen style is saved and stays in view; after a cancel
    /// nothing is in view. Gives whether one was chosen.
    Task<bool> Choose(int firstIndex);
    /// The whole restyle, from moving the camera in to bringing the top menu back.
    Task<> ApplyChange();

    void OnPointerDown(const PointerEvent& event) override { pressPosition = event.screen; }
    void OnPointerClick(const PointerEvent& event) override;

    /// For the objects that follow its style: a restyle has begun, and has ended with this style, new or not.
    Signal<> OnSkinChoosing;
    Signal<int> OnSkinSelected;

private:
    Ref<RoomController> room;
    int stepId;
    Vec2 pressPosition{0, 0};
};

/// With the object that was tapped and the place in the world.
struct OnReusableObjectClickEvent : GameEvent<Ref<ReusableObject>, Vec2> {};

/// An object that has no choice of its own, and matches the style of another.
class DependedReusableObject : public SkinnableObject {
public:
    DependedReusableObject(Variants variants, Ref<ReusableObject> reusableParent)
        : SkinnableObject(std::move(variants)), reusableParent(std::move(reusableParent)) {}

    /// Shows the matching style, and follows every restyle from now on. Call it once.
    Object& Init();

private:
    Ref<ReusableObject> reusableParent;
};

}  // namespace vantorel
