/*
 * Sells the removal of ads for a limited time, alone or with a bonus, through a popup and a lobby
 * button. OfferStands is the common test: the button shows itself by it, the popup closes by it,
 * and the automatic opening depends on it. Until InitNoAdsTimer has started the period, only a
 * payment that waits to be collected can make the offer stand. Both views refresh on the global
 * timer, and both products set the same saved flag.
 */
#include "monetization/no_ads/no_ads_offer.h"

#include "core/events/core_events.h"
#include "core/model/progress.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/services/remote_configuration.h"
#include "core/sound/sound_manager.h"
#include "core/ui/countdown.h"
#include "core/ui/dialog.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/purchases/goods.h"
#include "monetization/purchases/selling.h"
#include "monetization/purchases/store_products.h"
#include "monetization/purchases/timed_offer.h"

namespace vantorel {
namespace {

constexpr TimedOffer kOffer{"NoAdsEndTime"};
constexpr auto kShownKey = "NoAdsShown";
constexpr int kLevelsBeforeOffer = 2;
constexpr int kBonusGems = 30;
constexpr float kCardHeight = 520;

/// It also stands while a payment waits to be collected.
bool OfferStands() {
    const InAppManager& store = Global<InAppManager>();
    // Asked first, so that neither the end of the period nor the conditions below can hide a
    // product that is paid for. Below, two levels won are enough and one is not.
    if (store.IsPaidFor(StoreProducts::NoAds) || store.IsPaidFor(StoreProducts::NoAdsBonus)) return true;
    return kOffer.IsRunning() && !Global<AdManager>().NoAdsActive() && Progress::LevelsWon() >= kLevelsBeforeOffer;
}

Goods Bonus() {
    using enum BoostType;
    Goods bonus{.gems = kBonusGems};
    for (const BoostType type :
         {AdditionalTime, AdditionalCustomers, SecondChance, PriceDoubler, ServeAll, BurnProofer}) {
        bonus.boosters.push_back({type, 1});
    }
    return bonus;
}

class NoAdsOfferPopup : public ui::Dialog {
    void Awake() override {
        Object& column = ui::Column(MakeFrame({.title = "no_ads_title", .size = {1460, 0}, .tint = ui::Tint::Red}), 16);
        ui::Text(column, "no_ads_text", ui::kBody, {.size = {1340, 64}});
        Object& cards = ui::Row(column);
        AddNormalCard(ui::Panel(cards, "Normal", "bank/tile_gems", {.size = {440, kCardHeight}}));
        AddBonusCard(ui::Panel(cards, "Bonus", "bank/tile_pack", {.size = {880, kCardHeight}}));
        timeLeft = AddSaleTag(column, "no_ads_ends");
        // The frame is made with height 0, so it is fitted once the column has all its rows.
        Frame().FitHeightTo(column);

        SoundManager::PlaySFXSound(AllAudioType::ShineEffect);
        // Needs the three labels, so it follows the cards and the tag. It fills them at once
        // instead of at the first tick.
        Refresh();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, &NoAdsOfferPopup::Tick);
    }

    void AddNormalCard(Object& card) {
        ui::Text(card, "no_ads_title", ui::kCaption, {.anchor = anchor::kTop, .at = {0, -10}, .size = {400, 0}});
        ui::Icon(card, "bank/no_ads", {.at = {0, 26}, .size = {290, 290}});
        buyCost = AddBuyButton(card, StoreProducts::NoAds, {});
    }

    void AddBonusCard(Object& card) {
        ui::Text(card, "no_ads_bonus", ui::kCaption, {.anchor = anchor::kTop, .at = {0, -10}, .size = {800, 0}});
        ui::Icon(card, "bank/no_ads", {.at = {-280, 26}, .size = {260, 260}});
        ui::Icon(card, "ui/plus", {.at = {-110, 26}, .size = {76, 76}});
        Bonus().AddIcons(ui::Grid(card, 4, {0, 16}, {.at = {174, 26}}), 120);
        buyCostBonus = AddBuyButton(card, StoreProducts::NoAdsBonus, Bonus());
    }

    Label& AddBuyButton(Object& card, const std::string& sku, const Goods& extras) {
        auto& button =
            ui::Spends(ui::TextButton(card, "Buy", "", ui::Tint::Green, {.anchor = anchor::kBottom, .at = {0, 22}}));
        // `sku` and `extras` are copied, as the extras come from temporaries that are gone before
        // the tap. `button` refers to the object in the card and not to a local, so it outlives
        // this method.
        return button.OnTap(this, [this, sku, extras, &button] { Buy(sku, extras, button.GetObject()); }).Caption();
    }

    void Buy(const std::string& sku, const Goods& extras, Object& button) {
        if (!PurchasesAvailability::Check()) return;
        const auto grant = [extras] {
            // Set for both products, whatever the extras are. The closure does not hold the popup,
            // so it can credit a purchase without one.
            GPrefs::SetInt(AdManager::kNoAdsBoughtKey, 1);
            extras.Grant();
        };
        const auto celebrate = [this, extras, &button] {
            SoundManager::PlaySFXSound(AllAudioType::BankBundle);
            // Uses the popup's own button, so it comes before the closing.
            extras.Celebrate(button);
            CloseButtonClick();
        };
        Global<InAppManager>().BuyProductID(sku, Granting(sku, grant, this, celebrate));
    }

    void Refresh() {
        timeLeft->SetText(ClockText(kOffer.TimeLeft()));
        ShowPrice(buyCost, StoreProducts::NoAds);
        ShowPrice(buyCostBonus, StoreProducts::NoAdsBonus);
    }

    void Tick() {
        Refresh();
        // A period that runs out closes the open popup, unless a payment still waits to be
        // collected.
        if (!OfferStands()) CloseButtonClick();
    }

    Ref<Label> timeLeft;
    Ref<Label> buyCost;
    Ref<Label> buyCostBonus;
};

/// Sits on a holder that stays active, so that it can hide and show its button.
class NoAdsOfferButton : public Component {
    void Awake() override {
        const auto [pressable, countdown] = ui::OfferSideButton(
            GetObject(), "NoAds", {.picture = "bank/no_ads", .pictureSize = {164, 164}, .pillWidth = 190});
        pressable.OnTap(this, [] { OpenPopup<NoAdsOfferPopup>(PopupOpenMode::Replace); });
        button = pressable.GetObject();
        timeLeft = countdown;
    }

    void OnEnable() override {
        NoAdsTimer();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { NoAdsTimer(); });
        // Updates the button right after a purchase instead of at the next tick.
        Global<InAppManager>().purchaseCompleted.Subscribe(WhileEnabled(), [this] { NoAdsTimer(); });
    }

    void NoAdsTimer() {
        button->SetActive(OfferStands());
        timeLeft->SetText(ClockText(kOffer.TimeLeft()));
    }

    Ref<Object> button;
    Ref<Label> timeLeft;
};

}  // namespace

void InitNoAdsTimer() {
    // The configuration must be reachable before this call. The days count only when the period
    // starts; a later value does not move its end.
    kOffer.StartOnce(Global<RemoteConfiguration>().NoAdsOfferDays());
}

void AddNoAdsOfferButton(Object& parent, ui::Place place) {
    ui::Box(parent, "NoAdsOffer", place, {190, 210}).Add<NoAdsOfferButton>();
}

void NoAdsOfferCheck() {
    // The order matters: the one claim is spent only while the offer stands, so a return after the
    // first level does not use it up.
    if (OfferStands() && GPrefs::ClaimOnce(kShownKey)) OpenPopup<NoAdsOfferPopup>(PopupOpenMode::AddToQueue);
}

}  // namespace vantorel
