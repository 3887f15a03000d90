/*
 * Shows a lost level: what it cost, what it paid and the ways on. The caller passes the savings
 * from before the payment, and AddOutcomes takes them again so that the counters run from the old
 * figures to the new ones. ShowLives keeps the lives counter and the replay button up to date
 * through two events, and it needs the parts that Wire and AddButtons create first. Close,
 * OpenShop and Replay each announce the loss before they move on.
 */
#include "level_rules/screens/goal_failed_ui.h"

#include "core/events/core_events.h"
#include "core/model/level_data.h"
#include "core/motion/pops.h"
#include "core/scenes/shop_tips.h"
#include "core/services/chest_challenge.h"
#include "core/ui/kit.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/animation/animator.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "level_rules/screens/count_up_text.h"
#include "level_rules/screens/difficulty_look.h"
#include "level_rules/screens/goal_result.h"
#include "level_rules/screens/try_again_boosts.h"
#include "monetization/piggy_bank/piggy_bank_state.h"

namespace vantorel {
namespace {

constexpr float kSadDelay = 2;
constexpr float kCountSeconds = 2;
constexpr float kBetweenOutcomes = 0.15f;
constexpr Vec2 kButtonSize{440, 0};

/// What the loss took or gave: a picture over a caption. It has no frame, since there is nothing to tap.
struct Outcome {
    Object& picture;
    /// Holds the amount, above the picture.
    Object& bubble;
    Label& amount;
};

Outcome AddOutcome(Object& row, std::string name, std::string_view captionKey, Sprite sprite) {
    Object& root = ui::Box(row, std::move(name), {.size = {310, 380}});
    Object& picture = ui::Icon(root, sprite, {.at = {0, -22}, .size = {210, 178}}).GetObject();
    Object& bubble = root.AddChild("Bubble");
    Label& amount = ui::Value(bubble, "Amount", ui::Sized(ui::kTitle, 68), {.at = {0, 118}, .size = {280, 0}});
    ui::Text(root, captionKey, ui::Sized(ui::kCaption, 34), {.at = {0, -142}, .size = {310, 52}});
    // The new card is already among the row's children, so the first waits 0.15 s, the second 0.3
    // s and the third 0.45 s.
    PopIn(root, 0.35f).SetDelay(kBetweenOutcomes * static_cast<float>(row.ChildCount()));
    return {picture, bubble, amount};
}

}  // namespace

// Reads both sums at the moment of the call. One reading has to be taken before the loss is paid
// and handed to the constructor; AddOutcomes takes the other.
GoalFailedUI::Savings GoalFailedUI::Savings::Now() {
    return {Global<Wallet>().TotalCoin(), piggy_bank::Coins()};
}

void GoalFailedUI::Wire() {
    Object& body = MakeFrame({1120, 900});
    frame->title->SetKey("level_failed", level.CurrentLevelOfGame());
    frame->close->OnTap(this, &GoalFailedUI::Close);
    Animator& chef = AddChef("Worried");
    // The chef looks worried for two seconds before he turns sad. The timer is tied to the
    // animator that its callback uses.
    After(&chef, kSadDelay, [&chef] { chef.Play("Sad"); });
    AddGoalResult(body, level, {.anchor = anchor::kTop, .at = {0, -6}});
    AddOutcomes(body);
    AddButtons(body);

    const ui::Place corner{.anchor = anchor::kTopRight, .at = {-ui::kGap, -ui::kGap}, .size = {220, 0}};
    lives = ui::Counter(GetObject(), "Lives", "ui/heart", corner).value;
    GetEvent<HeartsUpdatedEvent>().Subscribe(this, [this] { ShowLives(); });
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, &GoalFailedUI::ShowLives);
    // Fills in the labels and picks the visible button at once instead of waiting for the first
    // event. It comes after AddButtons because it uses `replay` and `nextLife`.
    ShowLives();
    if (const auto& addChest = Global<LevelChestCollectable>().add) addChest(GetObject(), false);
}

void GoalFailedUI::AddOutcomes(Object& body) {
    Object& row = ui::Row(AddStage(body, level.Data().DifficultyLevel, {.at = {0, 2}, .size = {1000, 400}}), 12);
    // With unlimited lives nothing was lost, so the row has two cards instead of three.
    if (!Global<Lives>().HasUnlimitedLives()) {
        const Outcome life = AddOutcome(row, "Life", "level_life_lost", "ui/heart_broken");
        life.amount.SetText("-1");
        PunchRotation(life.picture, 14, 0.8f, 6).SetDelay(0.5f);
    }

    const Outcome reward = AddOutcome(row, "Reward", "level_earned", "results/coin_pile");
    CountUpText::Make(reward.amount, 0).CountTo(level.TotalCoins(), kCountSeconds);

    const Savings after = Savings::Now();
    const Outcome piggy = AddOutcome(row, "PiggyBank", "level_piggy_bank", "results/piggy");
    // Starts from the old content, not from zero: a piggy bank that went from 40 to 55 counts only
    // those 15 up.
    CountUpText::Make(piggy.amount, before.piggyBank).CountTo(after.piggyBank, kCountSeconds);
    // Only the bubble with the amount bobs; the picture and the caption are outside it and stay
    // still.
    TweenPositionY(piggy.bubble, 10, 1, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    // Nothing flies to the wallet here, so it counts along with the reward that it has been paid.
    AddWalletTally(GetObject(), before.wallet).CountTo(after.wallet, kCountSeconds);
}

void GoalFailedUI::AddButtons(Object& body) {
    Object& row = ui::Row(body, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 10}});
    ui::Spends(ui::IconTextButton(row, "Shop", "ui/cart", "level_shop", ui::Tint::Blue, {.size = kButtonSize}))
        .OnTap(this, &GoalFailedUI::OpenShop);
    replay = ui::IconTextButton(row, "Replay", "ui/retry", "level_replay", ui::Tint::Green, {.size = kButtonSize})
                 .OnTap(this, &GoalFailedUI::Replay)
                 .GetObject();
    // As wide as the replay button, whose place it takes, so swapping the two leaves the width of
    // the row unchanged.
    nextLife = ui::Value(row, "NextLife", ui::kBody, {.size = {kButtonSize.x, 110}});
}

void GoalFailedUI::ShowLives() {
    const int count = Global<Lives>().Count();
    lives->SetText(Global<Lives>().HasUnlimitedLives() ? "∞" : std::to_string(count));
    // The two conditions exclude each other, so a count of 1 shows the button and a count of 0
    // shows the time to the next life.
    replay->SetActive(count > 0);
    nextLife->GetObject().SetActive(count == 0);
    // Set on every call, so each timer event moves the countdown on.
    nextLife->SetKey("level_next_life", Global<Lives>().HeartTimerText());
}

void GoalFailedUI::Close() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    level.GoToLobby();
}

void GoalFailedUI::OpenShop() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    // A note rather than a call, so that a lobby that has to be loaded afresh opens the shop all the same.
    ShopTips::Ask(ShopTeamMenu::Shop);
    level.GoToLobby();
}

void GoalFailedUI::Replay() {
    level.AnnounceLeave(LevelCompletionStatus::Loss);
    // With no boost opened there is nothing to choose, so the level restarts at once. Otherwise
    // this screen is hidden, not destroyed, while the boosts screen is open under the same parent,
    // and it comes back with its entrance when that screen is closed.
    if (!PregameBoostButtonsUi::IsAnyBoostOpened()) return level.TryAgain();
    GetObject().SetActive(false);
    Open<TryAgainBoosts>(*GetObject().Parent(), level).OnClosed.Subscribe(this, [this] {
        GetObject().SetActive(true);
        frame->Appear();
    });
}

}  // namespace vantorel
