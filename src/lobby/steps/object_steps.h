#pragma once

// The steps that change a room without asking the player anything.

#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/room_contracts.h"
#include "lobby/rooms/room_upgrade_step.h"

namespace vantorel {

class AddObjectToRoom : public RoomUpgradeStep {
public:
    explicit AddObjectToRoom(const ObjectTemplate& newState) : newState(newState) {}
    void RestoreState(bool isPassed) override;

private:
    Task<bool> DoTransitionInternal() override;

    const ObjectTemplate& newState;
};

/// The base of the steps that take something away.
class RemovalStep : public RoomUpgradeStep {
public:
    explicit RemovalStep(const ObjectTemplate& oldState) : oldState(oldState) {}
    void RestoreState(bool isPassed) override;
    void Init() override;

    /// Off when the object is left by an earlier step, whose InitStep hook then shows it.
    bool initOnStart = true;
    /// Seconds of real time before the object goes.
    float removeDelay = 0;

protected:
    /// What is seen until the object is released.
    virtual Task<> PlayRemoval() = 0;

private:
    Task<bool> DoTransitionInternal() final;

    const ObjectTemplate& oldState;
};

class RemoveObjectFromRoom : public RemovalStep {
public:
    using RemovalStep::RemovalStep;

    Transition trigger = Transition::Disappear;

private:
    Task<> PlayRemoval() override;
};

/// The head chef dusts, and after `removeDelay` the object's clouds show for `sweepDuration`.
class RemoveDustFromRoom : public RemovalStep {
public:
    using RemovalStep::RemovalStep;

    float sweepDuration = 0;
    bool immediateMovement = true;

private:
    Task<> PlayRemoval() override;
};

class RemoveCobwebsFromRoom : public RemovalStep {
public:
    explicit RemoveCobwebsFromRoom(const ObjectTemplate& cobweb) : RemovalStep(cobweb) { removeDelay = 8; }

    bool immediateMovement = true;

private:
    Task<> PlayRemoval() override;
};

class ChangeObjectState : public RoomUpgradeStep {
public:
    ChangeObjectState(const ObjectTemplate& oldState, const ObjectTemplate& newState)
        : oldState(oldState), newState(newState) {}
    void RestoreState(bool isPassed) override;

    /// The new object is already there, under the old one, as that goes.
    bool createNewStateFirst = false;

private:
    Task<bool> DoTransitionInternal() override;

    const ObjectTemplate& oldState;
    const ObjectTemplate& newState;
};

/// Shows an object at work for a while. What lasts of the step is left to its hooks.
class PlayAnimationAndRemove : public RoomUpgradeStep {
public:
    PlayAnimationAndRemove(const ObjectTemplate& animated, float seconds) : animated(animated), seconds(seconds) {}
    void RestoreState(bool) override {}

private:
    Task<bool> DoTransitionInternal() override;

    const ObjectTemplate& animated;
    float seconds;
};

/// Only waits, in real time. What is seen of the step is left to its hooks.
class DelayStep : public RoomUpgradeStep {
public:
    explicit DelayStep(float delay) : delay(delay) {}
    void RestoreState(bool) override {}

private:
    Task<bool> DoTransitionInternal() override;

    float delay;
};

}  // namespace vantorel
