/*
 * Keeps the lives, the wallet and the one-second tick in one kept object. Wallet amounts live in
 * the shared player stats, while the life count is held in memory and written to the save store
 * through StoreLives. The running refill is described twice: by a stored start time, which
 * survives a closed game, and by a countdown in memory, which TickLives lowers each tick.
 * RefreshHeart brings the two together on waking and whenever focus returns.
 */
#include "core/wallet/hearts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/tuning.h"
#include "core/wallet/play_time.h"
#include "engine/runtime/time.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

/// When the life that is coming back began to do so.
constexpr auto kRefillStartKey = "HeartDateTime";
constexpr auto kFirstRunGrantedKey = "firstTimeingameforhearts";
constexpr auto kExtraCoinsBonusSetting = "extra_coins_bonus";

constexpr int kStartingCoins = 500;
constexpr int kStartingGems = 5;

PlayerStats& Stats() {
    return Global<AppModel>().Stats;
}

void StartRefillAt(DateTime time) {
    GPrefs::SetDateTime(kRefillStartKey, time);
}

}  // namespace

bool Hearts::IsFirstRun() {
    // A damaged mark is still a mark: the grant would replace the wallet.
    return GPrefs::GetString(kFirstRunGrantedKey, "0") == "0";
}

// The grant comes before the refresh, because RefreshHeart reads the stored count that the grant
// writes.
void Hearts::DoOnAwake() {
    if (IsFirstRun()) GrantFirstRun();
    RefreshHeart();
    GetObject().Add<PlayTime>();
}

void Hearts::GrantFirstRun() {
    StoreLives(Tuning::MaxHearts);
    GPrefs::SetInt(kFirstRunGrantedKey, 1);
    SetTotalCoin(kStartingCoins);
    SetTotalStar(0);
    SetTotalGems(kStartingGems);
    GPrefs::SetDateTime(SaveKeys::FirstOpen_Time, Now());
}

void Hearts::Update() {
    if (globalTimer < 1) {
        globalTimer += Time::RealDelta();
        return;
    }
    globalTimer = 0;
    GetEvent<GlobalTimerUpdatedEvent>().InvokeForGlobal();
    TickLives();
}

void Hearts::OnFocus(bool hasFocus) {
    if (hasFocus) {
        RefreshHeart();
    } else {
        GPrefs::SetDateTime(SaveKeys::LastGamePausedTime, Now());
    }
}

void Hearts::OnQuit() {
    DataUtils::SetLastIngameActivity(Now());
}

int Hearts::TotalCoin() const {
    return Stats().Coins.Value();
}

int Hearts::TotalGems() const {
    return Stats().Gems.Value();
}

int Hearts::TotalStar() const {
    return Stats().Stars.Value();
}

// Stored before the signal, so that a handler which reads the total gets the new amount.
void Hearts::SetTotalCoin(int coins) {
    Stats().Coins.Set(coins);
    coinUpdateEvent.Publish();
}

void Hearts::SetTotalGems(int gems) {
    Stats().Gems.Set(gems);
    gemUpdateEvent.Publish();
}

void Hearts::SetTotalStar(int stars) {
    Stats().Stars.Set(stars);
    starUpdateEvent.Publish();
}

// The bonus is cut to whole coins: 15 coins at 10 percent make 16.5, so 16 are added. The sum is
// formed and clamped as a double, so a large gain stops at kMost instead of overflowing int.
void Hearts::AddCoins(int coins) {
    const float amount = static_cast<float>(coins);
    const double gain = std::trunc(amount + amount * ExtraCoinsBonus() / 100);
    SetTotalCoin(static_cast<int>(std::clamp<double>(TotalCoin() + gain, 0, PlayerStatHolder::kMost)));
}

float Hearts::ExtraCoinsBonus() const {
    const float percent = Global<platform::StoredSettings>().GetFloat(kExtraCoinsBonusSetting);
    // A damaged value must not empty the wallet.
    return std::isfinite(percent) && percent > 0 ? percent : 0;
}

void Hearts::SetExtraCoinsBonus(float percent) {
    Global<platform::StoredSettings>().SetFloat(kExtraCoinsBonusSetting, percent);
}

std::string Hearts::HeartTimerText() const {
    const long seconds = std::lround(heartTimer);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

TimeSpan Hearts::UnlimitedLivesLeft() const {
    return GPrefs::TimeUntil(SaveKeys::freeUnlimitedLifeStartTime);
}

void Hearts::LoseHeart() {
    // Only a loss from full lives starts the wait. Below that a refill is already running, and a
    // new start would throw away the time already waited.
    if (hearts >= Tuning::MaxHearts) StartRefillAt(Now());
    if (HasUnlimitedLives()) {
        // The count in memory follows at the next refresh.
        GPrefs::SetInt(SaveKeys::ConstantHearts, Tuning::MaxHearts);
    } else {
        StoreLives(std::max(hearts - 1, 0));
    }
}

// With full lives this only writes the count again and resets the countdown. Otherwise the next
// life is timed from now, which matches the countdown that TickLives has just reset.
void Hearts::HeartsGain() {
    if (hearts >= Tuning::MaxHearts) return StoreLives(hearts);
    StoreLives(hearts + 1);
    StartRefillAt(Now());
    FireUpdateHeatEvent();
}

void Hearts::RefillDefaultHearts() {
    StoreLives(Tuning::MaxHearts);
    // With full lives nothing is coming back, so no start may remain for a later refresh to count
    // from.
    GPrefs::DeleteKey(kRefillStartKey);
}

void Hearts::AddFreeUnlimitedLives(int minutes) {
    // A running period is extended, not replaced: with 10 minutes left, adding 30 puts the end 40
    // minutes from now. The key holds this end.
    const DateTime end = Now() + UnlimitedLivesLeft() + std::chrono::minutes(minutes);
    GPrefs::SetDateTime(SaveKeys::freeUnlimitedLifeStartTime, end);
    RefillDefaultHearts();
    FireUpdateHeatEvent();
}

// A negative stored count is read as 0. The countdown is first set to a full interval, which
// CreditElapsedLives then shortens if a refill is under way.
void Hearts::RefreshHeart() {
    hearts = std::max(DataUtils::GetHeartsCount(), 0);
    heartTimer = Tuning::SecondsForNewLife;
    if (hearts < Tuning::MaxHearts) CreditElapsedLives();
    FireUpdateHeatEvent();
}

void Hearts::FireUpdateHeatEvent() const {
    GetEvent<HeartsUpdatedEvent>().InvokeForGlobal(hearts);
}

void Hearts::TickLives() {
    if (hearts >= Tuning::MaxHearts) return;
    heartTimer -= 1;
    if (heartTimer <= 0) {
        heartTimer = Tuning::SecondsForNewLife;
        HeartsGain();
    }
    FireUpdateHeatEvent();
}

// Pays out the intervals that passed since the stored start. After 2.25 intervals two lives are
// added, the start moves to a quarter interval before now and the countdown shows the remaining
// three quarters.
void Hearts::CreditElapsedLives() {
    constexpr std::chrono::seconds kInterval(Tuning::SecondsForNewLife);
    const DateTime now = Now();
    // A start in the future means that the clock was set back; the interval then begins anew.
    const TimeSpan elapsed = now - std::min(GPrefs::GetDateTime(kRefillStartKey, now), now);
    const auto earned = elapsed / kInterval;
    // Tested before the quotient is narrowed to int, so a very long absence fills the lives up and
    // the cast below only sees a number smaller than MaxHearts.
    if (hearts + earned >= Tuning::MaxHearts) return RefillDefaultHearts();

    StoreLives(hearts + static_cast<int>(earned));
    // The start moves on with the lives credited, or the next refresh would credit them again.
    StartRefillAt(now - elapsed % kInterval);
    heartTimer = static_cast<float>(TotalSeconds(kInterval - elapsed % kInterval));
}

// Keeps the count in memory and in the save store equal. Publishing is left to the callers.
void Hearts::StoreLives(int count) {
    hearts = count;
    GPrefs::SetInt(SaveKeys::ConstantHearts, count);
    if (hearts >= Tuning::MaxHearts) heartTimer = Tuning::SecondsForNewLife;
}

}  // namespace vantorel
