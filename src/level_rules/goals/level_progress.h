#pragma once

#include "core/prelude.h"
#include "engine/base/observable.h"

namespace vantorel {

/// A counter that exists twice: the true count, and what the HUD shows once each gain has flown to it.
struct ValueHolder {
    Observable<int> InternalValue;
    Observable<int> UiValue;

    void IncrementInternal(int valueToAdd) { InternalValue.Set(InternalValue.Value() + valueToAdd); }
    void IncrementUi(int valueToAdd) { UiValue.Set(UiValue.Value() + valueToAdd); }
    void AddToAllCounters(int valueToAdd) {
        IncrementInternal(valueToAdd);
        IncrementUi(valueToAdd);
    }
};

/// What the player has achieved in one level.
struct LevelProgress {
    ValueHolder Coins;
    ValueHolder Dishes;
    ValueHolder Likes;
    /// How often the combo chain reached its second and its third step.
    int Combo2X = 0;
    int Combo3X = 0;
    /// Orders fulfilled.
    int WaitersServed = 0;
};

}  // namespace vantorel
