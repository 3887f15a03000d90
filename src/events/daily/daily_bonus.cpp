/*
 * Runs a seven-day bonus in which each opening of the popup collects the next number. `Awake`
 * builds one tile per day, and `Appear` works out the number from the saved count, draws the
 * tiles, then saves the new count and publishes `dailyBonusEvent`. The tile with that number
 * credits its prizes and starts their flights; after coins or a Serve all booster it calls back
 * into the popup to offer a double for a video. Prizes are credited before their flight starts, so
 * the animations only replay numbers that the wallet already holds.
 */
#include "events/daily/daily_bonus.h"

#include <fmt/format.h>

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/model/app_model.h"
#include "core/motion/pops.h"
#include "core/motion/prize_flight.h"
#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/reward.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr char kCollectedKey[] = "CollectedDailyBaonus";
constexpr char kLastTimeKey[] = "LastDailyBonusTime";
constexpr char kDoubleSetting[] = "IsDoubleRewardsForDailyBonusEnabled";
constexpr char kVideoPlacement[] = "dailybonus";
constexpr Vec2 kPanelSize{1640, 640};
constexpr int kDaysCount = 7;
constexpr Vec2 kDaySize{206, 250};
constexpr int kMostFlying = 11;

// The kind is tested along with the booster, so a coin prize never matches, whatever its `booster`
// field holds.
bool IsServeAll(const Reward& prize) {
    return prize.kind == RewardKind::Booster && prize.booster == BoostType::ServeAll;
}

/// Up to eleven pictures fly to the lobby's counter, which counts from `before` to `after` as the first lands.
Task<> FlyPieces(std::string_view prize, float scale, Vec2 from, Vec2 bend, int count, int before, int after) {
    const Ref<Object> counter = PrizeCounterFor(prize);
    // Without a counter there is nowhere to fly to, so the flight is skipped; the prize itself has
    // been credited by then.
    if (!counter) return {};
    // The cap limits the pictures and not the sum: 3 gems fly as 3 pictures, 300 coins as 11, and
    // the label still runs to the full `after`.
    return FlyPrizes({.prize = std::string(prize),
                      .count = std::min(count, kMostFlying),
                      .start = from,
                      .turn = [bend](int) { return bend; },
                      .scale = scale,
                      .counting = PrizeCounting{
                          .label = FindInChildren<Label>(*counter, Inactive::Include), .from = before, .to = after}});
}

}  // namespace

// The numbers must run from 1 without gaps, and `kDaysCount` must equal the length of this list,
// because `Appear` uses it to tell whether a bonus still has a day that pays.
std::vector<DailyBonusDayData> DailyBonusDays() {
    return {{1, {Reward::Coins(50)}},
            {2, {Reward::Booster(BoostType::InstantCook, 1)}},
            {3, {Reward::Coins(100)}},
            {4, {Reward::Gems(3)}},
            {5, {Reward::Booster(BoostType::ServeAll, 1)}},
            {6, {Reward::Coins(200)}},
            {7, {Reward::Coins(300), Reward::Gems(5)}}};
}

// One day.

void DailyBonusDay::Start() {
    // Each tile hears every bonus and `ShowAnimation` picks out its own. `Appear` waits more than
    // four seconds before it publishes, which leaves the tiles time to subscribe here.
    popup->dailyBonusEvent.Subscribe(this, [this](int bonus) { ShowAnimation(bonus); });
}

// Clears the tile and draws it afresh, so it can be called again when the state changes. With
// `unlockedBonus` 3, days 1 and 2 are collected, day 3 is today's, and days 4 to 7 are still to
// come.
void DailyBonusDay::Show(int unlockedBonus) {
    Object& tile = GetObject();
    ui::Clear(tile);
    const bool collected = data.bonusNumber < unlockedBonus;
    const bool today = data.bonusNumber == unlockedBonus;
    if (today) ui::Rays(tile, {.size = {340, 340}});
    Object& card = ui::Panel(tile, "Card", today ? "ui/card_selected" : "ui/card", {.size = kDaySize});
    Object& ribbon = ui::Panel(card, "Ribbon", ui::Tinted("button", today ? ui::Tint::Green : ui::Tint::Blue),
                               {.anchor = anchor::kTop, .at = {0, -6}, .size = {kDaySize.x - 20, 56}});
    ui::Value(ribbon, "Day", ui::Sized(ui::kSmallCaption, 30), {.size = {kDaySize.x - 44, 48}})
        .SetKey("dailybonus_day", data.bonusNumber);
    Object& prizes = ui::Column(card, 4, {.at = {0, -24}});
    for (const Reward& prize : data.bonusPrizes) {
        Object& line = ui::Row(prizes, 4);
        line.SetName("Prize");
        const float icon = data.bonusPrizes.size() > 1 ? 64 : 84;
        ui::Icon(line, RewardIcon(prize), {.size = {icon, icon}});
        ui::Value(line, "Count", ui::Sized(ui::kNumber, 34), {.size = {96, 48}})
            .SetText(fmt::format("x{}", prize.amount));
    }
    if (collected) {
        card.SetOpacity(0.55f);
        ui::Icon(tile, "ui/check_round", {.anchor = anchor::kBottomRight, .at = {-4, 4}, .size = {76, 76}})
            .GetObject()
            .SetName("Collected");
    }
}

void DailyBonusDay::ShowAnimation(int bonusNumber) {
    if (bonusNumber != data.bonusNumber) return;
    // One more than the tile's own number makes `Show` draw it as collected: day 3 is redrawn with
    // 4, and 3 < 4.
    Show(bonusNumber + 1);
    PopIn(GetObject(), 0.3f);
    // The animation routines are started and not awaited, so the coins and the gems of day 7 fly
    // side by side.
    for (const Reward& prize : data.bonusPrizes) {
        if (prize.kind == RewardKind::Coins) {
            AnimationDailyBonusCoin(prize.amount);
        } else if (prize.kind == RewardKind::Gems) {
            AnimationDailyBonusGems(prize.amount);
        } else if (prize.kind == RewardKind::Booster) {
            // A booster comes one at a time; the Serve all one may be doubled.
            Credit(Reward::Booster(prize.booster, 1));
            if (prize.booster == BoostType::ServeAll) CallDoubleRewardPanel(prize.amount);
        } else {
            Credit(prize);
        }
    }
}

// The coins are the player's at once; the flight only shows them, and needs the lobby's counter.
Routine DailyBonusDay::AnimationDailyBonusCoin(int count) {
    Wallet& wallet = Global<Wallet>();
    // Read before the credit, so that the counter has a start to count from: with 120 coins and a
    // prize of 50 it runs from 120 to 170.
    const int before = wallet.TotalCoin();
    Credit(Reward::Coins(count));
    FlyPieces("Coins", 1.5f, GetObject().WorldPosition(), {-3, -2}, count, before, wallet.TotalCoin());
    co_await Seconds(2);
    // The popup may have gone during the wait, so the reference is tested again. A prize of 50
    // offers 100, which a watched video pays on top of the 50 already credited.
    if (popup && popup->IsDoubleRewardsEnabled()) popup->EnableDoubleRewardPanel(Reward::Coins(2 * count));
}

// Gems offer no double, so nothing follows the flight; the `co_return` is what makes this function
// a coroutine.
Routine DailyBonusDay::AnimationDailyBonusGems(int count) {
    Wallet& wallet = Global<Wallet>();
    const int before = wallet.TotalGems();
    Credit(Reward::Gems(count));
    FlyPieces("Gems", 1, GetObject().WorldPosition(), {-3, -2}, count, before, wallet.TotalGems());
    co_return;
}

Routine DailyBonusDay::CallDoubleRewardPanel(int count) {
    // The booster has no flight here, so the offer follows after one second instead of the two
    // that coins take. One booster leads to an offer of 2.
    co_await Seconds(1);
    if (popup && popup->IsDoubleRewardsEnabled())
        popup->EnableDoubleRewardPanel(Reward::Booster(BoostType::ServeAll, 2 * count));
}

// The popup.

void DailyBonusPopup::Awake() {
    Object& body = MakeFrame({.title = "dailybonus_title", .size = kPanelSize, .tint = ui::Tint::Gold});
    Object& row = ui::Row(body, 14, {.anchor = anchor::kTop, .at = {0, -40}});
    for (DailyBonusDayData& day : DailyBonusDays()) {
        // The tile's name is made from `day` before the next line moves the data into the
        // component.
        Object& tile = ui::Box(row, fmt::format("Day{}", day.bonusNumber), {.size = kDaySize});
        days.emplace_back(tile.Add<DailyBonusDay>(*this, std::move(day)));
    }
    // The panel's card holds a line on the day's bonus until it offers the double, so the popup is never half blank.
    Object& panel = ui::Panel(body, "DoubleRewardPanel", "ui/card",
                              {.anchor = anchor::kBottom, .at = {0, 10}, .size = {1240, 150}});
    statusText = ui::Value(panel, "Status", ui::kBody, {.size = {1160, 120}});
    Object& offer = ui::Fill(panel, "Offer");
    doubleRewardPanel = offer;
    Object& icons = ui::Box(offer, "Icons", {.anchor = anchor::kLeft, .at = {20, 0}, .size = {120, 120}});
    // The three icons lie on top of each other in one box, and `EnableDoubleRewardPanel` leaves
    // only the fitting one active.
    coinIcon = ui::Icon(icons, "ui/coin", {.size = {110, 110}}).GetObject();
    freezeIcon = ui::Icon(icons, "ui/boost_InstantCook", {.size = {110, 110}}).GetObject();
    boostIcon = ui::Icon(icons, "ui/boost_ServeAll", {.size = {110, 110}}).GetObject();
    doubleRewardText =
        ui::Value(offer, "Text", ui::kBody, {.anchor = anchor::kLeft, .at = {160, 0}, .size = {620, 120}});
    watchAdBtn = ui::IconTextButton(offer, "Video", "ui/video", "dailybonus_double", ui::Tint::Purple,
                                    {.anchor = anchor::kRight, .at = {-16, 0}, .size = {400, 110}});
    watchAdBtn->OnTap(this, &DailyBonusPopup::OnClickWatchVideoBtn);
    offer.SetActive(false);
}

void DailyBonusPopup::Start() {
    Appear();
}

Routine DailyBonusPopup::Appear() {
    const auto& general = Global<AppModel>().GeneralCsv.GeneralData.Data;
    const auto setting = general.find(kDoubleSetting);
    // Spaces and letter case do not matter, so " TRUE " turns the double on; an absent setting
    // leaves it off. It must be set before the event is published, since the tiles ask for it
    // after paying.
    isDoubleRewardsEnabled = setting != general.end() && EqualsIgnoreCase(Trim(setting->second), "true");
    const int bonus = GPrefs::GetInt(kCollectedKey) + 1;
    SetUnlockedBonus(bonus);
    // A saved count of 2 makes this bonus 3. From bonus 8 on, all seven tiles are drawn as
    // collected and none matches the event, so nothing is paid, though the count still goes up.
    const bool paysToday = bonus <= kDaysCount;
    paysToday ? statusText->SetKey("dailybonus_collecting", bonus) : statusText->SetKey("dailybonus_all_collected");
    // Closing is blocked until 3 seconds after the payment, about 7.3 seconds in all. The offer of
    // a double appears 1 or 2 seconds after the payment, so it is on screen before the popup can
    // be closed.
    Frame().close->SetInteractable(false);
    co_await Seconds(2);
    SetGetBonus(bonus);
    co_await Seconds(2.3f);
    // The bonus is counted in the frame in which its day pays, so that the save never holds one without the other.
    GPrefs::SetString(kLastTimeKey, currentDateTimeString());
    GPrefs::SetInt(kCollectedKey, bonus);
    dailyBonusEvent.Publish(bonus);
    if (paysToday) statusText->SetKey("dailybonus_tomorrow");
    co_await Seconds(3);
    Frame().close->SetInteractable(true);
}

void DailyBonusPopup::SetUnlockedBonus(int bonus) {
    for (const Ref<DailyBonusDay>& day : days) day->Show(bonus);
}

void DailyBonusPopup::SetGetBonus(int bonus) {
    for (const Ref<DailyBonusDay>& day : days) {
        // A bonus past the last day matches no tile, so nothing bounces.
        if (day->BonusNumber() == bonus) Bounce(day->GetObject(), {0.15f, 0.15f}, 0.4f, 6);
    }
}

// Replaces the status line with the offer and keeps its kind and amount, from which
// `OnClickWatchVideoBtn` builds the prize and `DoubleRewardAnimation` its flight.
void DailyBonusPopup::EnableDoubleRewardPanel(const Reward& doubled) {
    statusText->GetObject().SetActive(false);
    doubleRewardPanel->SetActive(true);
    for (const Ref<Object>& icon : {coinIcon, freezeIcon, boostIcon}) icon->SetActive(false);
    const int rewardValue = doubled.amount;
    doubleRewardValue = rewardValue;
    if (IsServeAll(doubled)) {
        boostIcon->SetActive(true);
        lastPrizeType = doubled;
    } else if (doubled.kind == RewardKind::Coins) {
        coinIcon->SetActive(true);
        lastPrizeType = doubled;
    } else {
        LogError("RewardType doesn't match!");
    }
    doubleRewardText->SetKey("dailybonus_double_offer", rewardValue);
    PopIn(*doubleRewardPanel, 0.3f);
}

// The double is the player's once the video has been watched, whatever has become of the popup meanwhile, and only
// once however often the button was pressed.
void DailyBonusPopup::OnClickWatchVideoBtn() {
    // A value of 0 means that no offer has been made yet.
    if (*doubleTaken || doubleRewardValue == 0) return;
    // The callback holds its own share of the flag, so the flag outlives the popup and is common
    // to all presses of its button.
    const auto taken = doubleTaken;
    const Reward doubled{lastPrizeType.kind, doubleRewardValue, lastPrizeType.booster};
    Global<AdManager>().ShowVideo(kVideoPlacement, [popup = Ref(this), taken, doubled] {
        // Several presses can each leave a callback behind; the first to run finds false, sets
        // true and pays, and the later ones return here.
        if (std::exchange(*taken, true)) return;
        // The credit comes before `videoCallback`, because the animation works out the counter's
        // old number from a wallet that already holds the double.
        GrantDouble(doubled);
        if (popup) popup->videoCallback();
    });
}

// A doubled booster is two of it, whatever the panel said.
void DailyBonusPopup::GrantDouble(const Reward& doubled) {
    if (doubled.kind == RewardKind::Booster) return Credit(Reward::Booster(doubled.booster, 2));
    if (doubled.kind == RewardKind::Coins) Credit(doubled);
}

void DailyBonusPopup::videoCallback() {
    watchAdBtn->SetInteractable(false);
    DoubleRewardAnimation();
}

Routine DailyBonusPopup::DoubleRewardAnimation() {
    const Vec2 from = coinIcon->WorldPosition();
    if (IsServeAll(lastPrizeType)) {
        // This flight has a fixed end and no counter. An offer of 2 boosters flies as 2 pictures.
        const PrizeFlight serve{.prize = "serve",
                                .count = std::min(doubleRewardValue, kMostFlying),
                                .start = from,
                                .end = Vec2{0, 10},
                                .turn = [](int) {
                                    return Vec2{0, -2};
                                }};
        co_await FlyPrizes(serve);
    } else if (lastPrizeType.kind == RewardKind::Coins) {
        // The double is already in the wallet, so the start is found by subtracting: with 270
        // coins now and a double of 100, the counter runs from 170 to 270.
        const int after = Global<Wallet>().TotalCoin();
        const Vec2 bend{-3, -2};
        co_await FlyPieces("Coins", 1.5f, from, bend, doubleRewardValue, after - doubleRewardValue, after);
    }
    co_await Seconds(2.2f);
}

}  // namespace vantorel
