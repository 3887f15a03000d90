/*
 * Builds the tiles for unlocked and locked boosters and keeps the unlocked kind up to date. Make
 * creates the button, attaches the component and calls Wire, which fills the references that
 * UpdateUi, DisplayTimer and Celebrate rely on. Taps leave through OnButtonClick and the chosen
 * state comes in through UpdateUi, so the tile stores no such state. A countdown drives the time
 * label between those calls. AddPregameBoostClosed makes a plain button instead, with an unlock
 * hint and an animated progress bar.
 */
#include "level_rules/boosters/pregame_boost_choose_button.h"

#include "core/model/app_model.h"
#include "core/model/boosters_model.h"
#include "core/model/progress.h"
#include "core/motion/loop_chain.h"
#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "core/ui/countdown.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "engine/text/localization.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/screens/info_bubble.h"

namespace vantorel {
namespace {

constexpr float kMarkSide = 64;
constexpr float kFillSeconds = 0.7f;
constexpr int kSecondsInHour = 3600;

// Matches two enums whose names differ in places: a DoubleCoins recommendation, for one, means
// PriceDoubler. With no level data, or a recommendation not listed here, no tile counts as
// recommended.
bool IsRecommended(BoostType type) {
    const auto& level = Global<AppModel>().LevelData;
    switch (level ? level->RecommendedBoostToUse : RecommendedBoostType::none) {
        case RecommendedBoostType::BurnProofer:
            return type == BoostType::BurnProofer;
        case RecommendedBoostType::DoubleCoins:
            return type == BoostType::PriceDoubler;
        case RecommendedBoostType::EasyCombo:
            return type == BoostType::EasyCombo;
        case RecommendedBoostType::InstantCook:
            return type == BoostType::InstantCook;
        default:
            return false;
    }
}

void AddRibbon(Object& face) {
    Object& ribbon = ui::Panel(face, "Recommended", "ui/button_gold",
                               {.anchor = anchor::kTopLeft, .at = {-14, 26}, .size = {168, 60}});
    ribbon.SetRotation(6);
    ui::Text(ribbon, "boost_recommended", ui::Sized(ui::kTitle, 28), {.at = {0, 5}, .size = {152, 44}});
}

/// Swells a locked tile, and fills its bar anew.
class BoosterAnimationRequest : public RectTransformScaleAnimation {
public:
    BoosterAnimationRequest(ui::Bar& fillBar, float share) : fillBar(fillBar), share(share) { scaleSize = 1.08f; }

    float Begin() override {
        FillBar();
        RectTransformScaleAnimation::Begin();
        return eachChainDuration;
    }

private:
    void Start() override { FillBar(); }

    void FillBar() {
        // Start and Begin both come here, so a fill still running is left alone. Without this
        // check the second caller would throw the bar back to 0 halfway.
        if (IsTweening(fillBar)) return;
        fillBar->SetShare(0);
        fillBar->TweenShare(share, kFillSeconds);
    }

    Ref<ui::Bar> fillBar;
    float share;
};

}  // namespace

PregameBoostChooseButton& PregameBoostChooseButton::Make(Object& parent, BoostType boostType) {
    ui::PushButton& button = ui::SpriteButton(parent, EnumName(boostType), "ui/tile", {.size = kSize});
    auto& tile = button.GetObject().Add<PregameBoostChooseButton>(boostType);
    // Wire reads button to find the face, so the reference has to be set first.
    tile.button = button;
    tile.Wire(button.GetObject());
    return tile;
}

void PregameBoostChooseButton::Wire(Object& root) {
    Object& face = button->Face();
    boostImage = ui::Icon(face, BoostsResources::GetSprite(boostType), {.at = {0, 4}, .size = {140, 140}}).GetObject();
    stock = BoostStockMark::Make(face, boostType, kMarkSide).GetObject();
    boostChosenGo = ui::Box(face, "Chosen", {.anchor = anchor::kBottomRight, .at = {14, -14}, .size = {78, 78}});
    boostChosenGo->Add<Image>("ui/check_round", ImageFit::Contain);
    boostChosenGo->SetActive(false);
    boostChosenGo->Add<Tick>();
    AddUnlimitedTimer(face);
    // Decided once, while the tile is built; UpdateUi does not revisit the ribbon.
    if (IsRecommended(boostType)) AddRibbon(face);
    AddInfoButton(root, [this] { return BoostInfoText(boostType); }, {.anchor = anchor::kTopRight, .at = {14, 16}});
    button->OnTap(this, [this] { OnButtonClick.Publish(boostType); });
}

void PregameBoostChooseButton::AddUnlimitedTimer(Object& face) {
    Object& pill =
        ui::Panel(face, "Unlimited", "ui/pill_dark", {.anchor = anchor::kBottom, .at = {0, -12}, .size = {204, 52}});
    ui::Icon(pill, "ui/infinity", {.anchor = anchor::kLeft, .at = {4, 0}, .size = {50, 50}});
    timerText = ui::Value(pill, "Time", ui::Sized(ui::kTitle, 28), {.at = {22, 0}, .size = {144, 44}});
    // The countdown sits on the pill itself, which lets UpdateUi show or hide the whole pill
    // through the countdown's object.
    countdown = pill.Add<CountdownBehaviour>();
    countdown->OnTick.Subscribe(this, &PregameBoostChooseButton::DisplayTimer);
    // The end is announced through a global event, and the handler does not redraw the tile; its
    // look changes with the next UpdateUi.
    countdown->OnCountdownEnd.Subscribe(
        this, [this] { GetEvent<FinishUnlimitedBoostGameEvent>().InvokeForGlobal(boostType); });
}

// An unlimited period outranks the chosen mark. Unlimited gives the selected frame and the timer
// pill, chosen alone gives the selected frame and the check, and neither gives the plain frame and
// the stock.
void PregameBoostChooseButton::UpdateUi(bool chosen) {
    const BoostsIngameData& inventory = Global<BoostsIngameData>();
    const bool unlimited = inventory.IsUnlimitedNow(boostType);
    button->SetFrame(chosen || unlimited ? "ui/card_selected" : "ui/tile");
    boostChosenGo->SetActive(chosen && !unlimited);
    stock->SetActive(!chosen && !unlimited);
    countdown->GetObject().SetActive(unlimited);
    if (!unlimited) return;
    countdown->SetTimer(inventory.UnlimitedTimeToInt(boostType));
    // Writes the label at once, so that no old or empty text stands there until the next tick.
    DisplayTimer(countdown->RemainingSeconds());
}

void PregameBoostChooseButton::DisplayTimer(int secondsLeft) {
    // Minutes wrap at 60 because whole hours go in front: 3725 seconds give "02:05" here and 1
    // hour, so "01:02:05". Under an hour the hours are left out, and 59 seconds read "00:59".
    const std::string minutes = fmt::format("{:02}:{:02}", secondsLeft / 60 % 60, secondsLeft % 60);
    const int hours = secondsLeft / kSecondsInHour;
    timerText->SetText(hours > 0 ? fmt::format("{:02}:{}", hours % 24, minutes) : minutes);
}

void PregameBoostChooseButton::Celebrate() {
    if (!IsActiveAndEnabled()) return;
    Bounce(boostImage, {0.3f, 0.3f}, 0.45f, 5);
    Global<VFXSystem>().PlayOneShot("ButtonBoost", GetObject());
}

void AddPregameBoostClosed(Object& parent, BoostType boostType) {
    ui::PushButton& tile =
        ui::SpriteButton(parent, EnumName(boostType) + "Locked", "ui/card", {.size = PregameBoostChooseButton::kSize});
    Object& root = tile.GetObject();
    const int levelToOpen = Global<BoostersModel>().GetUnlockLevel(boostType);
    tile.OnTap(&tile, [&root, levelToOpen] {
        ShowInfoBubble(root, fmt::format("{} {}", Translate("UnlockAtLevel"), levelToOpen));
    });
    AddLockedBoostIcon(tile.Face(), boostType, {.at = {0, 24}, .size = {124, 124}});

    ui::Bar& bar = ui::ProgressBar(tile.Face(), "Progress", ui::Tint::Gold,
                                   {.anchor = anchor::kBottom, .at = {0, 8}, .size = {180, 48}});
    ui::Value(bar.GetObject(), "Level", ui::Sized(ui::kTitle, 28), {.size = {168, 44}})
        .SetKey("level_number", levelToOpen);
    // Both sides are cast because integer division would give 0 for a level short of the goal.
    // With NextLevel at 6 and an unlock level of 8 the bar fills to 0.75.
    const float share = static_cast<float>(Progress::NextLevel()) / static_cast<float>(levelToOpen);
    root.Add<AnimationLoopChain>().AddRequest(root.Add<BoosterAnimationRequest>(bar, share));
}

}  // namespace vantorel
