#include "level_rules/screens/goal_failed_ui.h"

#include "core/events/core_events.h"
#include "core/save/data_utils.h"
#include "core/ui/kit.h"
#include "core/wallet/hearts.h"
#include "engine/animation/animator.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "level_rules/screens/goal_result.h"
#include "level_rules/screens/try_again_boosts.h"
#include "lobby/lobby_controller.h"

namespace vantorel {
namespace {

constexpr float kSadDelay = 2;
constexpr float kCountSeconds = 2;
constexpr float kWalletDelay = 3.5f;
constexpr Vec2 kButtonSize{440, 0};

/// Returns the pill for its number.
Object& AddPayout(Object& row, std::string name, std::string_view titleKey, Sprite picture) {
    Object& tile = ui::Panel(row, std::move(name), "ui/inset", {.size = {440, 340}});
    Object& pill = ui::Panel(tile, "Pill", "ui/pill", {.anchor = anchor::kBottom, .at = {0, 20}, .size = {240, 76}});
    ui::Value(pill, "Amount", ui::kNumber, {.at = {0, 2}, .size = {200, 0}});
    ui::Text(tile, titleKey, ui::Sized(ui::kHeading, 40), {.anchor = anchor::kTop, .at = {0, -12}, .size = {400, 0}});
    ui::Icon(tile, picture, {.at = {0, 14}, .size = {190, 156}});
    return pill;
}

void CountUp(Object& pill, int from, int to) {
    CountUpText::Make(pill.Find("Amount")->Require<Label>(), from).CountTo(to, kCountSeconds);
}

}  // namespace

GoalFailedUI::Savings GoalFailedUI::Savings::Now() {
    return {Hearts::Instance().TotalCoin(), DataUtils::GetPiggyBankCoins()};
}

void GoalFailedUI::Wire() {
    Object& body = MakeFrame({1120, 880});
    frame->title->SetKey("level_failed", level.CurrentLevelOfGame());
    frame->close->OnTap(this, &GoalFailedUI::Close);
    Animator& chef = AddChef("Worried");
    After(&chef, kSadDelay, [&chef] { chef.Play("Sad"); });
    AddGoalResult(body, level, {.anchor = anchor::kTop, .at = {0, -6}});
    AddPayouts(body);
    AddButtons(body);
}

void GoalFailedUI::AddPayouts(Object& body) {
    const Savings after = Savings::Now();
    Object& row = ui::Row(body, ui::kGap, {.at = {0, 4}});
    CountUp(AddPayout(row, "Reward", "level_earned", "ui/coin"), 0, level.TotalCoins());
    Object& piggyBubble = AddPayout(row, "PiggyBank", "level_piggy_bank", "results/piggy");
    CountUp(piggyBubble, before.piggyBank, after.piggyBank);
    TweenPositionY(piggyBubble, piggyBubble.Position().y + 10, 1, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    AddWalletTally(GetObject(), before.wallet).CountTo(after.wallet, 1, kWalletDelay);
}

void GoalFailedUI::AddButtons(Object& body) {
    Object& row = ui::Row(body, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 16}});
    ui::IconTextButton(row, "Shop", "ui/cart", "level_shop", ui::Tint::Blue, {.size = kButtonSize})
        .OnTap(this, &GoalFailedUI::OpenShop);
    Object& replay =
        ui::IconTextButton(row, "Replay", "ui/retry", "level_replay", ui::Tint::Green, {.size = kButtonSize})
            .OnTap(this, &GoalFailedUI::Replay)
            .GetObject();
    const ui::Place corner{.anchor = anchor::kTopRight, .at = {-ui::kGap, -ui::kGap}, .size = {220, 0}};
    const ui::CounterParts lives = ui::Counter(GetObject(), "Lives", "ui/heart", corner);
    const auto showLives = [lives, &replay] {
        const bool unlimited = Hearts::Instance().UnlimitedLivesLeft() > TimeSpan::zero();
        lives.value.SetText(unlimited ? "∞" : std::to_string(DataUtils::GetHeartsCount()));
        replay.SetActive(DataUtils::GetHeartsCount() > 0);
    };
    GetEvent<HeartsUpdatedEvent>().Subscribe(this, showLives);
    showLives();
}

void GoalFailedUI::Close() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    level.GoToLobby();
}

void GoalFailedUI::OpenShop() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    level.GoToLobby([] {
        if (const auto lobby = LobbyController::instance()) lobby->ClickOnLoadShopPage();
    });
}

void GoalFailedUI::Replay() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    if (!PregameBoostButtonsUi::IsAnyBoostOpened()) return level.TryAgain();
    GetObject().SetActive(false);
    Open<TryAgainBoosts>(*GetObject().Parent(), level).OnClosed.Subscribe(this, [this] {
        GetObject().SetActive(true);
        frame->Appear();
    });
}

}  // namespace vantorel
