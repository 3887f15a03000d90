#pragma once

#include <string>

#include "core/hub/mono_singleton.h"
#include "core/save/date_time.h"
#include "core/tuning.h"

namespace vantorel {

/// The player's lives: the count, the refill of one life every `Tuning::SecondsForNewLife` and the unlimited-lives
/// period. Start-up makes it once the save is loaded and the starting gifts are given; the global timer ticks it.
class Lives : public MonoSingleton<Lives> {
public:
    int Count() const { return hearts; }
    /// The time until the next life, as "29:59".
    std::string HeartTimerText() const;
    /// What is left of the unlimited-lives period; zero when there is none.
    TimeSpan UnlimitedLivesLeft() const;
    bool HasUnlimitedLives() const { return UnlimitedLivesLeft() > TimeSpan::zero(); }

    /// Takes a life as a level starts, unless lives are unlimited. Publishes nothing.
    void LoseHeart();
    void HeartsGain();
    /// Fills the lives up. Publishes nothing.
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
    void StoreLives(int count);

    int hearts = 0;
    float heartTimer = Tuning::SecondsForNewLife;
};

}  // namespace vantorel
