#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "level/customers/waiter_model.h"

namespace vantorel {

class CharacterView;
class CharacterViewController;
struct CharacterMovePath;

/// One of the level's cast: a figure that makes one visit after another, each with a new model.
class Waiter : public Owner {
public:
    explicit Waiter(CharacterView& view);

    Signal<> OnBecameVisible;
    /// These two pass on the events of whichever visit is going on.
    Signal<WaiterState> OnStateChanged;
    Signal<> OnItemDelivered;

    /// Starts walking in.
    void BeginVisit(std::unique_ptr<WaiterModel> visit, int spot, const CharacterMovePath& path);

    CharacterType Type() const { return type; }
    WaiterState State() const { return model ? model->State() : WaiterState::Spawned; }
    bool IsFree() const { return State() == WaiterState::Spawned || State() == WaiterState::Exited; }
    bool HoldsSpot() const {
        return State() == WaiterState::WalkingToWaitPoint || State() == WaiterState::WaitingOrder;
    }
    /// Of the present or last visit, as is the next.
    WaiterModel& Model() const { return *model; }
    int WaitPositionIndex() const { return waitPositionIndex; }
    CharacterView& View() const;

private:
    Ref<CharacterViewController> controller;
    CharacterType type;
    std::unique_ptr<WaiterModel> model;
    /// A queue calls the next customer, possibly this one, while the last visit is still announcing its end.
    std::unique_ptr<WaiterModel> previousModel;
    int waitPositionIndex = 0;
};

}  // namespace vantorel
