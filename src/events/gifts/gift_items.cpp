/*
 * Turns a gift item's name into its picture, its credit and its flight to a counter. A name is
 * reduced to its base by GiftItemBase, and skin packs are then told apart from the rest, which go
 * through GiftItemReward. GiftItemView shows one item, and DeliverTo moves it onto a canvas, flies
 * it and reports the landing through a callback. The flight credits nothing itself: ApplyGift is a
 * separate call, left to whoever handles that callback.
 */
#include "events/gifts/gift_items.h"

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/motion/prize_flight.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/reward.h"
#include "core/wallet/wallet.h"
#include "engine/base/fault.h"
#include "engine/tween/tweens.h"
#include "level/characters/characters_manager.h"

namespace vantorel {
namespace {

constexpr std::string_view kUnlimited = "Unlim";
constexpr Vec2 kItemSize{220, 250};
constexpr Vec2 kIconSize{170, 170};
constexpr float kLandingScale = 0.6f;
/// The bend of the path lies at this share of the way to the counter, level with the item.
constexpr float kBendShare = 0.7f;

}  // namespace

Sprite GiftItemIcon(std::string_view fullName) {
    if (IsSkinPackGift(GiftItemBase(fullName))) return "seasons/skin_pack";
    // The count of 0 serves because only the reward's picture is wanted here.
    if (const auto reward = GiftItemReward(fullName, 0)) return RewardIcon(*reward);
    throw std::invalid_argument(fmt::format("no gift item is called {}", fullName));
}

// A skin pack is opened for all characters and then selected for the six listed, and its count is
// ignored. Other names are credited as a reward of `count`, and a name that yields no reward
// throws.
void ApplyGift(std::string_view fullName, int count) {
    const std::string base = GiftItemBase(fullName);
    if (IsSkinPackGift(base)) {
        CharactersManager& characters = Global<CharactersManager>();
        characters.OpenSkinForAllCharacters(base);
        for (const CharacterType character : {CharacterType::MIKE, CharacterType::MIA, CharacterType::FLYNN,
                                              CharacterType::JENNY, CharacterType::LOUIE, CharacterType::OLLIE}) {
            characters.SelectSkinForCharacter(character, base);
        }
        return;
    }
    if (const auto reward = GiftItemReward(fullName, count)) return Credit(*reward);
    throw std::invalid_argument(fmt::format("no gift item is called {}", fullName));
}

Object* GiftDestination(std::string_view fullName) {
    const Ref<Object> counter = PrizeCounterFor(GiftItemBase(fullName));
    return counter ? &*counter : nullptr;
}

GiftItemView& GiftItemView::Create(Object& parent, std::string fullName, int count) {
    // The icon is looked up before anything is added to the parent, so an unknown name throws
    // without leaving an empty box behind.
    const Sprite icon = GiftItemIcon(fullName);
    Object& root = ui::Box(parent, fullName, {.size = kItemSize});
    Image& picture = ui::Icon(root, icon, {.anchor = anchor::kTop, .size = kIconSize});
    // An unlimited booster wears the sign of infinity.
    if (GiftItemBase(fullName).starts_with(kUnlimited) && GiftItemBase(fullName) != "UnlimitedLives") {
        ui::Icon(picture.GetObject(), "ui/infinity", {.anchor = anchor::kBottomRight, .size = {90, 60}});
    }
    Label& text = ui::Value(root, "Count", ui::Sized(ui::kCaption, 54), {.anchor = anchor::kBottom, .size = {220, 70}});
    text.SetText(GiftCountText(fullName, count));
    GiftItemView& view = root.Add<GiftItemView>();
    // The name is moved only here, after the icon, the box and the count text have used it.
    view.fullName = std::move(fullName);
    view.count = count;
    view.countText = text.GetObject();
    return view;
}

void GiftItemView::DeliverTo(Object& canvas, std::function<void()> landed) {
    Object* destination = GiftDestination(fullName);
    if (!destination) {
        // Set before the callback runs, so that the callback already finds the item delivered.
        delivered = true;
        landed();
        return;
    }
    countText->SetActive(false);
    countText->SetOpacity(0);
    Object& item = GetObject();
    item.SetParent(canvas);
    // The bend is placed on the canvas; the path itself runs through world points.
    const Vec2 start = canvas.ToLocal(item.WorldPosition());
    const Vec2 end = canvas.ToLocal(destination->WorldPosition());
    // FlyPrizes gets the bend as an offset from the item's world position. With the counter at x
    // 600 and the item at y -50 on the canvas, the bend lies at (420, -50).
    const Vec2 turn = canvas.ToWorld({kBendShare * end.x, start.y}) - item.WorldPosition();
    FlyPrizes({.carried = item,
               .start = item.WorldPosition(),
               .to = *destination,
               .turn = [turn](int) { return turn; },
               .landingScale = kLandingScale,
               .seconds = kGiftFlightSeconds,
               .ease = Ease::InQuad,
               .arrived =
                   [this, landed = std::move(landed)](int) {
                       delivered = true;
                       landed();
                       // The counter is asked for again, as the one found at take-off may have
                       // gone during the flight.
                       if (Object* counter = GiftDestination(fullName)) PunchScale(*counter, {0.15f, 0.15f}, 0.3f);
                   }});
}

}  // namespace vantorel
