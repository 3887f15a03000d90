/*
 * Builds the smaller season dialogs and carries their purchases through to the season. Awake lays
 * out the widgets; OnEnable picks the season and closes the dialog when there is none to show. The
 * offers share one path: a tap calls Buy, which hands the season's type to BuyForSeason, and the
 * store's answer finds the season again, applies the grant, saves and closes the screen it was
 * given. Other screens are asked for through global events, so no dialog here holds another.
 */
#include "events/seasons/season_side_popups.h"

#include "core/events/core_events.h"
#include "core/services/database_manager.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "events/seasons/seasons_backend.h"
#include "monetization/purchases/in_app_manager.h"

namespace vantorel {
namespace {

// Empty when the manager returns no product, so that callers can write the result without a test
// of their own.
std::string PriceOf(std::string_view productId) {
    const StoreProduct* product = Global<InAppManager>().GetProduct(productId);
    return product ? product->priceText : std::string();
}

/// Buys a season's product. The answer keeps to the season, not to the screen, which may be gone by then; the goods
/// are granted, then the save goes up.
void BuyForSeason(std::string_view productId, SeasonType season, std::function<void(SeasonGameEventBase&)> grant,
                  Ref<Object> screen) {
    // The callback keeps its own string, because the viewed text need not outlive this call, and
    // the season's type in place of a pointer, because the event object can be rebuilt before the
    // store answers.
    Global<InAppManager>().BuyProductID(
        std::string(productId), [productId = std::string(productId), season, grant = std::move(grant), screen](
                                    bool success, const StoreProduct* product) {
            // False means that nothing was granted: the purchase failed, came without a product,
            // or names another id than the one asked for. True is returned only after the grant
            // has run.
            if (!success || !product || product->id != productId) return false;
            SeasonGameEventBase* event = Seasons().TryGetSeason(season);
            if (!event) {
                LogError("A purchase of {} found no {} season", productId, EnumName(season));
                return false;
            }
            grant(*event);
            Global<DatabaseManager>().UpdateData();
            // Empty for the extension, whose grant opens the pass and so replaces the popup by
            // itself.
            if (screen) {
                if (BasePopup* popup = screen->Get<BasePopup>()) popup->CloseButtonClick();
            }
            return true;
        });
}

}  // namespace

// The start notice.

void SeasonStartPopupBase::Awake() {
    Object& body = MakeFrame({.title = "season_start_title", .size = {1100, 840}, .tint = ui::Tint::Blue});
    ui::Icon(body, "seasons/season_banner", {.anchor = anchor::kTop, .at = {0, -6}, .size = {520, 260}});
    ui::Text(body, "season_start_text", ui::Sized(ui::kBody, 36), {.at = {0, -60}, .size = {960, 120}});
    Object& time = ui::Row(body, 10, {.at = {0, -150}});
    ui::Icon(time, "ui/clock", {.size = {64, 64}});
    timeText = ui::Value(time, "Time", ui::Sized(ui::kHeading, 44), {.size = {300, 64}});
    ui::RoundButton(body, "Info", "ui/info", ui::Tint::Blue,
                    {.anchor = anchor::kTopRight, .at = {-20, -16}, .size = {96, 96}})
        .OnTap(this, [this] { OnInfoClick(); });
    ui::TextButton(body, "Continue", "season_start_continue", ui::Tint::Green,
                   {.anchor = anchor::kBottom, .at = {0, 16}, .size = {460, 110}})
        .OnTap(this, [this] { OnContinueClick(); });
}

// The season is looked up at each opening, since OnDisable drops the pointer. A missing or
// inactive one closes the dialog before the notice is marked, so such an opening does not use the
// notice up.
void SeasonStartPopupBase::OnEnable() {
    eventService = TryGetService();
    if (!eventService || !eventService->IsActive()) {
        CloseButtonClick();
        return;
    }
    ShowTime();
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowTime(); });
    eventService->MarkStartNotificationShown();
}

// Runs at the opening and again on the global timer's updates. If the season ends while the dialog
// is open, the last written time stays.
void SeasonStartPopupBase::ShowTime() {
    if (eventService && eventService->IsActive()) timeText->SetText(SeasonTimeText(eventService->GetTimeLeft()));
}

SeasonGameEventBase* ChristmasSeasonStartPopup::TryGetService() const {
    return Seasons().TryGetSeason(SeasonType::Christmas);
}

void ChristmasSeasonStartPopup::OnInfoClick() {
    GetEvent<SeasonInfoPopupOpenEvent>().InvokeForGlobal({SeasonType::Christmas});
}

void ChristmasSeasonStartPopup::OnContinueClick() {
    // A second tap during the closing would otherwise ask for the pass again.
    if (IsClosing()) return;
    // The pass replaces every popup, this one too.
    GetEvent<SeasonPopupOpenEvent>().InvokeForGlobal({SeasonType::Christmas});
}

// The offers.

void SeasonOfferPopup::OnEnable() {
    // SeasonsService also returns a finished season here while it has rewards to claim, which lets
    // an offer open after the end.
    seasonEvent = Seasons().CurrentActiveSeason();
    if (!seasonEvent) {
        CloseButtonClick();
        return;
    }
    ShowPrice();
}

// Does nothing without a season or while the dialog is closing, so a late tap starts no purchase.
// Only the season's type goes on, which lets the purchase finish after OnDisable has cleared
// seasonEvent.
void SeasonOfferPopup::Buy(std::string_view productKey, std::function<void(SeasonGameEventBase&)> grant,
                           Ref<Object> screen) {
    if (!seasonEvent || IsClosing()) return;
    BuyForSeason(productKey, seasonEvent->Season(), std::move(grant), std::move(screen));
}

// The ticket.

void SeasonPremiumPopup::Awake() {
    Object& body = MakeFrame({.title = "season_premium_title", .size = {1000, 760}, .tint = ui::Tint::Gold});
    ui::Icon(body, "seasons/golden_ticket", {.anchor = anchor::kTop, .at = {0, -20}, .size = {400, 250}});
    ui::Text(body, "season_premium_text", ui::Sized(ui::kBody, 36), {.at = {0, -50}, .size = {880, 200}});
    ui::PushButton& buy = ui::TextButton(body, "Buy", "", ui::Tint::Green,
                                         {.anchor = anchor::kBottom, .at = {0, 16}, .size = {420, 110}});
    // The button's own caption is kept as the price label, so ShowPrice writes straight onto the
    // button.
    priceText = ui::Spends(buy).Caption();
    buy.OnTap(this, [this] {
        // The popup hands over its own object, so that BuyForSeason can close it once the ticket
        // is active.
        Buy(
            premiumProductKey, [](SeasonGameEventBase& season) { season.ActivatePremiumRewards(); }, GetObject());
    });
}

void SeasonPremiumPopup::ShowPrice() {
    priceText->SetText(PriceOf(premiumProductKey));
}

// The extension.

void SeasonExtendPopup::Awake() {
    Object& body = MakeFrame({.title = "season_extend_title", .size = {1000, 760}, .tint = ui::Tint::Blue});
    ui::Icon(body, "seasons/season_banner", {.anchor = anchor::kTop, .at = {0, -10}, .size = {520, 260}});
    ui::Text(body, "season_extend_text", ui::Sized(ui::kBody, 36), {.at = {0, -40}, .size = {880, 180}});
    ui::PushButton& buy = ui::TextButton(body, "Buy", "", ui::Tint::Green,
                                         {.anchor = anchor::kBottom, .at = {0, 16}, .size = {440, 150}});
    // Two lines: the word and the price.
    ui::Spends(buy).Caption().GetObject().SetActive(false);
    priceText = ui::Value(buy.Face(), "Price", ui::Sized(ui::kCaption, 40), {.size = {400, 130}});
    buy.OnTap(this, [this] {
        Buy(extendSeasonProductKey,
            [](SeasonGameEventBase& season) {
                // The time is added first, so that the pass opens on a season that already has its
                // new end.
                season.ExtendEventTime(std::chrono::days(SeasonGameEventBase::ExtendDays));
                GetEvent<SeasonPopupOpenEvent>().InvokeForGlobal({season.Season()});
            },
            {});
    });
}

// The word falls back to a fixed English one when the texts lack the key. With that fallback and a
// price of 2.99 the label reads "Extend" above "2.99"; for an unknown product the second line is
// empty.
void SeasonExtendPopup::ShowPrice() {
    const auto& texts = Global<engine::Localization>();
    const std::string label = texts.HasKey(priceLocKey) ? texts.Get(priceLocKey) : std::string("Extend");
    priceText->SetText(fmt::format("{}\n{}", label, PriceOf(extendSeasonProductKey)));
}

// The rules.

void SeasonInfoPopup::Awake() {
    Object& body = MakeFrame({.title = "season_info_title", .size = {1200, 860}, .tint = ui::Tint::Blue});
    Object& rules = ui::Column(body, 24, {.at = {0, 10}});
    // Each pair becomes one row, in the order written here. Another rule needs only another pair,
    // and room for its height in the frame.
    const std::pair<const char*, const char*> lines[] = {{"seasons/snowflake", "season_info_collect"},
                                                         {"seasons/step_badge", "season_info_steps"},
                                                         {"seasons/golden_ticket", "season_info_ticket"},
                                                         {"ui/clock", "season_info_time"}};
    for (const auto& [icon, key] : lines) {
        Object& row = ui::Row(rules, 24);
        ui::Icon(row, icon, {.size = {120, 120}});
        ui::Text(row, key, ui::Sized(ui::kBody, 34), {.size = {900, 140}});
    }
}

// A season returned for its unclaimed rewards need not be active, so IsActive is asked as well.
// Only a missing season is logged; an inactive one just closes the dialog.
void SeasonInfoPopup::OnEnable() {
    SeasonGameEventBase* season = Seasons().CurrentActiveSeason();
    if (!season) {
        LogError("Can`t get season service ChristmasSeasonEvent");
        CloseButtonClick();
        return;
    }
    if (!season->IsActive()) CloseButtonClick();
}

}  // namespace vantorel
