/*
 * Draws one offer as a card with a picture, a name and a foot that holds a price, a lock reason or
 * a finished mark. Make creates the button, stores what drawing needs and calls Show, which
 * discards the old content and builds it anew from the offer. The Add methods read the stored
 * offer and fill `picture`, `lock` and `lockReason`, which ShowLockedHint and Shine animate later.
 * Taps are passed on through `tapped`, so the owner of the tile decides what they do.
 */
#include "shop/equipment/shop_tile.h"

#include <algorithm>

#include "core/motion/scale_effects.h"
#include "core/sound/sound_manager.h"
#include "core/vfx/shimmer_image_ui.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "shop/equipment/item_picture.h"
#include "shop/widgets/stars_panel.h"

namespace vantorel {
namespace {

// Taken off both sides of the card, so the picture well and the name are 32 narrower than the
// card.
constexpr float kRim = 16;
constexpr float kWellHeight = 214;
constexpr Vec2 kPictureMargin{36, 30};
constexpr float kFootHeight = 92;
constexpr float kFootLift = 20;
constexpr float kWidestFoot = 326;
constexpr Color kLockedWell = Color::Hex(0xa39488);
constexpr Color kLockedTint = Color::Hex(0x9c8f88, 0.75f);
constexpr float kShineSeconds = 0.8f;

// A card 410 wide has 378 between its rims, so the default limit of 326 applies. A card 336.8 wide
// gets a foot of 304.8.
ui::Place FootOf(const Object& card, float widest = kWidestFoot) {
    const float width = std::min(widest, card.Size().x - 2 * kRim);
    return {.anchor = anchor::kBottom, .at = {0, kFootLift}, .size = {width, kFootHeight}};
}

void AddRibbon(Object& parent) {
    Object& ribbon = ui::Panel(parent, "RecommendedRibbon", "shop/ribbon",
                               {.anchor = anchor::kTop, .at = {0, 30}, .size = {330, 64}});
    ui::Text(ribbon, "shop_recommended", ui::Sized(ui::kSmallCaption, 28), {.at = {0, 5}, .size = {250, 48}});
    ribbon.Add<PingPongScaler>(1.05f, 1.4f);
}

void AddFinishedMark(Object& parent, ui::Place place, bool hasUpgrades) {
    Object& row = ui::Row(ui::Box(parent, "Finished", place), 12);
    ui::Icon(row, "ui/check_round", {.size = {64, 64}});
    Label& text =
        ui::Text(row, hasUpgrades ? "shop_maxed" : "shop_owned", ui::Colored(ui::Sized(ui::kNumber, 36), ui::kGreen));
    // The width of the words depends on the language, so the label takes the size its text needs
    // before the row places it beside the check mark.
    text.GetObject().SetSize(text.PreferredSize());
}

}  // namespace

ShopTile& ShopTile::Make(Object& parent, const Offer& offer, Color accent, Vec2 size, ui::TextSizeGroup& names) {
    ui::PushButton& card = ui::SpriteButton(parent, offer.Item().station.name, "ui/card", {.size = size});
    ShopTile& tile = card.GetObject().Add<ShopTile>();
    // The tile can be captured by reference because it is a component of the same object as the
    // button.
    card.OnTap(&tile, [&tile] { tile.tapped.Publish(); });
    tile.card = card;
    tile.accent = accent;
    tile.names = names;
    // Show comes last, because it uses the card, the accent and the names group set above.
    tile.Show(offer);
    return tile;
}

void ShopTile::Show(const Offer& newOffer) {
    // Stored before anything is drawn, since the helpers below read the member and not the
    // parameter.
    offer = newOffer;
    GetObject().SetActive(offer.hasTile);
    // There is no content on the first call from Make; later calls remove the previous drawing as
    // a whole.
    if (content) content->Destroy();
    content = ui::Fill(card->Face(), "Content");
    const bool locked = offer.look == TileLook::Locked;
    // A locked card is silenced because ShowLockedHint plays a sound of its own.
    card->silent = locked;

    const float width = GetObject().Size().x - 2 * kRim;
    AddPicture(AddPictureWell(content, locked ? kLockedWell : accent,
                              {.anchor = anchor::kTop, .at = {0, -kRim}, .size = {width, kWellHeight}}));
    // The name sits 20 + 92 = 112 above the card's lower edge, directly on top of the foot.
    Label& name = ui::Value(content, "Name", ui::Sized(ui::kHeading, 34),
                            {.anchor = anchor::kBottom, .at = {0, kFootLift + kFootHeight}, .size = {width, 50}});
    // The lambda keeps its own copy of the key, so it does not depend on `offer`, which the next
    // Show replaces.
    name.SetComposed([key = offer.Item().name] { return TranslatePhrase(key); });
    if (names) names->Add(name);

    // The price, the lock reason and the finished mark all take the place given by FootOf, so an
    // offer should lead to just one of them.
    if (offer.IsOnSale()) AddPrice();
    if (locked) AddLockReason();
    if (offer.look == TileLook::Finished) {
        AddFinishedMark(content, FootOf(GetObject()), offer.Item().HasUpgrades());
    }
    if (offer.recommended) AddRibbon(content);
}

void ShopTile::AddPicture(Object& well) {
    picture = AddItemPicture(well, offer.Item().picture, offer.level, {.size = well.Size() - kPictureMargin});
    if (offer.look == TileLook::Locked) {
        // Each layer of the picture must have an Image, as Require demands one.
        for (Object* layer : picture->Children()) layer->Require<Image>().SetColor(kLockedTint);
        // `lock` is set in this branch alone, so it is meaningful just while the tile is locked.
        lock = ui::Icon(well, "ui/lock", {.size = {104, 104}}).GetObject();
    } else if (offer.owned && offer.Item().HasUpgrades()) {
        Object& pill =
            ui::Panel(well, "Level", "ui/pill_dark", {.anchor = anchor::kBottom, .at = {0, -14}, .size = {112, 48}});
        StarsPanel::Make(pill, kTopUpgradeLevel, 42, {.at = {0, 1}}).ShowStars(offer.level);
    }
}

void ShopTile::AddPrice() {
    // An offer on sale that is not an upgrade is drawn as a purchase, with the green button and
    // the cart.
    const bool isUpgrade = offer.look == TileLook::Upgradable;
    Object& button = ui::Panel(content, isUpgrade ? "Upgrade" : "Buy",
                               ui::Tinted("button", isUpgrade ? ui::Tint::Blue : ui::Tint::Green), FootOf(GetObject()));
    ui::Icon(button, isUpgrade ? "ui/upgrade" : "ui/cart", {.anchor = anchor::kLeft, .at = {20, 8}, .size = {58, 58}});
    if (offer.recommended) button.Add<ShimmerImageUI>(ShimmerImageSettings{.cycleTime = 3});
    // The price is optional. Without one the button keeps its icon but shows no coin and no
    // number.
    if (!offer.price) return;
    ui::Icon(button, "ui/coin", {.anchor = anchor::kRight, .at = {-22, 8}, .size = {56, 56}});
    Label& price = ui::Value(button, "Price", ui::Sized(ui::kTitle, 44));
    // The side insets of 78 keep the number clear of the icons: 20 + 58 on the left, 22 + 56 on
    // the right.
    price.GetObject().Stretch(78, 2, 78, 18);
    price.SetText(std::to_string(*offer.price));
}

void ShopTile::AddLockReason() {
    // Passing the card's full width lifts the 326 limit, so the text may fill the space between
    // the rims: 378 on a card 410 wide.
    lockReason = ui::Value(content, "LockReason", ui::Sized(ui::kNote, 30), FootOf(GetObject(), GetObject().Size().x));
    // An awaited level takes precedence. Otherwise the group decides whether the previous item
    // must be upgraded or just bought.
    if (offer.awaitedLevel) {
        lockReason->SetKey("shop_opens_at", *offer.awaitedLevel);
    } else {
        const bool needsUpgrade = offer.group->needsUpgradeOfPrevious;
        lockReason->SetComposed(
            [key = needsUpgrade ? "shop_upgrade_first" : "shop_buy_first", previous = offer.Previous().name] {
                return Translate(key, TranslatePhrase(previous));
            });
    }
}

// Needs the lock and the reason label, so call it only while the offer shown is Locked, as
// ShopPage does.
void ShopTile::ShowLockedHint(float seconds) {
    SoundManager::PlaySFXSound("Denied");
    // Ends a punch still running from an earlier tap, so that the new one starts from the rest
    // position.
    CompleteTweens(*lock);
    PunchRotation(lock, 20, seconds);
    Label& reason = lockReason;
    reason.SetColor(ui::kRed);
    // The lambda refers to this label itself and not to `lockReason`, so a label made by a later
    // Show is not recoloured.
    After(&reason, seconds, [&reason] { reason.SetColor(ui::kSoftInk); });
}

void ShopTile::Shine() {
    SoundManager::PlaySFXSound(AllAudioType::ShineEffect);
    PunchScale(picture, Vec2{0.2f}, kShineSeconds, 4);
    for (Object* layer : picture->Children()) layer->Add<ShimmerVFX>(kShineSeconds).DoAnimation(0);
}

}  // namespace vantorel
