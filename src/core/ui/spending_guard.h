#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace vantorel::ui {

/// On the root of a screen that comes up by itself while the player's finger is busy elsewhere, as the screens of a
/// level's end do: the controls that spend on it, and on whatever it opens inside itself, wake only once the player
/// has left the screen untouched for a moment (`SpendingGuard`).
class OpensByItself : public Component {};

/// The trait of a control that spends coins, gems, stars or money, or opens a screen that does (`ui::Spends` gives
/// it): it acts only on a deliberate tap. A finger that was busy in the kitchen keeps tapping for a moment after a
/// screen comes up, and none of those taps may buy anything.
///
/// On a screen that the player opened, a tap is deliberate once the control has stood for a moment and the finger
/// has rested a moment before it. On a screen that opened by itself, a player who cooks at a steady pace goes on
/// tapping through it for as long as they have not looked at it, so the control stays asleep, dimmed, until the whole
/// screen has gone untouched for a quiet while after it came up; every press anywhere starts that while again. It then
/// brightens, and takes taps from then on.
class SpendingGuard : public Component {
public:
    /// How long a control stands before it takes a tap, and how long a finger must rest for a tap not to continue a
    /// burst.
    static constexpr double kSettleSeconds = 0.5;
    /// On a screen that opened by itself, how long nothing may be pressed before its controls that spend wake.
    static constexpr double kQuietSeconds = 1.5;
    /// The opacity of a control that is still asleep, as faint as a greyed one.
    static constexpr float kAsleepOpacity = 0.55f;

    /// A tap that it acts on.
    bool IsDeliberate(const PointerEvent& tap) const;
    /// The earliest real time at which a finger going down on it now would be deliberate.
    double TakesTapsFrom() const;
    /// Its screen has just finished coming up: it waits again from now.
    void StandsFromNow();
    /// Whether it waits for a quiet while, being on a screen that opened by itself.
    bool WaitsForQuiet() const { return waitsForQuiet; }
    /// On a screen that opened by itself, whether it has woken.
    bool IsAwake() const { return wokeAt.has_value(); }

private:
    void OnEnable() override;
    void Update() override;
    void Heard(const PointerEvent& press);
    void Wake(double at);

    double standsSince = 0;
    bool waitsForQuiet = false;
    /// While it sleeps: since when nothing has been pressed, or since it came up, whichever is later.
    double quietSince = 0;
    std::optional<double> wokeAt;
};

}  // namespace vantorel::ui
