#pragma once

// The steps that let the player choose a style, and those that follow such a choice.

#include <vector>

#include "lobby/rooms/room_upgrade_step.h"

namespace vantorel {

class DependedReusableObject;
class ReusableObject;

class AddSkinnableObjectToRoom : public RoomUpgradeStep {
public:
    explicit AddSkinnableObjectToRoom(Ref<ReusableObject> newState) : newState(std::move(newState)) {}
    void RestoreState(bool isPassed) override;
    void Clear() override;

    ReusableObject& Reusable() const { return newState; }

protected:
    Task<bool> DoTransitionInternal() override;

private:
    Ref<ReusableObject> newState;
};

/// The same in place of an old object, which comes back if the choice is cancelled.
class ChangeObjectStateBySkinnableObject : public AddSkinnableObjectToRoom {
public:
    ChangeObjectStateBySkinnableObject(const ObjectTemplate& oldState, Ref<ReusableObject> newState)
        : AddSkinnableObjectToRoom(std::move(newState)), oldState(oldState) {}
    void RestoreState(bool isPassed) override;

private:
    Task<bool> DoTransitionInternal() override;

    const ObjectTemplate& oldState;
};

/// Adds one object or several, each in the style that was chosen in an earlier step.
class AddDependedSkinnableObjectToRoom : public RoomUpgradeStep {
public:
    explicit AddDependedSkinnableObjectToRoom(std::vector<Ref<DependedReusableObject>> parts)
        : parts(std::move(parts)) {}
    void RestoreState(bool isPassed) override;
    void Clear() override;

private:
    Task<bool> DoTransitionInternal() override;

    std::vector<Ref<DependedReusableObject>> parts;
};

}  // namespace vantorel
