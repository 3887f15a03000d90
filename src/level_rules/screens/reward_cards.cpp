/*
 * Builds a win's stage and deals the star, the coins and, in season, a third card onto it with
 * delayed tweens. Make sets the scene and passes the hand to Deal, which fills the refs that
 * RevealCoins and ShowComboCoins work on. Positions and scales nest: a card lies in the hand, the
 * hand on the table and the table on the stage.
 */
#include "level_rules/screens/reward_cards.h"

#include "core/motion/pops.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "engine/tween/tweens.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/screens/difficulty_look.h"
#include "level_rules/screens/season_card.h"

namespace vantorel {
namespace {

struct CardData {
    Vec2 position;
    float rotation;
    float size;
};

// The hand of cards, and each card in it.
constexpr CardData kCompositionWithAds{{0, 0}, 0, 1};
// The offset is in table units: -102 becomes -132.6 on the stage, which with the table at -24 puts
// the hand's origin at -156.6, against -142 above the ad panel. The scales multiply too, so the
// coin card shows at 0.95 * 1.1 * 1.3, about 1.36.
constexpr CardData kCompositionAlone{{0, -102}, 0, 1.1f};
constexpr CardData kLeftCard{{-96.5f, 97.5f}, 14, 0.95f};
constexpr CardData kMiddleCard{{120, 118}, -3.6f, 0.95f};

constexpr Vec2 kStageSize{1000, 440};
constexpr float kTableScale = 1.3f;
constexpr float kHalfFlipSeconds = 0.15f;

void Apply(Object& object, const CardData& data) {
    object.SetPosition(data.position);
    object.SetRotation(data.rotation);
    object.SetScale(data.size);
}

/// It is dealt after `delay`.
Object& AddCard(Object& hand, std::string name, Sprite face, const CardData& data, float delay) {
    Object& card = ui::Panel(hand, std::move(name), face, {});
    // Until its delay is over the card waits at the hand's origin with scale 0, so it can't be
    // seen. It starts 60 past its final rotation: the left card turns from 74 to 14.
    Apply(card, {{0, 0}, data.rotation + 60, 0});
    TweenPosition(card, data.position, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenRotation(card, data.rotation, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenScale(card, data.size, 0.5f, Ease::OutBack).SetDelay(delay);
    return card;
}

Object& AddCardIcon(Object& card, Sprite icon) {
    return ui::Icon(card, icon, {.at = {0, 32}, .size = {136, 136}}).GetObject();
}

Label& AddCardAmount(Object& card) {
    return ui::Value(card, "Amount", ui::Sized(ui::kTitle, 48), {.at = {0, -80}, .size = {168, 64}});
}

void Decorate(Object& stage) {
    AddStageLight(stage, {0, 0});
    Global<VFXSystem>().GetEffect("StageGlitter", &stage)->Play();
    ui::Icon(stage, "results/bunting", {.anchor = anchor::kTopLeft});
    // An x scale of -1 mirrors the same sprite for the other corner.
    ui::Icon(stage, "results/bunting", {.anchor = anchor::kTopRight}).GetObject().SetScale({-1, 1});
}

}  // namespace

RewardCards& RewardCards::Make(Object& body, LevelData::LevelDifficult difficulty, bool withAdPanel, int seasonCoins) {
    Object& stage = AddStage(body, difficulty, {.anchor = anchor::kTop, .at = {0, 8}, .size = kStageSize});
    Decorate(stage);
    // Either composition comes to lie in the middle of the stage.
    Object& table = stage.AddChild("Cards", {-14, withAdPanel ? -142 : -24});
    table.SetScale(kTableScale);
    Object& hand = table.AddChild("Composition");
    Apply(hand, withAdPanel ? kCompositionWithAds : kCompositionAlone);
    auto& cards = stage.Add<RewardCards>();
    cards.Deal(hand, seasonCoins);
    return cards;
}

void RewardCards::Deal(Object& hand, int seasonCoins) {
    Object& starCard = AddCard(hand, "StarCard", "results/card_star", kLeftCard, 0.25f);
    starImg = AddCardIcon(starCard, "ui/star");
    AddCardAmount(starCard).SetText("+1");
    coinCard = AddCard(hand, "CoinCard", "results/card_coins", kMiddleCard, 0.45f);
    coinImg = AddCardIcon(coinCard, "ui/coin");
    // The count starts at 0, and Deal never sets the real amount; that is left to the user of
    // `rewardCoins`.
    rewardCoins = CountUpText::Make(AddCardAmount(coinCard), 0);
    cardBack = ui::Icon(coinCard, "results/card_back").GetObject();
    // A third card moves the hand over, so that the three stay in the middle.
    if (AddSeasonCard(hand, seasonCoins, 0.65f)) hand.SetPosition(hand.Position() - Vec2{108, 0});
}

// Scales the same card as the deal does, whose tween runs until 0.95 s after Make (0.45 of delay,
// 0.5 of motion), so it belongs after that.
Routine RewardCards::RevealCoins() {
    const Vec2 edgeOn{0, kMiddleCard.size * 1.1f};
    // Awaited, because the back may vanish only while the card has no width; any sooner and the
    // swap would show.
    co_await TweenScale(coinCard, edgeOn, kHalfFlipSeconds, Ease::InSine);
    cardBack->SetActive(false);
    SoundManager::PlaySFXSound("PopupOpen");
    // Not awaited: the routine ends as the card starts to open, 0.15 s in, and the opening takes
    // another 0.3 s.
    TweenScale(coinCard, kMiddleCard.size, 2 * kHalfFlipSeconds, Ease::OutBack);
}

void RewardCards::ShowComboCoins(int comboCoins, float seconds) {
    // As a child of the coin card the sticker shares its tilt and scale: -6 on top of -3.6 makes
    // -9.6.
    Object& sticker = coinCard->AddChild("ComboCoins", {176, -24});
    sticker.SetRotation(-6);
    ui::Icon(sticker, "ui/goal_combos", {.at = {0, 34}, .size = {88, 88}});
    const TextStyle style = ui::Colored(ui::Sized(ui::kCaption, 30), kEarningColor);
    ui::Value(sticker, "Caption", style, {.at = {0, -46}, .size = {150, 88}}).SetKey("level_combo_coins", comboCoins);
    PopIn(sticker, seconds);
    SoundManager::PlaySFXSound(AllAudioType::Combo4x);
}

}  // namespace vantorel
