#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "driver/journey/moves.h"
#include "platform/local_advertising.h"
#include "platform/local_store.h"
#include "platform/platform.h"
#include "platform/sharing.h"
#include "support/level_journey.h"
#include "support/simulated.h"

namespace vantorel {

/// A player with a store and adverts around them.
class MoneyJourney : public LevelJourney {
protected:
    MoneyJourney() {
        Set("NoAdsShown", "1");
        QuietLiveEvents();
    }

    /// In a quiet lobby before that level of the burger restaurant.
    void Arrive(int level = kTimedCoins) {
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", level);
        driver::PlayJourney(GetDriver(), 0);
    }
    /// Waits until each of them can be tapped, and taps it.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Play(fmt::format("until {0}; tap {0}; wait 0.5", name));
    }
    void Tap(std::string_view name) { Tap({name}); }

    static int Gems() { return Global<Wallet>().TotalGems(); }
    static void SetLives(int lives) {
        GPrefs::SetInt(SaveKeys::ConstantHearts, lives);
        GPrefs::SetString("HeartDateTime", GeneralText(Now()));
        Global<Lives>().RefreshHeart();
    }

    static platform::LocalStore& Store() { return platform::Simulated<platform::LocalStore, platform::Store>(); }
    static platform::LocalSharing& Sharing() {
        return platform::Simulated<platform::LocalSharing, platform::Sharing>();
    }
    /// Taps each of them, the last of which opens the store's sheet, and answers that as a failing store would:
    /// the sheet offers a player no such answer.
    void TapAndAnswer(std::initializer_list<std::string_view> names, platform::SheetAnswer answer) {
        Store().sheet.scripted = answer;
        Tap(names);
        Play("wait 0.5");
        Store().sheet.scripted.reset();
    }
};

}  // namespace vantorel
