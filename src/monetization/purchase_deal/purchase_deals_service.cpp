/*
 * Runs the deal as a saved state machine: Disabled until enough levels are won, Active while a
 * pack is on offer, Cooldown once it was bought or ran out, then Active again with the next pack.
 * The global timer, won levels and completed purchases drive the changes, and each change is saved
 * and mostly published as an event. Init must come first, because the clock and the currency
 * loader arrive there. The saved record holds just the pack's id, and the pack itself is looked up
 * in the current table when the state is restored.
 */
#include "monetization/purchase_deal/purchase_deals_service.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/date_time_json.h"
#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/text/json_number.h"
#include "engine/base/log.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/purchases/purchaser.h"

namespace vantorel {
namespace {

using PackState = PurchaseDealStateData::PackState;

// Turns an unreadable date into FormatError, so that FromJson fails as a whole instead of
// returning a state with a made-up time.
DateTime DateFrom(const nlohmann::json& node) {
    const auto time = JsonDateTime::FromNode(node);
    if (!time) throw FormatError("an unreadable date");
    return *time;
}

// last is the highest valid value, inclusive. Both enums are read with 2, so 0 to 2 pass and 3
// throws; an enum that gains a value needs a higher limit at its call.
template <class Enum>
Enum EnumFrom(const nlohmann::json& node, int last) {
    const int value = JsonWhole(node, "a state");
    if (value < 0 || value > last) throw FormatError("an unknown state");
    return static_cast<Enum>(value);
}

}  // namespace

// FromJson requires every key written here, under the same name. The enums are stored as numbers,
// so renumbering them would change the meaning of existing saves.
std::string PurchaseDealStateData::ToJson() const {
    nlohmann::ordered_json json;
    json["state"] = static_cast<int>(state);
    json["packId"] = packId;
    json["currentPackTimeoutTime"] = JsonDateTime::ToNode<nlohmann::ordered_json>(currentPackTimeoutTime);
    json["ignoreCompletedLevelsTill"] = JsonDateTime::ToNode<nlohmann::ordered_json>(ignoreCompletedLevelsTill);
    json["currentPackState"] = static_cast<int>(currentPackState);
    json["maxCost"] = maxCost;
    json["levelCompletedAfterPackExpired"] = levelCompletedAfterPackExpired;
    return json.dump();
}

// A missing key or a wrong type throws inside the JSON library. The last handler turns that into
// FormatError, while the first passes on the errors that already have that type with their own
// text.
PurchaseDealStateData PurchaseDealStateData::FromJson(std::string_view text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        PurchaseDealStateData data;
        data.state = EnumFrom<PurchaseDealsState>(json.at("state"), 2);
        data.packId = json.at("packId").get<std::string>();
        data.currentPackTimeoutTime = DateFrom(json.at("currentPackTimeoutTime"));
        data.ignoreCompletedLevelsTill = DateFrom(json.at("ignoreCompletedLevelsTill"));
        data.currentPackState = EnumFrom<PackState>(json.at("currentPackState"), 2);
        data.maxCost = JsonFloat(json.at("maxCost"), "the highest price");
        data.levelCompletedAfterPackExpired =
            JsonWhole(json.at("levelCompletedAfterPackExpired"), "the count of levels");
        return data;
    } catch (const FormatError&) {
        throw;
    } catch (const std::exception& error) {
        throw FormatError(error.what());
    }
}

void PurchaseDealsService::Init(const IDateTimeProvider& provider, std::unique_ptr<ICurrencyLoader> loader) {
    if (inited) return;
    dateTimeProvider = &provider;
    currencyLoader = std::move(loader);
    // Needs the clock set above, as restoring compares times and may activate a pack. inited is
    // still false here, so Tick and LevelCompleted do nothing until the setup is complete.
    RestoreState();
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, [this] { Tick(); });
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { RestoreState(); });
    Global<InAppManager>().purchaseCompleted.Subscribe(
        this, [this](const StoreProduct& product) { RegisterPurchase(product); });
    inited = true;
}

const PurchaseDealsModel& PurchaseDealsService::Model() {
    return Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>();
}

bool PurchaseDealsService::ThresholdReached() const {
    const auto& general = Global<AppModel>().GeneralCsv.GeneralData.Data;
    const auto threshold = general.find("LevelToActivatePurchaseDeals");
    // The comparison is strict: with a threshold of 10 the deals start at the 11th win. Without an
    // entry the threshold is 0, and a single win is enough.
    return Progress::LevelsWon() > (threshold == general.end() ? 0 : ToInt(threshold->second));
}

void PurchaseDealsService::RestoreState() {
    // Cleared first, so that a restored state without a pack does not keep the pack of the state
    // before it.
    currentPack.reset();
    // A state that names no pack is as damaged as one that does not read.
    const auto restored = ReadSaved(kStateKey, "the purchase deal", [this](const std::string& text) {
        PurchaseDealStateData data = PurchaseDealStateData::FromJson(text);
        if (data.state != PurchaseDealsState::Disabled && !Model().GetPackById(data.packId)) {
            throw FormatError(fmt::format("the pack {} is unknown", data.packId));
        }
        return data;
    });
    if (!restored) {
        Log("Create new purchase deals state");
        return CreateInitialState();
    }
    savedState = *restored;
    if (savedState.state != PurchaseDealsState::Disabled) currentPack = *Model().GetPackById(savedState.packId);
    // The pack's time may have run out while the game was closed, so this is settled here before
    // the state is used.
    if (savedState.state == PurchaseDealsState::Active && IsCurrentPackTimedOut()) {
        // The stored cooldown is kept, so the next pack usually follows at once.
        savedState.state = PurchaseDealsState::Cooldown;
        savedState.currentPackState = PackState::TimedOut;
    } else if (savedState.state == PurchaseDealsState::Disabled && ThresholdReached()) {
        return ActivatePack(*Model().GetPackById(PurchaseDeals::kWelcomePack));
    }
    Save();
}

void PurchaseDealsService::CreateInitialState() {
    savedState = {};
    if (!ThresholdReached()) return Save();
    const bool paid = Purchaser::HasBoughtAnything();
    // Players who have paid before start with a pack of their own, all others with the welcome
    // pack. The chosen id must be in the table, as the result is dereferenced.
    ActivatePack(*Model().GetPackById(paid ? Model().InitialPackForOldUsers() : PurchaseDeals::kWelcomePack));
}

// The single way into Active. The state is complete before Publish, which reads it, and Save comes
// last. LifeTime is in minutes, so 90 is published as 5400 seconds.
void PurchaseDealsService::ActivatePack(const PurchaseDealPack& pack) {
    Log("Activate pack {}", pack.PackId);
    currentPack = pack;
    savedState.state = PurchaseDealsState::Active;
    savedState.currentPackState = PackState::Offered;
    savedState.packId = pack.PackId;
    savedState.currentPackTimeoutTime = dateTimeProvider->GetCurrentDateTime() + FromMinutes(pack.LifeTime);
    Publish(static_cast<int>(pack.LifeTime * 60));
    Save();
}

int PurchaseDealsService::SecondsLeft() const {
    if (savedState.state != PurchaseDealsState::Active) return 0;
    const double seconds = TotalSeconds(savedState.currentPackTimeoutTime - dateTimeProvider->GetCurrentDateTime());
    // Fractions are cut off, so 0.9 seconds left count as 0 and Tick already ends the pack then.
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

// The welcome pack waits for the next calendar day. Others wait for their group's interval, which
// differs between a bought and an expired pack. Without a group the wait is zero minutes, so it
// ends at once.
DateTime PurchaseDealsService::CooldownEnd(bool purchased) const {
    if (savedState.packId == PurchaseDeals::kWelcomePack) {
        return dateTimeProvider->GetCurrentDate() + std::chrono::days(1);
    }
    const PurchaseDealsGroup* group = Model().GetGroupByPackId(savedState.packId);
    const float minutes =
        group ? (purchased ? group->SwitchDealTimeIntervalOnPurchase : group->SwitchDealTimeInterval) : 0;
    return dateTimeProvider->GetCurrentDateTime() + FromMinutes(minutes);
}

void PurchaseDealsService::Tick() {
    if (!inited) return;
    if (savedState.state == PurchaseDealsState::Cooldown) return TryActivateNextPack();
    if (savedState.state != PurchaseDealsState::Active) return;
    int secondsLeft = SecondsLeft();
    if (secondsLeft <= 0) {
        Log("Pack timed out {}", savedState.packId);
        // The state changes before Publish below, so listeners get Cooldown with TimedOut and 0
        // seconds. This happens once per pack, as the next Tick takes the Cooldown branch above.
        savedState.state = PurchaseDealsState::Cooldown;
        savedState.currentPackState = PackState::TimedOut;
        savedState.ignoreCompletedLevelsTill = CooldownEnd(false);
        savedState.levelCompletedAfterPackExpired = 0;
        Save();
        secondsLeft = 0;
    }
    Publish(secondsLeft);
}

void PurchaseDealsService::LevelCompleted(bool won) {
    if (!inited) return;
    if (!won) return Log("Ignore level complete (level lost)");
    if (!ThresholdReached()) return;
    switch (savedState.state) {
        case PurchaseDealsState::Cooldown:
            // The win is counted before the check, so the level that fulfils the requirement
            // brings the next pack immediately.
            AddCompletedLevels();
            TryActivateNextPack();
            break;
        case PurchaseDealsState::Disabled:
            ActivatePack(*Model().GetPackById(PurchaseDeals::kWelcomePack));
            break;
        case PurchaseDealsState::Active:
            break;
    }
}

void PurchaseDealsService::AddCompletedLevels() {
    const bool ended = savedState.currentPackState != PackState::Offered;
    // Wins during the waiting time do not count. With 3 levels required, a player needs 3 wins
    // after that moment, however many came before it.
    if (!ended || dateTimeProvider->GetCurrentDateTime() <= savedState.ignoreCompletedLevelsTill) return;
    ++savedState.levelCompletedAfterPackExpired;
    Save();
}

// The waiting time must be over in every case. The welcome pack and packs without a group need
// nothing more; the others also need their group's number of wins, so a requirement of 0 lets Tick
// switch on time alone.
bool PurchaseDealsService::ShouldSwitchPack() const {
    if (dateTimeProvider->GetCurrentDateTime() < savedState.ignoreCompletedLevelsTill) return false;
    if (savedState.packId == PurchaseDeals::kWelcomePack) return true;
    const PurchaseDealsGroup* group = Model().GetGroupByPackId(savedState.packId);
    if (!group) return true;
    const int won = savedState.levelCompletedAfterPackExpired;
    switch (savedState.currentPackState) {
        case PackState::TimedOut:
            return won >= group->SwitchDealLevels;
        case PackState::Purchased:
            return won >= group->SwitchDealLevelsOnPurchase;
        case PackState::Offered:
            return false;
    }
    return false;
}

void PurchaseDealsService::TryActivateNextPack() {
    if (noPacksAvailable || !ShouldSwitchPack()) return;
    // A pack that a new table no longer has leads nowhere, as does a price in no group.
    const PurchaseDealPack* next =
        Model().GetPackById(savedState.packId) ? Model().GetNextPack(savedState.packId, savedState.maxCost) : nullptr;
    if (!next) {
        // Remembered because Tick comes here about once a second during a cooldown and would
        // otherwise repeat the search and the log line.
        noPacksAvailable = true;
        return Log("No next purchase deal after {}", savedState.packId);
    }
    ActivatePack(*next);
}

void PurchaseDealsService::RegisterPurchase(const StoreProduct& product) {
    // Done for any product, since the highest price paid has a say in which pack GetNextPack
    // returns.
    UpdateMaxCost(product);
    const PurchaseDealPack* pack = Model().GetPackByStoreId(product.id);
    // The state is not asked, so a payment that arrives after the pack ran out still turns
    // TimedOut into Purchased and starts the cooldown for buyers.
    if (pack && pack->PackId == savedState.packId) {
        savedState.currentPackState = PackState::Purchased;
        savedState.ignoreCompletedLevelsTill = CooldownEnd(true);
        savedState.levelCompletedAfterPackExpired = 0;
        savedState.state = PurchaseDealsState::Cooldown;
        Publish(0);
    }
    Save();
}

void PurchaseDealsService::UpdateMaxCost(const StoreProduct& product) {
    try {
        // Loaded at the first purchase and kept. After a failure the optional stays empty, so the
        // next purchase tries again.
        if (!currencyRates) currencyRates = currencyLoader->LoadCurrencies();
    } catch (const std::exception& error) {
        return LogError("The currency rates cannot be read: {}", error.what());
    }
    std::string code = product.isoCurrencyCode;
    // The rates are looked up by lower-case code. The unsigned char matters because tolower is
    // undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto rate = currencyRates->find(code);
    if (rate == currencyRates->end()) return LogError("No rate for the currency {}", product.isoCurrencyCode);
    // A rate is the amount of the currency per dollar: a price of 18.4 at 0.92 gives 20 dollars. A
    // rate of zero would give infinity, which no later price could exceed, hence the test for a
    // finite value.
    const float dollars = static_cast<float>(product.price) / rate->second;
    if (std::isfinite(dollars) && savedState.maxCost < dollars) savedState.maxCost = dollars;
}

void PurchaseDealsService::Publish(int secondsLeft) const {
    GetEvent<PurchaseDealUpdated>().InvokeForGlobal(
        {currentPack.value_or(PurchaseDealPack{}), secondsLeft, savedState.state, savedState.currentPackState});
}

void PurchaseDealsService::Save() const {
    GPrefs::SetString(kStateKey, savedState.ToJson());
}

}  // namespace vantorel
