/*
 * Finds what a press at a screen position touches and which object should hear of it. HitTest
 * walks the draw order from front to back to pick a collider; PressReceiver and DragReceiver then
 * climb from its object to one with a fitting handler. FindTapPoint goes the other way, trying
 * positions until one leads to the wanted receiver. Nothing is cached, so an answer holds only for
 * the scene as it stands.
 */
#include "engine/input/hit_test.h"

#include <ranges>

#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Where a tap is tried along each axis of a collider, the middle first.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f};

// One enabled group that does not block, on the object or anywhere above it, is enough; a group
// further down cannot turn blocking back on.
bool IsClippedOrIgnored(const Object& object, Vec2 world) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->Get<InputGroup>();
        if (group && group->IsEnabled() && !group->blocksPointer) return true;
    }
    return !ClipRect::Shows(object, world);
}

bool IsInteractable(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->Get<InputGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

Collider* ColliderAt(const Object& object, Vec2 world) {
    for (Collider* collider : FindAllOn<Collider>(object)) {
        if (!collider->IsActiveAndEnabled() || !collider->Contains(world)) continue;
        // These checks depend on the object and the position alone, so once they fail, no other
        // collider of the same object could pass.
        return object.IsBeingDestroyed() || IsClippedOrIgnored(object, world) ? nullptr : collider;
    }
    return nullptr;
}

std::optional<Vec2> Probe(const Object& area, const Rect& localBounds, const Object& receiver) {
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // The first try is the middle, the next is 0.35 of the width at half the height. A
            // covered area costs 49 full hit tests before the search gives up.
            const Vec2 screen = Camera::Main().WorldToScreen(area.ToWorld(localBounds.At({x, y})));
            Collider* hit = HitTest(screen);
            // Compares receivers, not colliders, so a hit on another part of the same control
            // counts too.
            if (hit && PressReceiver(hit->GetObject()) == &receiver) return screen;
        }
    }
    return std::nullopt;
}

}  // namespace

Collider* HitTest(Vec2 screen) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(screen)) return nullptr;  // On a black bar, or outside the window.
    const Vec2 world = Camera::Main().ScreenToWorld(screen);
    Collider* frontOfWorld = nullptr;
    for (const Object* object : Global<SceneTree>().DrawOrder() | std::views::reverse) {
        Collider* collider = ColliderAt(*object, world);
        if (!collider) continue;
        if (IsUi(*object)) return collider;
        // Only remembered, since something under a Canvas may still follow further back in the
        // draw order and would win.
        if (!frontOfWorld) frontOfWorld = collider;
    }
    return frontOfWorld;
}

bool IsOverUi(Vec2 screen) {
    const Collider* hit = HitTest(screen);
    return hit && IsUi(hit->GetObject());
}

bool IsUi(const Object& object) {
    return FindInParents<Canvas>(object) != nullptr;
}

Object* PressReceiver(Object& hit) {
    // The check starts at the object that was hit, so a group between it and the receiver counts
    // too. The press is then dropped, not passed to a handler higher up.
    if (!IsInteractable(hit)) return nullptr;
    Object* object = &hit;
    while (object && !object->Get<PointerHandler>()) object = object->Parent();
    return object;
}

Object* DragReceiver(Object& hit) {
    if (!IsInteractable(hit)) return nullptr;
    for (Object* object = &hit; object; object = object->Parent()) {
        for (const PointerHandler* handler : FindAllOn<PointerHandler>(*object)) {
            // Goes on climbing past handlers that take no drags, so a drag and a press on the same
            // spot can have different receivers.
            if (handler->TakesDrags()) return object;
        }
    }
    return nullptr;
}

std::optional<Vec2> FindTapPoint(const Object& object) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    const std::vector<Collider*> colliders = FindAll<Collider>(&object);
    for (const Collider* collider : colliders) {
        const Object* receiver = PressReceiver(collider->GetObject());
        // A collider without a receiver is a mere blocker, and a tap on it would reach nobody.
        if (!receiver || !collider->IsEnabled()) continue;
        if (const auto point = Probe(collider->GetObject(), collider->LocalBounds(), *receiver)) return point;
    }
    // Only an object for which no collider was found falls back on the control above it, such as a
    // label on a button. The probes then cover the object's own rectangle, so the tap lands on the
    // label and not just somewhere on the button.
    const Collider* control = colliders.empty() ? FindInParents<Collider>(object) : nullptr;
    const Object* receiver = control ? PressReceiver(control->GetObject()) : nullptr;
    return receiver ? Probe(object, object.LocalRect(), *receiver) : std::nullopt;
}

}  // namespace engine
