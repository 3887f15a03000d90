#pragma once

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "stations/common/dustbin.h"
#include "stations/common/feedback.h"

namespace vantorel {

class IMainRestaurant;

enum class CookedState { raw, cooked, overCooked, trashed, delivering };

/// Gives an object its picture and a box of `tapSize`, in the object's own units, that catches taps.
void MakeTappable(Object& object, Sprite sprite, Vec2 tapSize);
/// The child that `MakeTappable` made. What is added to it wobbles along.
Object& PictureOf(const Object& tappable);

/// The base of everything that can be tapped in a kitchen. Its object, shaped by `MakeTappable`, stands still and
/// catches the taps; the picture below it does the wobbling.
class InputDetection : public Component, public PointerHandler {
public:
    /// What a tap does; the base shakes the picture. The tutorial calls it in the player's stead.
    virtual void SingleClick();
    /// What a double tap does; the base squashes the picture.
    virtual void DoubleClick();

    /// On its way to a customer or to the dustbin, when it takes no taps.
    bool IsInFlight() const { return cookedType == CookedState::trashed || cookedType == CookedState::delivering; }

    CookedState cookedType = CookedState::raw;

protected:
    IMainRestaurant& Level() const;
    Object& Picture() const { return PictureOf(GetObject()); }
    void ShowPicture(Sprite sprite) const;
    /// Lifts the object off its spot for good. Taps go through it from now on.
    void TakeOff(CookedState flight);
    /// Takes off, and ends in the dustbin. Whether the level hears of it is the caller's business.
    void FlyToDustbin(bool smokes, std::string_view sound = kThrowSound);

    /// When set, a tap waits a moment for a second one before it acts.
    bool canDoDoubleClick = false;

private:
    void OnPointerDown(const PointerEvent&) override;
    void DropPendingTap(bool paused);

    Task<> pendingTap;
};

/// Recognises a second tap on a dish that nobody wanted at the first.
class DoubleTapHandler {
public:
    /// True for the second tap within the window.
    bool Tap();
    /// Whether a refused tap is still waiting for its second.
    bool IsPending() const;

private:
    double windowEnd = 0;
};

}  // namespace vantorel
