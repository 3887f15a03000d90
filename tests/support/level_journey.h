#pragma once

#include "core/model/level_data.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "support/journey.h"

namespace vantorel {

/// The burger restaurant's levels, as they are shipped.
class LevelJourney : public Journey, public Owner {
protected:
    // Levels with the rules that they are named for.
    static constexpr int kTimedCoins = 4;
    static constexpr int kCountedDishes = 5;
    static constexpr int kLikes = 6;
    static constexpr int kDontBurn = 7;
    static constexpr int kCombos = 9;
    static constexpr int kDontLoseOrder = 10;
    static constexpr int kDontThrowAway = 13;
    /// Every booster is unlocked, and there is no secondary goal.
    static constexpr int kAllBoosters = 19;

    void Open(int number) {
        driver::OpenLevel(GetDriver(), "BurgerResturant", number);
        Play("gone LoadingScreen");
        RenewLife();
        leaves.clear();
        GetEvent<LeaveRestaurantEvent>().Subscribe(
            this, [this](const LeaveRestaurantEventArgs& args) { leaves.push_back(args.Status); });
    }

    /// Does nothing until the level is lost and the first fail panel takes taps.
    void AwaitLoss() { Play("until FirstFailBoostUi 300; wait 1"); }
    void AwaitPlay() {
        Await([] { return IMainRestaurant::instance() && Level().State() == GameplayState::BaseGameplay; });
    }
    void AwaitLobby() {
        Await([] { return !IMainRestaurant::instance(); });
        Play("wait 2");
    }

    void SitThroughAdvert() { Play("until Advert/Close 20; tap Advert/Close; wait 0.5"); }
    /// The panel first offers free gems.
    void CloseInAppPanel() {
        while (IsShown("InAppPanel") || IsShown("NewAdCanvas")) Play("wait 0.6; tap Close; wait 0.6");
    }

    static IMainRestaurant& Level() { return *IMainRestaurant::instance(); }
    static int Stock(BoostType type) { return Global<BoostsIngameData>().GetBoostAmount(type); }
    static void Give(BoostType type, int amount) { Global<BoostsIngameData>().ChangeBoostsAmount(type, amount); }

    std::vector<LevelCompletionStatus> leaves;
};

}  // namespace vantorel
