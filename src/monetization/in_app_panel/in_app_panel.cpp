/*
 * Builds the shop dialog with its two tabbed pages and keeps its sale clock current. Awake lays
 * everything out: the header comes first, because it makes the toggles that the pages then
 * subscribe to. OnEnable sets what depends on the moment, and the global timer repeats the clock's
 * part of it. Switching tabs only sets the toggles, and the pages follow them. Closing may turn
 * into an offer of free gems.
 */
#include "monetization/in_app_panel/in_app_panel.h"

#include <stdexcept>

#include "core/events/core_events.h"
#include "core/model/price_tables.h"
#include "core/services/daily_rewards.h"
#include "core/ui/countdown.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/vfx/shimmers_observer_ui.h"
#include "engine/runtime/global.h"
#include "engine/ui/layout.h"
#include "monetization/free_gems/new_ad_popup_opener.h"
#include "monetization/in_app_panel/best_offer_tile.h"
#include "monetization/purchases/discount.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/purchases/selling.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1800, 940};
constexpr Vec2 kPageSize{1704, 680};
constexpr Vec2 kTabSize{340, 92};
constexpr float kTileGap = 16;

void AddOffers(Object& page) {
    page.Add<PlayServicesChecker>();
    ScrollView& view = ui::Scroll(page, Axis::Horizontal, {.size = kPageSize}, kTileGap);
    Object* toCollect = nullptr;
    for (const BestOffer& offer : ReadBestOffers()) {
        Object& tile = BestOfferInApp::Make(view.Content(), offer);
        // The last match wins: with the second and the fifth offer paid for, the view goes to the
        // fifth. CurrentSku puts a paid product first, so this one test covers both the normal and
        // the discounted product.
        if (Global<InAppManager>().IsPaidFor(offer.CurrentSku())) toCollect = &tile;
    }
    if (!toCollect) return;
    // What has been paid for must not wait out of sight.
    view.Content().Require<Layout>().Arrange();
    view.ScrollTo(*toCollect, false);
}

/// A page that is shown while its tab is on.
Object& AddPage(Object& holder, std::string name, const Toggle& tab) {
    Object& page = ui::Fill(holder, std::move(name));
    tab.State().Subscribe(&page, [&page](bool on) { page.SetActive(on); });
    return page;
}

// A missing or unreadable "BankExit" cell counts as no, so a payer is then not asked. Players who
// have bought nothing do not depend on the cell, but purchases must be available for both.
bool MayOfferFreeGems() {
    const CsvRow& forPayers = PriceTables::Current().adsForUsersWithPurchases;
    const bool payersToo = forPayers.contains("BankExit") && TryParseBool(forPayers.at("BankExit")).value_or(false);
    return PurchasesAvailability::IsAvailable() && (!Purchaser::HasBoughtAnything() || payersToo);
}

}  // namespace

void InAppPanel::Awake() {
    // The best offers' pictures shine once the panel has opened.
    GetObject().Add<ShimmersObserverUI>();
    Object& body = MakeFrame({.title = "bank_title", .size = kPanelSize, .tint = ui::Tint::Purple});
    AddHeader(body);
    Object& pages = ui::Panel(body, "Pages", "ui/inset", {.anchor = anchor::kBottom, .size = kPageSize});
    AddOffers(AddPage(pages, "GemsPage", gemsTabToggle));
    const auto& addBoosts = Global<InAppBoostsPage>().add;
    if (!addBoosts) throw std::logic_error("Nothing lays out the boosters' page");
    addBoosts(AddPage(pages, "BoostsPage", boostsTabToggle), [this] { ShowTab(InAppPanelTab::Gems); });
}

void InAppPanel::AddHeader(Object& body) {
    Object& tabs = ui::Row(body, 12, {.anchor = anchor::kTopLeft, .at = {40, -10}});
    gemsTabToggle = ui::Tab(tabs, "GemsTab", "bank_tab_gems", {.size = kTabSize});
    boostsTabToggle = ui::Tab(tabs, "BoostsTab", "bank_tab_boosts", {.size = kTabSize});

    // Above the tabs, on the frame's corner across from the close button: the tab row is full with the sale tag.
    dailyBonusButton = ui::IconTextButton(body, "DailyBonus", "ui/gift", "daily_bonus_button", ui::Tint::Gold,
                                          {.anchor = anchor::kTopLeft, .at = {-10, 96}, .size = {360, 88}})
                           .OnTap(this, [] { GetEvent<OpenDailyRewardEvent>().InvokeForGlobal(); })
                           .GetObject();
    timerText = AddSaleTag(body, "bank_sale", {.anchor = anchor::kTopRight, .at = {-330, -8}});
    ui::GemsAmount(body, {.anchor = anchor::kTopRight, .at = {-16, -2}});
}

void InAppPanel::OnEnable() {
    // Shown while the calendar has something to give.
    const auto* daily = FindGlobal<IDailyRewardService>();
    // Decided once per enabling and not on the timer. Without a daily reward service the button
    // stays hidden.
    dailyBonusButton->SetActive(daily && FindGlobal<IDailyRewardService>()->HasRewardToClaim());
    DiscountedIAPTimer();
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { DiscountedIAPTimer(); });
}

void InAppPanel::ShowTab(InAppPanelTab tab) {
    // Both toggles are set, so the result is the same whichever tab was on before.
    gemsTabToggle->SetOn(tab == InAppPanelTab::Gems);
    boostsTabToggle->SetOn(tab == InAppPanelTab::Boosts);
}

void InAppPanel::DiscountedIAPTimer() {
    const TimeSpan remaining = DiscountTimeLeft();
    // The label's parent is the whole tag, so the tag goes with its text when no discount is left
    // or nothing can be bought.
    timerText->GetObject().Parent()->SetActive(remaining > TimeSpan::zero() && PurchasesAvailability::IsAvailable());
    timerText->SetText(ClockText(remaining));
}

void InAppPanel::CloseButtonClick() {
    // ShowOpenPopup is asked only when the first test holds. If either says no, the dialog closes
    // in the ordinary way.
    if (MayOfferFreeGems() && NewAdPopupOpener::ShowOpenPopup()) {
        NewAdPopupOpener::OpenPopup();
    } else {
        Dialog::CloseButtonClick();
    }
}

}  // namespace vantorel
