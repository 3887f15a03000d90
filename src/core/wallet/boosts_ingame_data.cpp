/*
 * Keeps booster counts and the end times of unlimited periods in the save store, and publishes
 * each change of stock that it carries out. Whether a booster is unlimited is worked out from its
 * stored end and the clock, so a period runs out without any timer. The only state in memory is
 * the mark of a lent booster, which MarkUsed clears and TakeBackLentBoost turns into a spend of
 * one.
 */
#include "core/wallet/boosts_ingame_data.h"

#include <algorithm>
#include <cmath>

#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/saved_time.h"
#include "core/wallet/boost_amount_changed.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

std::string UnlimitedKey(BoostType type) {
    return "UnlimitedBoost" + EnumName(type);
}

/// The end of a booster's unlimited period. An absent or unreadable value is replaced by now.
DateTime UnlimitedEnd(BoostType type) {
    if (const auto end = SavedTime::Find(UnlimitedKey(type))) return *end;
    const DateTime now = Now();
    // Even a plain question about the time left can write to the store here.
    SavedTime::Set(UnlimitedKey(type), now);
    return now;
}

}  // namespace

int BoostsIngameData::GetBoostAmount(BoostType type) const {
    return GPrefs::GetInt(BoostCountKey(type));
}

void BoostsIngameData::ChangeBoostsAmount(BoostType type, int amount) {
    // Returns before the event as well, so subscribers hear nothing of a free use.
    if (amount < 0 && IsUnlimitedNow(type)) return;
    const int oldValue = GetBoostAmount(type);
    // Spending 5 from a stock of 2 gives -3, which is raised to 0, and the event reports 2 and 0.
    GPrefs::SetInt(BoostCountKey(type), std::max(0, AddSaturated(oldValue, amount)));
    // The store keeps the count within its range.
    const int newValue = GetBoostAmount(type);
    GetEvent<BoostAmountChangedEvent>().InvokeForGlobal({type, oldValue, newValue});
}

void BoostsIngameData::AddUnlimitedBoost(BoostType type, double minutes) {
    // With 10 minutes left, adding 30 gives 40; after a period has run out, the 30 count from now.
    const DateTime start = std::max(Now(), UnlimitedEnd(type));
    SavedTime::Set(UnlimitedKey(type), start + FromMinutes(minutes));
    Log("Unlimited {} Added", EnumName(type));
}

double BoostsIngameData::GetBoostUnlimitedTime(BoostType type) const {
    // Read before the clock, since a missing end is stored as now.
    const DateTime end = UnlimitedEnd(type);
    return std::max(0.0, TotalSeconds(end - Now()));
}

std::vector<BoostType> BoostsIngameData::GetAllUnlimited() const {
    std::vector<BoostType> unlimited;
    for (const BoostType type : EnumValues<BoostType>()) {
        if (IsUnlimitedNow(type)) unlimited.push_back(type);
    }
    return unlimited;
}

int BoostsIngameData::UnlimitedTimeToInt(BoostType type) const {
    // Rounds to the nearest second, so with 0.4 s left this gives 0 while IsUnlimitedNow is still
    // true.
    return static_cast<int>(std::nearbyint(GetBoostUnlimitedTime(type)));
}

void BoostsIngameData::MarkUsed(BoostType type) {
    // Using a booster of another type leaves the mark in place.
    if (boostTemp == type) boostTemp.reset();
}

void BoostsIngameData::TakeBackLentBoost() {
    // The mark is emptied as it is read, so a second call takes nothing.
    if (const auto lent = std::exchange(boostTemp, std::nullopt)) ChangeBoostsAmount(*lent, -1);
}

}  // namespace vantorel
