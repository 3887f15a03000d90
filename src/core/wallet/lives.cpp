/*
 * Keeps the life count and its timed refill, in memory and in the save store. A stored start time
 * lets CreditElapsedLives pay for time spent away, while TickLives runs the visible countdown
 * during play. StoreLives and FillUp change state silently, and the public operations built on
 * them publish the result.
 */
#include "core/wallet/lives.h"
#include "core/save/save_keys.h"
#include "core/tuning.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/events/core_events.h"
#include "core/save/gprefs.h"

namespace vantorel {
namespace {

/// When the life that is coming back began to do so.
constexpr auto kRefillStartKey = "HeartDateTime";

void StartRefillAt(DateTime time) {
    GPrefs::SetDateTime(kRefillStartKey, time);
}

}  // namespace

void Lives::DoOnAwake() {
    RefreshHeart();
}

void Lives::OnFocus(bool hasFocus) {
    if (hasFocus) RefreshHeart();
}

std::string Lives::HeartTimerText() const {
    const long seconds = std::lround(heartTimer);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

TimeSpan Lives::UnlimitedLivesLeft() const {
    return GPrefs::TimeUntil(SaveKeys::freeUnlimitedLifeEndTime);
}

bool Lives::LoseHeart() {
    // The start is written only when leaving full lives, since a refill already running must keep
    // its own.
    if (hearts >= Tuning::MaxHearts) StartRefillAt(Now());
    if (HasUnlimitedLives()) {
        // The count in memory follows at the next refresh.
        GPrefs::SetInt(SaveKeys::ConstantHearts, Tuning::MaxHearts);
        return false;
    }
    // Noted before the count changes. At 0 lives the count stays 0, the event still goes out and
    // the result is false.
    const bool taken = hearts > 0;
    StoreLives(std::max(hearts - 1, 0));
    PublishHearts();
    return taken;
}

void Lives::HeartsGain() {
    if (hearts >= Tuning::MaxHearts) return StoreLives(hearts);
    StoreLives(hearts + 1);
    StartRefillAt(Now());
    PublishHearts();
}

// The new count must be stored first, because the refresh reads it back. The refill start is left
// alone, so the refresh works out the same remaining wait from it.
void Lives::AddLife() {
    StoreLives(std::min(hearts + 1, Tuning::MaxHearts));
    RefreshHeart();
}

void Lives::RefillDefaultHearts() {
    FillUp();
    PublishHearts();
}

void Lives::AddFreeUnlimitedLives(int minutes) {
    const DateTime end = Now() + UnlimitedLivesLeft() + std::chrono::minutes(minutes);
    GPrefs::SetDateTime(SaveKeys::freeUnlimitedLifeEndTime, end);
    RefillDefaultHearts();
}

void Lives::RefreshHeart() {
    hearts = std::max(GPrefs::GetInt(SaveKeys::ConstantHearts), 0);
    heartTimer = Tuning::SecondsForNewLife;
    if (hearts < Tuning::MaxHearts) CreditElapsedLives();
    PublishHearts();
}

void Lives::PublishHearts() const {
    GetEvent<HeartsUpdatedEvent>().InvokeForGlobal(hearts);
}

// Full lives need no countdown. The timer is reset before HeartsGain, which stamps the same moment
// as the start of the next interval.
void Lives::TickLives() {
    if (hearts >= Tuning::MaxHearts) return;
    heartTimer -= 1;
    if (heartTimer <= 0) {
        heartTimer = Tuning::SecondsForNewLife;
        HeartsGain();
    }
    PublishHearts();
}

void Lives::CreditElapsedLives() {
    constexpr std::chrono::seconds kInterval(Tuning::SecondsForNewLife);
    // One reading of the clock serves the elapsed time, the new start and the countdown, so the
    // three agree.
    const DateTime now = Now();
    // A start in the future means that the clock was set back; the interval then begins anew.
    const TimeSpan elapsed = now - std::min(GPrefs::GetDateTime(kRefillStartKey, now), now);
    const auto earned = elapsed / kInterval;
    // FillUp rather than RefillDefaultHearts, because RefreshHeart publishes once at its end.
    if (hearts + earned >= Tuning::MaxHearts) return FillUp();

    StoreLives(hearts + static_cast<int>(earned));
    // The start moves on with the lives credited, or the next refresh would credit them again.
    StartRefillAt(now - elapsed % kInterval);
    // With a third of an interval already waited, the countdown begins at the other two thirds.
    heartTimer = static_cast<float>(TotalSeconds(kInterval - elapsed % kInterval));
}

void Lives::StoreLives(int count) {
    hearts = count;
    GPrefs::SetInt(SaveKeys::ConstantHearts, count);
    if (hearts >= Tuning::MaxHearts) heartTimer = Tuning::SecondsForNewLife;
}

void Lives::FillUp() {
    StoreLives(Tuning::MaxHearts);
    GPrefs::DeleteKey(kRefillStartKey);
}

}  // namespace vantorel
