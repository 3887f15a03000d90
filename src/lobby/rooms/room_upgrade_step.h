#pragma once

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

class RoomController;
struct ObjectTemplate;

/// Something extra that a step does. It sits on the step's object, and hooks run in the order they were added.
/// None is replayed when a room is restored.
class RoomUpgradeStepHook : public Component {
public:
    virtual Task<> Execute(RoomController& room) = 0;
};

class BeforeStepStarted : public RoomUpgradeStepHook {};

class AfterStepPassed : public RoomUpgradeStepHook {
public:
    /// Whether it also runs when the room has not changed, as after a cancelled choice of style.
    bool evenIfCancelled = false;
};

/// The base of the hooks that lead the player back to the lobby. Every step ends with one.
class ReturnFromUpgrade : public AfterStepPassed {};

/// One visible change of a room. What it shows are children of its object.
class RoomUpgradeStep : public Component {
public:
    /// Shows, without animation, the room as it is before or after the change.
    virtual void RestoreState(bool isPassed) = 0;
    /// Shows what the step will remove, when that is left by an earlier step rather than there from the start.
    virtual void Init() {}
    /// Takes away what the step shows.
    virtual void Clear();

    /// Plays the change between its hooks, and gives whether the room has changed. A fault ends only the hook or the
    /// change that it happens in.
    Task<bool> DoTransitionAsync();

    // Set by the room file.
    Ref<RoomController> room;
    int stepId = 0;
    Sprite icon;

protected:
    /// A quick change waits this long, so that the camera has arrived to see it.
    static constexpr float kLeadInSeconds = 0.8f;

    virtual Task<bool> DoTransitionInternal() = 0;

    /// Makes the object that the step shows from now on, in place of any other.
    Object& Show(const ObjectTemplate& source);
    /// Starts the step's own noise, if it has one.
    void DoStepSound();

    Ref<Object> instance;

private:
    Task<> RunHook(RoomUpgradeStepHook& hook);
};

}  // namespace vantorel
