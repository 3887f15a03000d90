#include "events/gifts/gift_items.h"

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/base/fault.h"
#include "engine/tween/path.h"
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

std::optional<BoostType> Booster(std::string_view name) {
    return TryParseEnum<BoostType>(name);
}

}  // namespace

Sprite GiftItemIcon(std::string_view fullName) {
    const std::string base = GiftItemBase(fullName);
    if (base == "Coins") return "ui/coin";
    if (base == "Gems") return "ui/gem";
    if (base == "Stars") return "ui/star";
    if (base == "UnlimitedLives") return "ui/heart_infinite";
    if (IsSkinPackGift(base)) return "seasons/skin_pack";
    if (base.starts_with(kUnlimited)) return Sprite(fmt::format("ui/boost_{}", base.substr(kUnlimited.size())));
    if (Booster(base)) return Sprite(fmt::format("ui/boost_{}", base));
    throw std::invalid_argument(fmt::format("no gift item is called {}", fullName));
}

void ApplyGift(std::string_view fullName, int count) {
    const std::string base = GiftItemBase(fullName);
    Wallet& wallet = Global<Wallet>();
    Lives& lives = Global<Lives>();
    if (base == "Coins") return wallet.AddCoins(count);
    if (base == "Gems") return wallet.AddGems(count);
    if (base == "Stars") return wallet.AddStars(count);
    if (base == "UnlimitedLives") return lives.AddFreeUnlimitedLives(count);
    if (IsSkinPackGift(base)) {
        CharactersManager& characters = Global<CharactersManager>();
        characters.OpenSkinForAllCharacters(base);
        for (const CharacterType character : {CharacterType::MIKE, CharacterType::MIA, CharacterType::FLYNN,
                                              CharacterType::JENNY, CharacterType::LOUIE, CharacterType::OLLIE}) {
            characters.SelectSkinForCharacter(character, base);
        }
        return;
    }
    if (base.starts_with(kUnlimited)) {
        if (const auto boost = Booster(std::string_view(base).substr(kUnlimited.size()))) {
            return Global<BoostsIngameData>().AddUnlimitedBoost(*boost, count);
        }
    }
    if (const auto boost = Booster(base)) return Global<BoostsIngameData>().ChangeBoostsAmount(*boost, count);
    throw std::invalid_argument(fmt::format("no gift item is called {}", fullName));
}

Object* GiftDestination(std::string_view fullName) {
    const Ref<Object> counter = PrizeCounterFor(GiftItemBase(fullName));
    return counter ? &*counter : nullptr;
}

GiftItemView& GiftItemView::Create(Object& parent, std::string fullName, int count) {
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
    view.fullName = std::move(fullName);
    view.count = count;
    view.countText = text.GetObject();
    return view;
}

void GiftItemView::DeliverTo(Object& canvas, std::function<void()> landed) {
    Object* destination = GiftDestination(fullName);
    if (!destination) {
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
    const Vec2 bend{kBendShare * end.x, start.y};
    TweenScale(item, kLandingScale, kGiftFlightSeconds, Ease::InQuad).SetUnscaled();
    TweenPath(item, {canvas.ToWorld(bend), canvas.ToWorld(end)}, PathType::CatmullRom, kGiftFlightSeconds, Ease::InQuad)
        .SetUnscaled()
        .OnComplete([this, landed = std::move(landed)] {
            delivered = true;
            landed();
            if (Object* counter = GiftDestination(fullName)) PunchScale(*counter, {0.15f, 0.15f}, 0.3f);
            GetObject().Destroy();
        });
}

}  // namespace vantorel
