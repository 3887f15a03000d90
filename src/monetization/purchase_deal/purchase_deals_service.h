#pragma once

#include <optional>

#include "core/events/game_event.h"
#include "core/model/purchase_deals_model.h"
#include "core/save/date_time_provider.h"
#include "monetization/purchase_deal/currency_loader.h"
#include "platform/store.h"

namespace vantorel {

enum class PurchaseDealsState { Disabled = 0, Active = 1, Cooldown = 2 };

/// What is saved of the deals, under "PurhaseDeals".
struct PurchaseDealStateData {
    enum class PackState { Offered = 0, Purchased = 1, TimedOut = 2 };

    PurchaseDealsState state = PurchaseDealsState::Disabled;
    std::string packId;
    DateTime currentPackTimeoutTime{};
    /// Won levels count only after it.
    DateTime ignoreCompletedLevelsTill{};
    PackState currentPackState = PackState::Offered;
    /// The highest price of one purchase so far, in US dollars.
    float maxCost = 0;
    int levelCompletedAfterPackExpired = 0;

    std::string ToJson() const;
    /// Throws FormatError.
    static PurchaseDealStateData FromJson(std::string_view json);
};

struct PurchaseDealUpdatedEventArgs {
    PurchaseDealPack Pack;
    int SecondsLeft = 0;
    PurchaseDealsState State{};
    PurchaseDealStateData::PackState PackState{};
};

/// Each second while a pack is on offer, and when a pack is offered, bought or runs out.
struct PurchaseDealUpdated : GameEvent<PurchaseDealUpdatedEventArgs> {};

/// The timed personal deal: once the player has won enough levels, one pack is on offer for a while; after it was
/// bought or ran out, and a cooldown, the next follows. Reached as Global<PurchaseDealsService>().
class PurchaseDealsService final : public Owner {
public:
    static constexpr std::string_view kStateKey = "PurhaseDeals";

    /// Only the first call counts. The model is the general file's, asked afresh each time.
    void Init(const IDateTimeProvider& dateTimeProvider, std::unique_ptr<ICurrencyLoader> currencyLoader);
    /// Reads the saved state again; a damaged one is kept aside and replaced by the initial state.
    void RestoreState();

    bool IsActive() const { return savedState.state == PurchaseDealsState::Active; }
    const PurchaseDealStateData& State() const { return savedState; }
    /// The pack on offer, or the last one offered; null before the first.
    const PurchaseDealPack* CurrentPack() const { return currentPack ? &*currentPack : nullptr; }
    int SecondsLeft() const;

    /// After every sale of any product.
    void RegisterPurchase(const platform::StoreProduct& product);
    void LevelCompleted(bool won);
    /// About once a second.
    void Tick();

private:
    static const PurchaseDealsModel& Model();
    bool ThresholdReached() const;
    void CreateInitialState();
    void ActivatePack(const PurchaseDealPack& pack);
    bool IsCurrentPackTimedOut() const { return SecondsLeft() <= 0; }
    DateTime CooldownEnd(bool purchased) const;
    void AddCompletedLevels();
    bool ShouldSwitchPack() const;
    void TryActivateNextPack();
    void UpdateMaxCost(const platform::StoreProduct& product);
    void Publish(int secondsLeft) const;
    void Save() const;

    PurchaseDealStateData savedState;
    std::optional<PurchaseDealPack> currentPack;
    std::optional<CurrencyRates> currencyRates;
    const IDateTimeProvider* dateTimeProvider = nullptr;
    std::unique_ptr<ICurrencyLoader> currencyLoader;
    bool inited = false;
    bool noPacksAvailable = false;
};

}  // namespace vantorel
