#pragma once

#include <string>

#include "core/hub/mono_singleton.h"
#include "core/save/counters.h"
#include "core/save/date_time.h"
#include "core/tuning.h"
#include "engine/base/signal.h"

namespace vantorel {

/// The player's wallet and lives, and the source of GlobalTimerUpdatedEvent. Start-up makes it once the save is
/// loaded; its first making ever gives the starting lives, coins and gems.
class Hearts : public MonoSingleton<Hearts> {
public:
    /// Whether the save store is still that of a player who has never got as far as the starting gifts.
    static bool IsFirstRun();

    // The amounts of AppModel::Stats. A setter stores at least 0 and then publishes the matching signal.
    int TotalCoin() const;
    int TotalGems() const;
    int TotalStar() const;
    void SetTotalCoin(int coins);
    void SetTotalGems(int gems);
    void SetTotalStar(int stars);
    /// Adds the coins and the purchased bonus on them.
    void AddCoins(int coins);
    // A negative amount is spent.
    void AddGems(int gems) { SetTotalGems(AddSaturated(TotalGems(), gems)); }
    void AddStars(int stars) { SetTotalStar(AddSaturated(TotalStar(), stars)); }
    /// In percent. It belongs to the device, not to the save.
    float ExtraCoinsBonus() const;
    void SetExtraCoinsBonus(float percent);

    int Lives() const { return hearts; }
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
    void FireUpdateHeatEvent() const;

    Signal<> coinUpdateEvent;
    Signal<> gemUpdateEvent;
    Signal<> starUpdateEvent;
    /// True until the head chef has greeted the player in this run.
    bool openTheGameAfterSomeTime = true;

private:
    void DoOnAwake() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    void GrantFirstRun();
    void TickLives();
    void CreditElapsedLives();
    void StoreLives(int count);

    int hearts = 0;
    float heartTimer = Tuning::SecondsForNewLife;
    /// Frame time summed towards the next one-second tick.
    float globalTimer = 0;
};

}  // namespace vantorel
