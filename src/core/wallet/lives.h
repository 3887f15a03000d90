#pragma once

#include <string>

#include "core/hub/mono_singleton.h"
#include "core/save/date_time.h"
#include "core/tuning.h"

namespace vantorel {

/// The player's lives: the count, the refill of one life every `Tuning::SecondsForNewLife` and the unlimited-lives
/// period. It alone reads and writes the stored count, and every change that it makes is published as a
/// `HeartsUpdatedEvent`. Start-up makes it once the save is loaded; the global timer ticks it.
class Lives : public MonoSingleton<Lives> {
public:
    int Count() const { return hearts; }
    /// The time until the next life, as "29:59".
    std::string HeartTimerText() const;
    /// What is left of the unlimited-lives period; zero when there is none.
    TimeSpan UnlimitedLivesLeft() const;
    bool HasUnlimitedLives() const { return UnlimitedLivesLeft() > TimeSpan::zero(); }

    /// Takes a life as a level starts, unless lives are unlimited; false when none was taken.
    bool LoseHeart();
    /// One more life, as a won level gives it: the wait for the next one starts again.
    void HeartsGain();
    /// One more life, up to the most, keeping the time already waited for the next one.
    void AddLife();
    /// Fills the lives up.
    void RefillDefaultHearts();
    /// Fills the lives up and adds to the unlimited-lives period.
    void AddFreeUnlimitedLives(int minutes);
    /// Recomputes the lives from the save store and the time that has passed.
    void RefreshHeart();
    void PublishHearts() const;
    /// One second of the refill, run by the global timer after its event.
    void TickLives();

private:
    void DoOnAwake() override;
    void OnFocus(bool hasFocus) override;

    void CreditElapsedLives();
    /// Stores the count without publishing it: the operation that calls it publishes once it is done.
    void StoreLives(int count);
    void FillUp();

    int hearts = 0;
    float heartTimer = Tuning::SecondsForNewLife;
};

}  // namespace vantorel
