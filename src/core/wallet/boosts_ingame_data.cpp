#include "core/wallet/boosts_ingame_data.h"

#include <algorithm>
#include <cmath>

#include "core/save/counters.h"
#include "core/save/data_utils.h"
#include "core/wallet/boost_amount_changed.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

std::string UnlimitedKey(BoostType type) {
    return "UnlimitedBoost" + EnumName(type);
}

}  // namespace

int BoostsIngameData::GetBoostAmount(BoostType type) const {
    return DataUtils::GetBoostAmount(type);
}

void BoostsIngameData::ChangeBoostsAmount(BoostType type, int amount) {
    if (amount < 0 && IsUnlimitedNow(type)) return;
    const int oldValue = GetBoostAmount(type);
    DataUtils::SetBoostAmount(type, std::max(0, AddSaturated(oldValue, amount)));
    // The store keeps the count within its range.
    const int newValue = GetBoostAmount(type);
    GetEvent<BoostAmountChangedEvent>().InvokeForGlobal({type, oldValue, newValue});
}

void BoostsIngameData::AddUnlimitedBoost(BoostType type, double minutes) {
    const DateTime start = std::max(Now(), DataUtils::GetUnlimitedBoost(UnlimitedKey(type)));
    DataUtils::SetUnlimitedBoost(UnlimitedKey(type), start + FromMinutes(minutes));
    Log("Unlimited {} Added", EnumName(type));
}

double BoostsIngameData::GetBoostUnlimitedTime(BoostType type) const {
    // Read before the clock, since a missing end is stored as now.
    const DateTime end = DataUtils::GetUnlimitedBoost(UnlimitedKey(type));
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
    return static_cast<int>(std::nearbyint(GetBoostUnlimitedTime(type)));
}

void BoostsIngameData::MarkUsed(BoostType type) {
    if (boostTemp == type) boostTemp.reset();
}

void BoostsIngameData::TakeBackLentBoost() {
    if (const auto lent = std::exchange(boostTemp, std::nullopt)) ChangeBoostsAmount(*lent, -1);
}

}  // namespace vantorel
