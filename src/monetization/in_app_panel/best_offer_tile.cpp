/*
 * Builds one shop tile from a BestOffer and keeps its prices current while it is enabled. Awake
 * lays out the picture, contents and button once; ShowPrices fills in what can change, on
 * enabling, at each global timer event and after a purchase. BuyItem gives the store a grant that
 * works on a copy of the offer, while Celebrate is the part that needs the tile itself.
 */
#include "monetization/in_app_panel/best_offer_tile.h"

#include "core/events/core_events.h"
#include "core/sound/sound_manager.h"
#include "core/vfx/shimmer_image_ui.h"
#include "engine/tween/tweens.h"
#include "monetization/purchases/selling.h"

namespace vantorel {
namespace {

constexpr Vec2 kTileSize{352, 644};
constexpr float kInnerWidth = 316;
constexpr float kContentsY = -88;

constexpr TextStyle Struck(TextStyle style) {
    style.strikeThrough = true;
    return style;
}

}  // namespace

Object& BestOfferInApp::Make(Object& parent, const BestOffer& offer) {
    const Sprite frame = offer.IsPack() ? Sprite("bank/tile_pack") : Sprite("bank/tile_gems");
    return ui::Panel(parent, offer.productSku, frame, {.size = kTileSize}).Add<BestOfferInApp>(offer).GetObject();
}

void BestOfferInApp::Awake() {
    AddPicture();
    if (offer.IsPack()) {
        AddPackContents();
    } else {
        AddGemCounts();
    }
    // The label and the button are made without their texts. ShowPrices writes through both
    // references, so they must be set before OnEnable calls it.
    formerPrice = ui::Value(GetObject(), "FormerPrice", Struck(ui::Colored(ui::kNote, ui::kRed)),
                            {.anchor = anchor::kBottom, .at = {0, 124}, .size = {kInnerWidth, 44}});
    buy = ui::Spends(ui::TextButton(GetObject(), "Buy", "", ui::Tint::Green,
                                    {.anchor = anchor::kBottom, .at = {0, 20}, .size = {kInnerWidth - 16, 108}}))
              .OnTap(this, &BestOfferInApp::BuyItem);
}

void BestOfferInApp::OnEnable() {
    ShowPrices();
    // A discount can start or run out while the tile is on screen, so the prices have to follow
    // the timer.
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowPrices(); });
}

void BestOfferInApp::AddPicture() {
    // It stands as low as what is written under it allows.
    const float gemsHeight = offer.extraDiamondPercentage > 0 ? 88 : 44;
    const Vec2 at{0, offer.IsPack() ? 128 : gemsHeight};
    ui::Icon(GetObject(), "ui/glow", {.at = at, .size = {340, 340}});
    const Vec2 size = offer.IsPack() ? Vec2{290, 232} : Vec2{330, 264};
    picture = ui::Icon(GetObject(), offer.Picture(), {.at = at, .size = size}).GetObject();
    picture->SetName("Picture");
    // Staggers the shimmer along the tiles: sibling indices 0 to 3 start after 0.4, 0.8, 1.2 and
    // 1.6 seconds, and index 4 is back at 0.4.
    const float delay = 0.4f * static_cast<float>(GetObject().SiblingIndex() % 4 + 1);
    picture->Add<ShimmerImageUI>(ShimmerImageSettings{.startDelay = delay, .cycleTime = 5});
    if (offer.extraDiamondPercentage == 0) return;

    Object& burst = ui::Icon(GetObject(), "bank/burst", {.at = {122, 182}, .size = {120, 120}}).GetObject();
    burst.SetRotation(-12);
    ui::Value(burst, "Extra", ui::Sized(ui::kSmallCaption, 30), {.size = {112, 0}})
        .SetText(fmt::format("+{}%", offer.extraDiamondPercentage));
}

void BestOfferInApp::AddPackContents() {
    ui::Text(GetObject(), offer.TitleKey(), ui::Sized(ui::kSmallCaption, 34),
             {.anchor = anchor::kTop, .at = {0, -12}, .size = {kInnerWidth, 66}});
    offer.Contents().AddIcons(ui::Grid(GetObject(), 3, {26, 0}, {.at = {0, kContentsY + 16}}), 84);
}

void BestOfferInApp::AddGemCounts() {
    const Goods contents = offer.Contents();
    ui::Value(GetObject(), "Count", ui::kTitle, {.anchor = anchor::kTop, .at = {0, -6}, .size = {kInnerWidth, 80}})
        .SetText(fmt::format("{}x", contents.gems));
    Object& row = ui::Row(GetObject(), 16, {.at = {0, kContentsY}});
    // Contents already include the bonus: 1000 gems with 20 percent extra show "1200x" above and a
    // struck "1000x" here. Without a bonus the two are equal and the base count is left out.
    if (contents.gems > offer.diamondCount) {
        ui::Value(row, "BaseCount", Struck(ui::Colored(ui::kNumber, ui::kSoftInk)), {.size = {150, 0}})
            .SetText(fmt::format("{}x", offer.diamondCount));
    }
    // A Goods holding only the lives, so that the gems, already written as a number, do not get an
    // icon too.
    Goods{.unlimitedLivesHours = contents.unlimitedLivesHours}.AddIcons(row, 108);
}

void BestOfferInApp::ShowPrices() {
    const InAppManager& store = Global<InAppManager>();
    const std::string& sku = offer.CurrentSku();
    // The discount is recognised by the product alone: CurrentSku returns something other than the
    // normal product only when the discounted one applies.
    const bool discounted = sku != offer.productSku;
    ShowPrice(buy->Caption(), sku);
    const ui::Tint tint = discounted ? ui::Tint::Red : ui::Tint::Green;
    // Grey takes precedence over both colours while purchases are unavailable.
    buy->SetFrame(ui::Tinted("button", PurchasesAvailability::IsAvailable() ? tint : ui::Tint::Grey));

    const StoreProduct* normal = store.GetProduct(offer.productSku);
    std::string former;
    // Without a normal product that can be bought there is no price to compare with, and a product
    // already paid for needs no comparison.
    if (normal && normal->availableToPurchase && !store.IsPaidFor(sku)) {
        // The discount goes before the bonus, so a discounted offer with extra gems shows the
        // normal price, not the increased one.
        if (discounted) {
            former = normal->priceText;
        } else if (offer.extraDiamondPercentage > 0) {
            former = offer.IncreasedPriceText(normal->priceText, normal->price);
        }
    }
    // Set even when empty, which clears the price that an earlier call may have left.
    formerPrice->SetText(former);
}

void BestOfferInApp::BuyItem() {
    if (!PurchasesAvailability::Check()) return;
    // Copied at the moment of the tap, because CurrentSku can change its answer before the
    // purchase ends, and Grant uses this name to decide whether the discount has been used.
    const std::string sku = offer.CurrentSku();
    // Captures the offer by value, not the tile, so the goods can be granted without the tile.
    const auto grant = [offer = offer, sku] { offer.Grant(sku); };
    Global<InAppManager>().BuyProductID(sku, Granting(sku, grant, this, [this] { Celebrate(); }));
}

void BestOfferInApp::Celebrate() {
    SoundManager::PlaySFXSound(offer.IsPack() ? AllAudioType::BankBundle : AllAudioType::BankNormal);
    offer.Contents().Celebrate(buy->GetObject());
    PunchScale(picture, {0.25f, 0.25f}, 0.6f, 6).SetUnscaled();
    // The grant may just have used up the discount; this shows the new price without waiting for
    // the next timer event.
    ShowPrices();
}

}  // namespace vantorel
