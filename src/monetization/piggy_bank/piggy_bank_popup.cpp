/*
 * Builds the piggy bank's popup and its lobby button, both drawn from the coins and step flags
 * saved by the state functions. The popup reads its config once, builds its controls in Awake, and
 * redraws them in Refresh whenever it becomes active or something changes; timer events then drive
 * its countdown. A watched video credits its step at once, and the later claim only plays the
 * show. A purchase moves the bank's coins to the wallet and resets the bank. The button reads
 * config and coins anew at each timer event.
 */
#include "monetization/piggy_bank/piggy_bank_popup.h"

#include <fmt/format.h>

#include <set>

#include "core/events/core_events.h"
#include "core/model/progress.h"
#include "core/motion/pops.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/services/database_manager.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "core/wallet/global_timer.h"
#include "core/wallet/wallet.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "monetization/purchases/selling.h"

namespace vantorel {
namespace {

using namespace piggy_bank;

constexpr char kVideoPlacement[] = "treasurechestreward";
constexpr int kLevelsBeforeButton = 15;
constexpr int kFlyingCoins = 20;
constexpr float kBarWidth = 1200;
constexpr Vec2 kItemSize{230, 400};

/// What each step gives, as it flies: a prize of PrizeAnimation and how many of it.
struct StepLook {
    const char* icon;
    const char* prize;
    int flying;
};
// The flying counts 1, 3 and 5 repeat the amounts that StepReward credits, so a change there needs
// one here too. Steps 3 and 5 have no flight: the claim of step 3 shows a gift popup instead, and
// step 5 has no claim.
constexpr std::array<StepLook, kSteps> kStepLooks{{{"ui/star", "Stars", 1},
                                                   {"ui/boost_ServeAll", "serve", 3},
                                                   {"ui/heart_infinite", "", 0},
                                                   {"ui/gem", "Gems", 5},
                                                   {"ui/coin", "", 0}}};

/// One step's controls.
struct PiggyItem {
    Ref<Label> txtCount;
    Ref<Object> completed;
    // Unset for step 5, as is btnClaim, because AddItem returns before making them.
    Ref<ui::PushButton> btnWatchAd;
    Ref<ui::PushButton> btnClaim;
};

// The controls must exist before Refresh runs, since it writes to them without testing for null.
// Saved state is the truth here; the fields only hold what the last Refresh read and what this
// opening has seen.
class PiggyBank : public ui::Dialog {
    void Awake() override {
        // Kept for the popup's whole life, so the places of the steps and the later comparisons
        // rest on one reading of the table.
        config = Config::Current();
        Object& body = MakeFrame({.title = "piggy_title", .size = {1500, 940}, .tint = ui::Tint::Purple});
        Object& top = ui::Box(body, "Top", {.anchor = anchor::kTop, .at = {0, -10}, .size = {1400, 300}});
        Object& pig = ui::Icon(top, "results/piggy", {.at = {-460, 30}, .size = {280, 238}}).GetObject();
        TweenScale(pig, 1.04f, 1.2f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
        Object& coins =
            ui::Panel(top, "Total", "ui/pill_dark", {.anchor = anchor::kBottom, .at = {-460, 0}, .size = {300, 70}});
        ui::Icon(coins, "ui/coin", {.anchor = anchor::kLeft, .at = {-10, 0}, .size = {80, 80}});
        totalPiggybankCoin = ui::Value(coins, "Amount", ui::Sized(ui::kCaption, 40), {.at = {20, 0}, .size = {200, 0}});

        // Both faces have the buy button in the same place: greyed while the bank fills, so its price shows early.
        const ui::Place buyPlace{.at = {0, -20}, .size = {420, 120}};
        // This box and inComplete cover the same area, and Refresh shows exactly one of them.
        inProgress = ui::Box(top, "Filling", {.at = {200, 0}, .size = {900, 300}});
        ui::Text(*inProgress, "piggy_filling", ui::kBody, {.anchor = anchor::kTop, .size = {880, 110}})
            .SetKey("piggy_filling", config.buyable);
        auto& greyedBuy = ui::TextButton(*inProgress, "Buy", "", ui::Tint::Green, buyPlace);
        greyedBuy.SetInteractable(false);
        // The caption is kept, not the button, because Refresh only has to write the price into
        // it.
        greyedPrice = greyedBuy.Caption();
        coinsWanted = ui::Value(*inProgress, "Wanted", ui::Sized(ui::kCaption, 40),
                                {.anchor = anchor::kBottom, .at = {0, 6}, .size = {880, 60}});

        inComplete = ui::Box(top, "Ready", {.at = {200, 0}, .size = {900, 300}});
        ui::Text(*inComplete, "piggy_ready", ui::kBody, {.anchor = anchor::kTop, .size = {880, 90}});
        auto& buy = ui::Spends(ui::TextButton(*inComplete, "Buy", "", ui::Tint::Green, buyPlace));
        buy.OnTap(this, &PiggyBank::BuyPiggyBankCoin);
        inappPrice = buy.Caption();
        Object& timer = ui::Row(*inComplete, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 6}});
        timer.SetName("Countdown");
        countdown = timer;
        ui::Icon(timer, "ui/clock", {.size = {60, 60}});
        timerText = ui::Value(timer, "Timer", ui::Sized(ui::kCaption, 40), {.size = {240, 0}});

        Object& steps = ui::Box(body, "Steps", {.anchor = anchor::kBottom, .at = {0, 20}, .size = {1400, 440}});
        // Must be made before the items, as AddItem asks the bar where each step's fill ends.
        progressBar = ui::ProgressBar(steps, "Bar", ui::Tint::Gold, {.size = {kBarWidth, 48}});
        totalAmmountInfo =
            ui::Value(progressBar->GetObject(), "Info", ui::Sized(ui::kSmallCaption, 30), {.size = {400, 0}});
        // Items are added in step order, which is what makes index step - 1 the right one in
        // piggyItems.
        for (int step = 1; step <= kSteps; ++step) AddItem(steps, step);
    }

    // With rising thresholds, the coins of step 2 give a fill of exactly 0.3, so its item stands
    // at that point of the bar, however many coins the step needs.
    void AddItem(Object& steps, int step) {
        // Each step stands where the bar's fill reaches it.
        const float x = progressBar->FillEndAt(BarFill(config.Threshold(step), config));
        Object& item = ui::Box(steps, fmt::format("Step{}", step), {.at = {x, 0}, .size = kItemSize});
        const StepLook& look = kStepLooks[static_cast<std::size_t>(step - 1)];
        Object& icon = ui::Icon(item, look.icon, {.anchor = anchor::kTop, .size = {120, 120}}).GetObject();
        // Remembered for GetReward, which bounces this icon when step 2 is claimed.
        if (step == 2) serveAll = icon;
        // The reference is good only within this call, since the next emplace_back may move the
        // vector. The tap handlers therefore capture the step number and look the item up again.
        PiggyItem& parts = piggyItems.emplace_back();
        parts.txtCount = ui::Value(item, "Count", ui::Sized(ui::kSmallCaption, 32), {.at = {0, 56}, .size = {220, 0}});
        parts.txtCount->SetText(std::to_string(config.Threshold(step)));
        parts.completed = ui::Icon(item, "ui/check_round", {.at = {0, 56}, .size = {64, 64}}).GetObject();
        parts.completed->SetName("Check");
        // The full mark has nothing to watch or claim, so its item ends with the count and the
        // check.
        if (step > kRewardSteps) return;
        const ui::Place below{.anchor = anchor::kBottom, .at = {0, 10}, .size = {200, 96}};
        parts.btnWatchAd = ui::IconTextButton(item, "Watch", "ui/video", "piggy_watch", ui::Tint::Purple, below);
        // The handlers take an index from 0, while the state functions count steps from 1.
        parts.btnWatchAd->OnTap(this, [this, step] { WatchVideoForReward(step - 1); });
        parts.btnClaim = ui::TextButton(item, "Claim", "piggy_claim", ui::Tint::Green, below);
        parts.btnClaim->OnTap(this, [this, step] { GetReward(step - 1); });
    }

    void OnEnable() override {
        // Comes before the subscription because it loads piggyBankValidity, which Countdown reads
        // at each timer event.
        Refresh();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { Countdown(); });
    }

    /// The popup's face, each time it becomes active and after every change.
    void Refresh() {
        // One reading serves the total, the choice of face and the steps, so that they agree with
        // each other.
        currentPiggyCoin = Coins();
        totalPiggybankCoin->SetText(std::to_string(currentPiggyCoin));
        totalAmmountInfo->SetText(fmt::format("{}/{}", currentPiggyCoin, config.Threshold(kSteps)));
        const bool ready = currentPiggyCoin >= config.buyable;
        inProgress->SetActive(!ready);
        inComplete->SetActive(ready);
        // Only the visible face gets its price; the other one is written when a later Refresh
        // shows it.
        ShowPrice(ready ? *inappPrice : *greyedPrice, kSku, " $");
        // Above zero here, because the bank is not ready: with buyable at 2000 and 1500 coins in,
        // 500 are still wanted.
        if (!ready) coinsWanted->SetKey("piggy_wanted", config.buyable - currentPiggyCoin);
        ShowSteps();
        // Follows ShowSteps, which sets the end time that this shows.
        Countdown();
    }

    // A rewarded step goes through four looks: out of reach, with its count and a greyed video
    // button; reached, with the button live; watched, with the count and the claim button; and
    // claimed, with only the check.
    void ShowSteps() {
        progressBar->SetShare(BarFill(currentPiggyCoin, config));
        for (int step = 1; step <= kSteps; ++step) {
            PiggyItem& item = piggyItems[static_cast<std::size_t>(step - 1)];
            const bool reached = currentPiggyCoin >= config.Threshold(step);
            // Step 5 counts as done by its coins alone. Its saved flag is written by Validity,
            // which runs after this loop, so the flag would come one Refresh late.
            const bool done = step == kSteps ? reached : IsStepDone(step);
            // CreditStep has already set the flag of a watched step, so this set is what keeps the
            // claim button up in place of the check.
            const bool claimable = watched.contains(step);
            item.txtCount->GetObject().SetActive(!(reached && done) || claimable);
            item.completed->SetActive(reached && done && !claimable);
            // The lines below would use buttons that step 5 does not have.
            if (step > kRewardSteps) continue;
            // A step still out of reach shows its video button greyed.
            item.btnWatchAd->GetObject().SetActive(!done && !claimable);
            item.btnWatchAd->SetInteractable(reached);
            item.btnClaim->GetObject().SetActive(claimable);
        }
        // This is more than a read: on a full bank without a stored end, Validity starts the
        // countdown and saves it.
        piggyBankValidity = Validity(config);
    }

    // Runs at each timer event and at the end of Refresh. An expiry noticed while the popup is not
    // yet on screen stays in `expired`, and a later call does the closing.
    void Countdown() {
        // A bank that ran out before the popup was on screen closes it as soon as it is.
        if (expired && State() == PopupState::OnScreen && !IsClosing()) CloseButtonClick();
        // A clock without a time until the bank is full and its countdown runs.
        countdown->SetActive(piggyBankValidity.has_value());
        if (!piggyBankValidity) return;
        // Goes below zero once the end has passed. CountdownText shows that as zero, so the clock
        // stands at 0:0:0 while a purchase holds the reset back.
        const TimeSpan left = *piggyBankValidity - Now();
        timerText->SetText(CountdownText(left));
        // A purchase under way ends first, and then finds the bank as it was paid for.
        if (left < TimeSpan::zero() && !Global<InAppManager>().IsPurchasing(kSku)) DeletePlayerPrefs();
    }

    // Ends an expired bank: the saved state goes first, then the popup's own copy of it.
    void DeletePlayerPrefs() {
        Reset();
        // Must be cleared before Countdown is called below. With the old end still there, the two
        // methods would call each other without end.
        piggyBankValidity.reset();
        watched.clear();
        expired = true;
        // Hides the clock, and closes the popup if it is on screen.
        Countdown();
    }

    void WatchVideoForReward(int index) {
        if (IsClosing()) return;
        const int step = index + 1;
        PiggyItem& item = piggyItems[static_cast<std::size_t>(index)];
        // A second tap, while the first one's video is still pending, stops here.
        if (!item.btnWatchAd->IsInteractable()) return;
        // Stays off until a callback runs Refresh, which sets it again from the coins.
        item.btnWatchAd->SetInteractable(false);
        // The callbacks may come after the popup is gone, so they hold this reference and test it
        // instead of using `this`.
        const Ref<PiggyBank> popup(this);
        // In the condition, CreditStep stands left of the popup test because || stops at the first
        // true operand. Swapped, a popup that is gone would skip the credit.
        const auto success = [popup, step] {
            // Credited now: the claim only shows it, and a popup closed meanwhile finds the step done.
            if (!CreditStep(step) || !popup) return;
            popup->watched.insert(step);
            popup->Refresh();
        };
        // Nothing was credited, so the step goes back to offering its video.
        const auto cancel = [popup] {
            if (popup) popup->Refresh();
        };
        Global<AdManager>().ShowVideo(kVideoPlacement, success, cancel);
    }

    // Plays the show for a step that CreditStep has already paid; nothing is credited here.
    void GetReward(int index) {
        const int step = index + 1;
        // Erasing is also the guard: a second tap finds nothing to erase and plays nothing.
        if (!watched.erase(step)) return;
        PiggyItem& item = piggyItems[static_cast<std::size_t>(index)];
        // After the erase, so the step now changes from its claim button to the check.
        Refresh();
        const StepLook& look = kStepLooks[static_cast<std::size_t>(index)];
        if (step == 3) {
            // Display only, because the lives were credited with the video and must not be given
            // twice.
            ShowGift(GiftArgs(GiftPack::UnlimitedLives30).AddTitle("DayComplete").SetDisplayOnly());
            return;
        }
        if (step == 2) Bounce(*serveAll, {1, 1}, 1, 10);
        FlyPrizes(look.prize, look.flying, item.txtCount->GetObject().WorldPosition());
    }

    static void FlyPrizes(std::string_view prize, int count, Vec2 from) {
        SoundManager::PlaySFXSound("QuestSound");
        // The qualifier is needed: inside the class the plain name finds the static member above,
        // not the free function.
        vantorel::FlyPrizes({.prize = std::string(prize),
                             .count = count,
                             .start = from,
                             .turn =
                                 [](int) {
                                     return Vec2{-3.5f, -2};
                                 },
                             .landingSound = "GemsCollect"});
    }

    void BuyPiggyBankCoin() {
        if (IsClosing() || !PurchasesAvailability::Check()) return;
        // Shared by both callbacks, which outlive this call: grant writes the amount and celebrate
        // reads it.
        const auto paid = std::make_shared<int>(0);
        // The bank's coins as they stand when the payment arrives, credited whatever becomes of the popup.
        const auto grant = [paid] {
            *paid = Coins();
            // The coins were read before Reset, which deletes them; in the other order the player
            // would be paid nothing.
            Global<Wallet>().AddCoins(*paid);
            Reset();
            // Last, so that it runs with the wallet credited and the bank empty.
            Global<DatabaseManager>().UpdateData();
        };
        // The amount comes from `paid`, as the bank itself is already empty by then.
        const auto celebrate = [this, paid] { CollectCoins(*paid); };
        Global<InAppManager>().BuyProductID(kSku, Granting(kSku, grant, this, celebrate));
    }

    // Plays the end of a purchase: the flight, the emptied face, then the closing.
    void CollectCoins(int coins) {
        piggyBankValidity.reset();
        watched.clear();
        const Vec2 from = totalPiggybankCoin->GetObject().WorldPosition();
        // The flight is a fixed 20 coins for any amount above zero, and an empty bank has none.
        if (coins > 0) FlyPrizes("Coins", kFlyingCoins, from);
        Refresh();
        CloseButtonClick();
    }

    Config config;
    int currentPiggyCoin = 0;
    // Set when the countdown has run out; nothing in this class sets it back.
    bool expired = false;
    // The end of the countdown as Validity last gave it, empty while the bank is not full.
    std::optional<DateTime> piggyBankValidity;
    // One entry for each step, with step 1 at index 0. It does not change after Awake, so
    // references into it stay good in the handlers.
    std::vector<PiggyItem> piggyItems;
    /// Steps whose video was watched in this opening, whose claim plays their flight.
    std::set<int> watched;
    Ref<Object> inProgress;
    Ref<Object> inComplete;
    Ref<Object> serveAll;
    Ref<Object> countdown;
    Ref<Label> timerText;
    Ref<Label> inappPrice;
    Ref<Label> greyedPrice;
    Ref<Label> coinsWanted;
    Ref<Label> totalPiggybankCoin;
    Ref<Label> totalAmmountInfo;
    Ref<ui::Bar> progressBar;
};

/// Sits on a holder that stays active, so that it can hide and show its button.
class PiggyBankButton : public Component {
    void Awake() override {
        auto& pressable = ui::SpriteButton(GetObject(), "Open", {}, {.size = GetObject().Size()});
        pressable.OnTap(this, [] { Global<PiggyBankPopupOpener>().OpenPopup(); });
        // The child that is hidden and shown, while this component and its timer subscription stay
        // on the holder.
        button = pressable.GetObject();
        Object& pig =
            ui::Icon(pressable.Face(), "results/piggy", {.anchor = anchor::kTop, .at = {0, -6}, .size = {180, 153}})
                .GetObject();
        TweenScale(pig, 1.05f, 1.3f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
        inProgress = ui::Box(pressable.Face(), "Filling", {.anchor = anchor::kBottom, .size = {190, 56}});
        fillbar = ui::ProgressBar(*inProgress, "Bar", ui::Tint::Gold, {.size = {180, 40}});
        inComplete =
            ui::Panel(pressable.Face(), "Full", "ui/pill_dark", {.anchor = anchor::kBottom, .size = {190, 56}});
        ui::Text(*inComplete, "piggy_break", ui::Sized(ui::kSmallCaption, 28), {.size = {176, 48}});
        collectText = ui::Panel(pressable.Face(), "Collect", "ui/badge",
                                {.anchor = anchor::kTopRight, .at = {10, 0}, .size = {150, 54}});
        ui::Text(*collectText, "piggy_collect", ui::Sized(ui::kSmallCaption, 26), {.size = {140, 44}});
    }

    void OnEnable() override {
        // Called directly as well, so the button is right at once and does not wait for the next
        // timer event.
        CheckIsButtonNeeded();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { CheckIsButtonNeeded(); });
    }

    /// Also after every level, which the lobby comes back from.
    void CheckIsButtonNeeded() {
        // Strictly more: 15 wins still hide the button and the 16th shows it.
        const bool needed = Progress::LevelsWon() > kLevelsBeforeButton;
        button->SetActive(needed);
        // A hidden button is not updated; it is brought up to date in the same call that shows it.
        if (needed) ResetPiggyButton();
    }

    void ResetPiggyButton() {
        // Read anew at every call, unlike the popup's config, so a changed table shows at the next
        // timer event.
        const Config config = Config::Current();
        const int coins = Coins();
        // With all five steps done there is no fill or goal, and the bar keeps what it last
        // showed.
        if (const auto fill = ButtonFill(coins, config)) fillbar->SetShare(*fill);
        // The coins in the bank, towards the step that the bar fills to.
        if (const auto goal = ButtonGoal(config)) ui::AddCount(*fillbar, std::min(coins, *goal), *goal);
        // Looks only at the first step not done, so the badge stays while that step's video is
        // unwatched and its coins are in.
        collectText->SetActive(HasRewardToCollect(coins, config));
        // The same test against buyable as in the popup, so that both change face at the same
        // number of coins.
        inProgress->SetActive(coins < config.buyable);
        inComplete->SetActive(coins >= config.buyable);
    }

    Ref<Object> button;
    Ref<ui::Bar> fillbar;
    Ref<Object> inProgress;
    Ref<Object> inComplete;
    Ref<Object> collectText;
};

}  // namespace

// The creator makes the dialog from the unnamed namespace above, so other files reach it only
// through this opener.
std::shared_ptr<IPopupCreator> PiggyBankPopupOpener::GetPopupCreator() {
    return CreatorOf<PiggyBank>(LobbyButtonsGroup::TopPanel);
}

bool PiggyBankPopupOpener::HasOffer() {
    return CanBeBought(Config::Current());
}

void AddPiggyBankButton(Object& parent, ui::Place place) {
    ui::Box(parent, "PiggyBankButton", place, {190, 210}).Add<PiggyBankButton>();
}

}  // namespace vantorel
