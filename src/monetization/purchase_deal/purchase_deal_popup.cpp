/*
 * Shows the timed deal to the player and hands over what was bought. The popup builds its views
 * once, fills them from the service's current pack, then follows the service's update event for
 * its countdown and for the moment the pack runs out. A purchase carries two callbacks: a grant
 * that needs nothing but the product id, and a celebration that needs the popup. The side button's
 * component opens the popup and, on the global timer, looks for paid packs that are no longer on
 * offer. Both ways of buying credit the same reward list.
 */
#include "monetization/purchase_deal/purchase_deal_popup.h"

#include <array>

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_resources.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "monetization/purchase_deal/deal_showcase.h"
#include "monetization/purchase_deal/deal_texts.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/selling.h"

namespace vantorel {
namespace {

using enum BoostType;

/// The popup's booster views, in the order in which they are laid out.
constexpr std::array kBoosterViews = {BurnProofer,  AdditionalCustomers, AdditionalTime, SecondChance, EasyCombo,
                                      PriceDoubler, InstantCook,         ServeAll,       RefillTime};
/// The grid's scale for 0 to 9 views shown.
constexpr std::array kBoosterScales = {1.f, 1.f, 1.f, 1.f, 1.f, 0.94f, 0.88f, 0.82f, 0.78f, 0.74f};
// Nine views make lines of five and four. Five cells take 750 of the tray's 800 before gaps and
// scale, and two lines take 300 of its 390.
constexpr float kBoosterCell = 150;
constexpr Color kStrike = Color::Hex(0xd8383a);

PurchaseDealsService& Deals() {
    return Global<PurchaseDealsService>();
}

// Works on its own copy of the pack. Two flags steer the closing: runOut remembers that the time
// is over, and leaving makes sure that just one path closes the popup.
class PurchaseDealPopup : public ui::Dialog {
    void Awake() override {
        Object& body = MakeFrame({.title = "deal_title", .size = {1460, 860}, .tint = ui::Tint::Purple});
        AddPack(
            ui::Panel(body, "Pack", "bank/tile_pack", {.anchor = anchor::kLeft, .at = {40, 10}, .size = {500, 600}}));
        Object& contents = ui::Box(body, "Contents", {.anchor = anchor::kRight, .at = {-40, 30}, .size = {800, 560}});
        AddContents(contents);
        timeLeft = AddSaleTag(body, "deal_ends", {.anchor = anchor::kBottomRight, .at = {-120, 40}});

        SoundManager::PlaySFXSound(AllAudioType::ShineEffect);
        // Updated writes to timeLeft, so the countdown label has to be made before this
        // subscription.
        GetEvent<PurchaseDealUpdated>().Subscribe(this, &PurchaseDealPopup::Updated);
        // The service reports a run-out once, perhaps in the middle of a purchase. The timer
        // repeats the check, so that the popup still closes when that purchase has ended.
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, [this] { CloseIfRunOut(); });
        // SetPack writes into labels and containers that AddPack and AddContents create, so it can
        // run only after both.
        if (const PurchaseDealPack* current = Deals().CurrentPack()) SetPack(*current);
        timeLeft->SetText(DealTexts::Countdown(Deals().SecondsLeft()));
        PurchasesAvailability::Check();
    }

    void AddPack(Object& card) {
        ui::Rays(card, {.at = {0, 100}, .size = {440, 440}});
        Object& box = ui::Icon(card, "bank/deal_box", {.at = {0, 100}, .size = {300, 300}}).GetObject();
        TweenScale(box, 1.04f, 1.2f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
        Object& seal =
            ui::Icon(card, "bank/deal_seal", {.anchor = anchor::kTopRight, .at = {10, 30}, .size = {190, 190}})
                .GetObject();
        seal.SetRotation(-12);
        discount = ui::Value(seal, "Discount", ui::Sized(ui::kCaption, 50), {.size = {160, 0}});
        Object& prices = ui::Column(card, 4, {.anchor = anchor::kBottom, .at = {0, 22}});
        // The old price has a box of its own because SetPack and SetCostAndDiscounts hide it
        // through the label's parent. Placing the label straight into the column would make them
        // hide the buy button too.
        Object& old = ui::Box(prices, "OldPrice", {.size = {300, 56}});
        oldCost = ui::Value(old, "Text", ui::Sized(ui::kNumber, 46), {.size = {300, 0}});
        // A child of the label, so it is hidden with it. The width is a start value:
        // SetCostAndDiscounts fits it to the text, so a length of 6 gives 26 * 6 + 10 = 166, and
        // from 11 on it stays at 290, within the box's 300.
        strike = ui::Box(oldCost->GetObject(), "Strike", {.size = {160, 7}});
        strike->Add<Image>(kStrike);
        strike->SetRotation(-8);
        auto& buy = ui::Spends(ui::TextButton(prices, "Buy", "", ui::Tint::Green, {.size = {380, 130}}));
        // The price is the button's own caption, which also takes the "unavailable" text.
        cost = buy.OnTap(this, &PurchaseDealPopup::Buy).Caption();
    }

    void AddContents(Object& contents) {
        Object& top = ui::Row(contents, 40, {.anchor = anchor::kTop, .at = {0, -10}});
        gemContainer = AddAmount(top, "Gems", "ui/gem", gemCount);
        livesContainer = AddAmount(top, "Lives", "ui/heart_infinite", livesCount);
        // The boosters' tray fills what the amounts leave down to the countdown, so that one row or two stand
        // in its middle with no bare band around them.
        boostersContainer = ui::Grid(
            ui::Panel(contents, "Boosters", "ui/inset", {.anchor = anchor::kBottom, .at = {0, 30}, .size = {800, 390}}),
            0, {18, 18});
        // Builds a view for every type, whatever the pack holds, and SetBoosters later shows or
        // hides them. Index i means the same booster in kBoosterViews, boosterViews and
        // boosterCounts, so the three must stay in step.
        for (size_t i = 0; i < kBoosterViews.size(); ++i) {
            const BoostType type = kBoosterViews[i];
            Object& view =
                ui::Panel(*boostersContainer, EnumName(type), "ui/tile", {.size = {kBoosterCell, kBoosterCell}});
            ui::Icon(view, BoostsResources::GetSprite(type), {.at = {0, 12}, .size = {112, 112}});
            const ui::Place place{.anchor = anchor::kBottom, .at = {0, -8}, .size = {kBoosterCell, 0}};
            boosterCounts[i] = ui::Value(view, "Count", ui::Sized(ui::kSmallCaption, 38), place);
            boosterViews[i] = view;
        }
    }

    // Returns the whole pill, which is switched off when there is nothing of its kind, and hands
    // its label back through count.
    static Ref<Object> AddAmount(Object& row, std::string name, Sprite icon, Ref<Label>& count) {
        Object& pill = ui::Panel(row, std::move(name), "ui/pill", {.size = {340, 120}});
        ui::Icon(pill, icon, {.anchor = anchor::kLeft, .at = {10, 0}, .size = {110, 110}});
        count = ui::Value(pill, "Count", ui::Sized(ui::kNumber, 50),
                          {.anchor = anchor::kRight, .at = {-16, 0}, .size = {200, 0}});
        return pill;
    }

public:
    void SetPack(const PurchaseDealPack& value) {
        // Copied first, because SetBoosters and the price code read the member. The copy also
        // keeps the popup on the pack it shows when the service moves on to another.
        pack = value;
        SetGems(pack.Gems);
        SetLives(pack.FreeLivesMinutes);
        SetBoosters();
        const StoreProduct* product = Global<InAppManager>().GetProduct(pack.StoreId);
        if (product && product->availableToPurchase) {
            SetCostAndDiscounts(product->price, product->priceText, pack.Discount);
        } else {
            // There is no usable price from the store here, so no old price can be worked out and
            // its box is hidden. The discount comes from the pack and can still be shown.
            ShowPrice(*cost, pack.StoreId);
            discount->SetText(DealTexts::Discount(pack.Discount));
            oldCost->GetObject().Parent()->SetActive(false);
        }
    }

private:
    void SetGems(int gems) {
        gemCount->SetText(std::to_string(gems));
        gemContainer->SetActive(gems > 0);
    }

    void SetLives(int minutes) {
        livesContainer->SetActive(minutes > 0);
        if (minutes > 0) livesCount->SetText(DealTexts::Lives(minutes));
    }

    void SetBoosters() {
        int shown = 0;
        for (size_t i = 0; i < kBoosterViews.size(); ++i) {
            // A type that the pack lacks must be hidden explicitly, as SetPack is public and may
            // follow an earlier pack.
            const int count = pack.BoosterCount(kBoosterViews[i]);
            boosterViews[i]->SetActive(count >= 1);
            if (count < 1) continue;
            boosterCounts[i]->SetText(DealTexts::Count(count));
            ++shown;
        }
        // shown is at most the number of views, nine, which is the last index of the ten scales.
        // Six views, for example, give 0.88.
        boostersContainer->SetScale(Vec2{kBoosterScales[static_cast<size_t>(shown)]});
        // One line below four views, else two.
        LayoutRule rule = boostersContainer->Require<Layout>().Rule();
        // Half the views, rounded up, go on a line: 5 gives 3, for lines of three and two, and 9
        // gives 5, for five and four.
        rule.perLine = shown < 4 ? 0 : (shown + 1) / 2;
        boostersContainer->Require<Layout>().SetRule(rule);
    }

    void SetCostAndDiscounts(double price, const std::string& localizedPrice, int packDiscount) {
        // When purchases are unavailable, the seal and the old price go as well, since a discount
        // means nothing without a price beside it.
        if (!PurchasesAvailability::IsAvailable()) {
            cost->SetKey("unavailable");
            discount->GetObject().Parent()->SetActive(false);
            oldCost->GetObject().Parent()->SetActive(false);
            return;
        }
        discount->SetText(DealTexts::Discount(packDiscount));
        ShowPrice(*cost, pack.StoreId, localizedPrice);
        const std::string old = DealTexts::OldPrice(localizedPrice, price, packDiscount);
        // An empty text means that there is no old price to show, so the box goes and the strike
        // keeps its size.
        oldCost->GetObject().Parent()->SetActive(!old.empty());
        oldCost->SetText(old);
        // Across the whole text, which is about 26 pixels a character.
        if (!old.empty()) strike->SetSize({std::min(290.f, 26.f * old.size() + 10), 7});
    }

    void Updated(const PurchaseDealUpdatedEventArgs& args) {
        // Both values are needed: a purchase also leads to Cooldown, but with Purchased, and then
        // the popup has to stay for its showcase.
        if (args.State == PurchaseDealsState::Cooldown &&
            args.PackState == PurchaseDealStateData::PackState::TimedOut) {
            runOut = true;
            return CloseIfRunOut();
        }
        timeLeft->SetText(DealTexts::Countdown(args.SecondsLeft));
    }

    /// A pack that runs out while it is being bought waits for the store's answer before it goes.
    void CloseIfRunOut() {
        if (runOut && !leaving && !Global<InAppManager>().IsPurchasing(pack.StoreId)) {
            // Set before closing, so that the next timer event does not close the popup a second
            // time.
            leaving = true;
            CloseButtonClick();
        }
    }

    void Buy() {
        if (!PurchasesAvailability::Check()) return;
        // Copied out of the pack because the grant may run after the popup, and the pack in it,
        // are gone.
        const std::string sku = pack.StoreId;
        // The goods come from the table, so they are credited even when this popup has gone.
        const auto grant = [sku] {
            // Looked up at the moment of the grant, so no pointer into the table is held while the
            // store is working.
            if (const auto* bought = Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPackByStoreId(sku)) {
                PurchaseDealGoods::Grant(*bought);
            }
        };
        // Unlike the grant, this one uses the popup, which is why the popup itself is passed to
        // Granting along with it.
        const auto celebrate = [this] { AddResourcesAndClose(); };
        Global<InAppManager>().BuyProductID(sku, Granting(sku, grant, this, celebrate));
    }

    /// The showcase takes the popup's place, and the popup closes when it completes.
    void AddResourcesAndClose() {
        // Comes first, so that a run-out during the showcase cannot close the popup through the
        // timer. The frame disappears while the popup object lives on until the showcase reports
        // back.
        leaving = true;
        Frame().Disappear();
        // The callback holds a Ref and tests it, because the popup may have been destroyed by the
        // time the showcase ends.
        Global<PurchaseDealShowcase>().Show(pack, [self = Ref<PurchaseDealPopup>(*this)] {
            if (self) self->CloseButtonClick();
        });
    }

    PurchaseDealPack pack;
    Ref<Label> discount;
    Ref<Label> oldCost;
    Ref<Object> strike;
    Ref<Label> cost;
    Ref<Label> timeLeft;
    Ref<Object> gemContainer;
    Ref<Label> gemCount;
    Ref<Object> livesContainer;
    Ref<Label> livesCount;
    Ref<Object> boostersContainer;
    std::array<Ref<Object>, kBoosterViews.size()> boosterViews;
    std::array<Ref<Label>, kBoosterViews.size()> boosterCounts;
    bool runOut = false;
    /// Once bought or run out, it only waits to close.
    bool leaving = false;
};

/// A payment for a pack that is no longer on offer, which the store hands over late, as after quitting under its
/// answer, has no popup to be collected from. It is collected here, credited at once and shown as a gift.
void CollectPaymentsForPacksGone(const Ref<Component>& screen) {
    InAppManager& store = Global<InAppManager>();
    if (!store.IsInitialized()) return;
    // CurrentPack still returns the last pack after its deal has ended, so IsActive must be asked
    // too. Otherwise a payment for a pack that has just run out would be taken for one on offer
    // and skipped.
    const PurchaseDealPack* offered = Deals().IsActive() ? Deals().CurrentPack() : nullptr;
    for (const std::string& sku : Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPacksSKUs()) {
        // Skips products without a payment, those whose purchase is still running, and the pack on
        // offer, which its own popup can collect.
        if (!store.IsPaidFor(sku) || store.IsPurchasing(sku) || (offered && offered->StoreId == sku)) continue;
        const auto grant = [sku] {
            if (const auto* bought = Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPackByStoreId(sku)) {
                PurchaseDealGoods::Grant(*bought);
            }
        };
        const auto celebrate = [sku] {
            if (const auto* bought = Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPackByStoreId(sku)) {
                // Display only, since grant has already credited the goods. Queueing lets the gift
                // wait behind popups that are already open.
                ShowGift(GiftArgs(PurchaseDealToCustomGiftConverter::GetPack(*bought))
                             .AddTitle("deal_bought")
                             .SetPopupMode(PopupOpenMode::AddToQueue)
                             .SetDisplayOnly());
            }
        };
        store.BuyProductID(sku, Granting(sku, grant, screen, celebrate));
    }
}

/// Sits on a holder that stays active, so that it can hide and show its button.
class PurchaseDealActivator : public Component {
    void Awake() override {
        const auto [pressable, countdown] = ui::OfferSideButton(
            GetObject(), "PurchaseDeal", {.picture = "bank/deal_box", .pictureSize = {170, 170}, .pillWidth = 200});
        pressable.OnTap(this, [] { Global<PurchaseDealPopupOpener>().OpenPopup(); });
        button = pressable.GetObject();
        timerText = countdown;
    }

    void OnEnable() override {
        // Events that came while the component was disabled were missed, so the state is read
        // directly before subscribing.
        Show(Deals().IsActive(), Deals().SecondsLeft());
        GetEvent<PurchaseDealUpdated>().Subscribe(WhileEnabled(), [this](const PurchaseDealUpdatedEventArgs& args) {
            Show(args.State == PurchaseDealsState::Active, args.SecondsLeft);
        });
        // Runs on each timer event while enabled, so a payment that the store reports later is
        // found without reopening the lobby.
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { CollectPaymentsForPacksGone(this); });
    }

    void Show(bool active, int secondsLeft) {
        button->SetActive(active);
        if (active) timerText->SetText(DealTexts::Countdown(secondsLeft));
    }

    Ref<Object> button;
    Ref<Label> timerText;
};

}  // namespace

std::vector<Reward> PurchaseDealGoods::Rewards(const PurchaseDealPack& pack) {
    std::vector<Reward> rewards;
    if (pack.Gems > 0) rewards.push_back(Reward::Gems(pack.Gems));
    if (pack.FreeLivesMinutes > 0) rewards.push_back(Reward::UnlimitedLives(pack.FreeLivesMinutes));
    // The skipped zero counts match SetBoosters, which hides the same types.
    for (const auto& [type, count] : pack.Boosters) {
        if (count > 0) rewards.push_back(Reward::Booster(type, count));
    }
    return rewards;
}

void PurchaseDealGoods::Grant(const PurchaseDealPack& pack) {
    Credit(Rewards(pack));
}

bool PurchaseDealPopupOpener::HasOffer() {
    const PurchaseDealPack* pack = Deals().CurrentPack();
    // The pack outlives its deal in the service, so a pack alone does not prove that there is an
    // offer.
    if (!Deals().IsActive() || !pack) return false;
    const StoreProduct* product = Global<InAppManager>().GetProduct(pack->StoreId);
    return product && product->availableToPurchase;
}

std::shared_ptr<IPopupCreator> PurchaseDealPopupOpener::GetPopupCreator() {
    return CreatorOf<PurchaseDealPopup>(LobbyButtonsGroup::None);
}

void AddPurchaseDealButton(Object& parent, ui::Place place) {
    ui::Box(parent, "PurchaseDealOffer", place, {210, 230}).Add<PurchaseDealActivator>();
}

}  // namespace vantorel
