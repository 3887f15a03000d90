/*
 * A tap first shakes the picture and then offers the item to the level, with the refusal sound if
 * nothing comes of it. `DeliverIt` takes the object off its spot, flies it to the target and
 * destroys it on arrival.
 */
#include "stations/common/deliverable.h"

#include "core/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

/// World units a second.
constexpr float kFlightSpeed = 20;
/// In front of the order bubbles.
constexpr int kFlightOrder = 1000;

}  // namespace

void Deliverable::Awake() {
    traits.appear.Play(Picture());
}

void Deliverable::SingleClick() {
    InputDetection::SingleClick();
    if (!TryDeliver()) PlayRefusal();
}

// The flight check comes first, so an item already on its way is not offered to the level a second
// time.
bool Deliverable::TryDeliver() {
    return !IsInFlight() && Level().DeliverItem(*this, itemType);
}

void Deliverable::DeliverIt(Vec2 target, std::function<void()> arrived) {
    TakeOff(CookedState::delivering);
    SoundManager::PlaySFXSound("PlaceItem");
    Object& object = GetObject();
    object.SetSorting(layer::kUI, kFlightOrder);
    // Longer flights take longer, at the same average speed: 10 units away gives 10 / 20 = 0.5
    // seconds.
    const float seconds = glm::distance(object.WorldPosition(), target) / kFlightSpeed;
    TweenScale(object, traits.scaleRatio, seconds);
    TweenWorldPosition(object, target, seconds, Ease::OutCirc).OnComplete([this, arrived = std::move(arrived)] {
        // Tidy up first: whatever the customer's side does, the spot comes back.
        LeaveSpot();
        GetObject().Destroy();
        if (arrived) arrived();
    });
    if (traits.freesSpotAtTakeOff) LeaveSpot();
}

void Deliverable::LeaveSpot() {
    spots->ReleasePoint(*this);
}

}  // namespace vantorel
