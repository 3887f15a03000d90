/*
 * Fills the shop's booster tab with a grid of cards, sorted by the level that unlocks each
 * booster. A card builds an unlocked and a locked look once, and picks between them each time it
 * is enabled. Buying goes through `BoostsBuyManager`: on success the card celebrates, and on
 * failure it calls back to its creator, which can show the gems instead.
 */
#include "level_rules/boosters/boosts_shop_tab.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/model/boosters_model.h"
#include "core/motion/pops.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_vfx.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts_buy_manager.h"
#include "level_rules/screens/info_bubble.h"

namespace vantorel {
namespace {

// Five cards across take 5 x 320 + 4 x 14 = 1656 units, and two rows take 2 x 324 + 12 = 660. A
// change to a card or a gap changes the size of the whole tab.
constexpr int kColumns = 5;
constexpr Vec2 kCardSize{320, 324};
constexpr Vec2 kCardSpacing{14, 12};
constexpr ui::Place kIconPlace{.at = {0, 44}, .size = {124, 124}};

class BoostShopCard : public Component {
public:
    BoostShopCard(BoostType boostType, std::function<void()> onPurchaseFail)
        : boostType(boostType), onPurchaseFail(std::move(onPurchaseFail)) {}

private:
    void Awake() override {
        Object& card = GetObject();
        ui::Text(card, BoostNameKey(boostType), ui::Sized(ui::kNumber, 30),
                 {.anchor = anchor::kTop, .at = {0, -10}, .size = {kCardSize.x - 28, 44}});
        AddUnlockedLook();
        AddLockedLook();
        AddInfoButton(card, [this] { return BoostInfoText(boostType); }, {.anchor = anchor::kTopLeft, .at = {12, -58}});
    }

    void AddUnlockedLook() {
        activeGraphics = ui::Fill(GetObject(), "Unlocked");
        // Kept because a purchase bounces this picture and plays the shimmer that is added to it
        // below.
        boostImage = ui::Icon(activeGraphics, BoostsResources::GetSprite(boostType), kIconPlace).GetObject();
        boostImage->Add<ShimmerVFX>();
        AddPackSizeText(activeGraphics, 42, {104, 10});
        boostAmountText = ui::Value(activeGraphics, "Amount", ui::Sized(ui::kNote, 28),
                                    {.at = {0, -38}, .size = {kCardSize.x - 28, 40}});
        AddBuyPackButton(activeGraphics, {.anchor = anchor::kBottom, .at = {0, 14}, .size = {250, 90}})
            .OnTap(this, &BoostShopCard::BuyBoosts);
    }

    void AddLockedLook() {
        inactiveGraphics = ui::Fill(GetObject(), "Locked");
        AddLockedBoostIcon(inactiveGraphics, boostType, kIconPlace);
        ui::Value(inactiveGraphics, "Level", ui::Sized(ui::kNote, 38), {.at = {0, -84}, .size = {240, 0}})
            .SetKey("level_number", Global<BoostersModel>().GetUnlockLevel(boostType));
    }

    // The unlock state is read anew each time, so a card built while its booster was locked turns
    // into one that sells. The amount is set at once as well, since the subscription lasts only
    // while the card is enabled and misses changes made in between.
    void OnEnable() override {
        const bool isUnlocked = Global<BoostersModel>().IsUnlocked(boostType);
        activeGraphics->SetActive(isUnlocked);
        inactiveGraphics->SetActive(!isUnlocked);
        GetEvent<BoostAmountChangedEvent>().Subscribe(WhileEnabled(), [this] { SetAmountText(); });
        SetAmountText();
    }

    void SetAmountText() {
        boostAmountText->SetKey("boost_you_have", Global<BoostsIngameData>().GetBoostAmount(boostType));
    }

    void BuyBoosts() {
        // A refused purchase has taken nothing, so the card only reports it and skips the
        // celebration.
        if (!BoostsBuyManager::BuyBoosts(boostType)) return onPurchaseFail();
        SoundManager::PlaySFXSound(AllAudioType::WaiterUpgraded);
        Bounce(boostImage, {0.35f, 0.35f}, 0.5f, 5);
        // The callback may run after the card is gone, so it holds its own reference to the
        // picture and checks it first. The amount is not touched here: it follows
        // `BoostAmountChangedEvent`.
        Global<VFXSystem>().PlayAt("Celebration", boostImage->WorldPosition(), [image = boostImage] {
            if (image) image->Require<ShimmerVFX>().DoAnimation(0);
        });
    }

    BoostType boostType;
    std::function<void()> onPurchaseFail;
    Ref<Object> activeGraphics;
    Ref<Object> inactiveGraphics;
    Ref<Object> boostImage;
    Ref<Label> boostAmountText;
};

}  // namespace

Object& AddBoostsShopTab(Object& page, std::function<void()> showGemsTab) {
    std::vector<BoostType> boosts;
    for (BoostType type : EnumValues<BoostType>()) boosts.push_back(type);
    // A stable sort, so boosters that unlock at the same level stay in the order of the enum.
    std::ranges::stable_sort(boosts, {}, [](BoostType type) { return Global<BoostersModel>().GetUnlockLevel(type); });
    Object& grid = ui::Grid(page, kColumns, kCardSpacing);
    for (BoostType type : boosts) {
        // Each card keeps its own copy of `showGemsTab`, which therefore must not rely on being
        // called from one card only.
        ui::Panel(grid, EnumName(type) + "Card", "ui/card", {.size = kCardSize}).Add<BoostShopCard>(type, showGemsTab);
    }
    return grid;
}

}  // namespace vantorel
