#pragma once

#include "core/prelude.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace vantorel::ui {

/// The trait of a control that spends coins, gems, stars or money, or opens a screen that does (`ui::Spends` gives
/// it): it acts only on a deliberate tap. A finger that was busy in the kitchen keeps tapping for a moment after a
/// screen comes up, and none of those taps may buy anything.
class SpendingGuard : public Component {
public:
    /// How long a control stands before it takes a tap, and how long a finger must rest for a tap not to continue a
    /// burst.
    static constexpr double kSettleSeconds = 0.5;

    /// A tap that began once the control had stood for a while, and that did not follow another press anywhere too
    /// closely.
    bool IsDeliberate(const PointerEvent& tap) const;
    /// The earliest real time at which a finger going down on it now would be deliberate.
    double TakesTapsFrom() const;
    /// Its screen has just finished coming up: it waits again from now.
    void StandsFromNow();

private:
    void OnEnable() override { StandsFromNow(); }

    double standsSince = 0;
};

}  // namespace vantorel::ui
