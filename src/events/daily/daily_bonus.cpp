#include "events/daily/daily_bonus.h"

#include <fmt/format.h>

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/model/app_model.h"
#include "core/motion/pops.h"
#include "core/motion/prize_animation.h"
#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

using enum DailyBonus::PrizeType;

constexpr char kCollectedKey[] = "CollectedDailyBaonus";
constexpr char kLastTimeKey[] = "LastDailyBonusTime";
constexpr char kDoubleSetting[] = "IsDoubleRewardsForDailyBonusEnabled";
constexpr char kVideoPlacement[] = "dailybonus";
constexpr Vec2 kPanelSize{1640, 640};
constexpr int kDaysCount = 7;
constexpr Vec2 kDaySize{206, 250};
constexpr int kMostFlying = 11;
constexpr float kFlightSeconds = 3;
constexpr float kBetweenFlights = 0.1f;

Sprite PrizeIcon(DailyBonus::PrizeType type) {
    switch (type) {
        case Coins:
            return "ui/coin";
        case FreezTimeBoost:
            return "ui/boost_InstantCook";
        case Gems:
            return "ui/gem";
        case ServeAll:
            return "ui/boost_ServeAll";
        case Heart:
            return "ui/heart";
        case Star:
            return "ui/star";
    }
    throw std::out_of_range("DailyBonus::PrizeType");
}

/// The counter in the lobby's top bar and its number, or nulls.
std::pair<Ref<Object>, Label*> CounterOf(std::string_view prize) {
    const Ref<Object> counter = PrizeCounterFor(prize);
    return {counter, counter ? FindInChildren<Label>(*counter, Inactive::Include) : nullptr};
}

/// Up to eleven pictures fly to the counter, which counts from `before` to `after` as the first lands.
Task<> FlyPieces(std::string_view prize, float scale, Vec2 from, Vec2 bend, int count, int before, int after) {
    const auto [counter, label] = CounterOf(prize);
    if (!counter) co_return;
    for (int j = 0; j < count && j < kMostFlying; ++j) {
        if (!counter) co_return;
        const Vec2 to = counter->WorldPosition();
        PrizeAnimation& piece = PrizeAnimation::Create(prize, from);
        piece.GetObject().SetScale({scale, scale});
        piece.Play(from, from + bend, to, j == 0 ? label : nullptr, before, after, kFlightSeconds);
        co_await Seconds(kBetweenFlights);
    }
}

}  // namespace

std::vector<DailyBonusDayData> DailyBonusDays() {
    return {{1, {{Coins, 50}}},   {2, {{FreezTimeBoost, 1}}}, {3, {{Coins, 100}}},           {4, {{Gems, 3}}},
            {5, {{ServeAll, 1}}}, {6, {{Coins, 200}}},        {7, {{Coins, 300}, {Gems, 5}}}};
}

// One day.

void DailyBonusDay::Start() {
    popup->dailyBonusEvent.Subscribe(this, [this](int bonus) { ShowAnimation(bonus); });
}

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
    for (const DailyBonusPrize& prize : data.bonusPrizes) {
        Object& line = ui::Row(prizes, 4);
        line.SetName("Prize");
        const float icon = data.bonusPrizes.size() > 1 ? 64 : 84;
        ui::Icon(line, PrizeIcon(prize.prizeType), {.size = {icon, icon}});
        ui::Value(line, "Count", ui::Sized(ui::kNumber, 34), {.size = {96, 48}})
            .SetText(fmt::format("x{}", prize.prizeCount));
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
    Show(bonusNumber + 1);
    PopIn(GetObject(), 0.3f);
    BoostsIngameData& boosts = Global<BoostsIngameData>();
    for (const DailyBonusPrize& prize : data.bonusPrizes) {
        switch (prize.prizeType) {
            case Coins:
                AnimationDailyBonusCoin(prize.prizeCount);
                break;
            case Gems:
                AnimationDailyBonusGems(prize.prizeCount);
                break;
            case FreezTimeBoost:
                boosts.ChangeBoostsAmount(BoostType::InstantCook, 1);
                break;
            case ServeAll:
                boosts.ChangeBoostsAmount(BoostType::ServeAll, 1);
                CallDoubleRewardPanel(prize.prizeCount);
                break;
            case Heart:
            case Star:
                break;
        }
    }
}

// The coins are the player's at once; the flight only shows them, and needs the lobby's counter.
Routine DailyBonusDay::AnimationDailyBonusCoin(int count) {
    Wallet& wallet = Global<Wallet>();
    const int before = wallet.TotalCoin();
    wallet.AddCoins(count);
    FlyPieces("Coins", 1.5f, GetObject().WorldPosition(), {-3, -2}, count, before, wallet.TotalCoin());
    co_await Seconds(2);
    if (popup && popup->IsDoubleRewardsEnabled()) popup->EnableDoubleRewardPanel(Coins, 2 * count);
}

Routine DailyBonusDay::AnimationDailyBonusGems(int count) {
    Wallet& wallet = Global<Wallet>();
    const int before = wallet.TotalGems();
    wallet.AddGems(count);
    FlyPieces("Gems", 1, GetObject().WorldPosition(), {-3, -2}, count, before, wallet.TotalGems());
    co_return;
}

Routine DailyBonusDay::CallDoubleRewardPanel(int count) {
    co_await Seconds(1);
    if (popup && popup->IsDoubleRewardsEnabled()) popup->EnableDoubleRewardPanel(ServeAll, 2 * count);
}

// The popup.

void DailyBonusPopup::Awake() {
    Object& body = MakeFrame({.title = "dailybonus_title", .size = kPanelSize, .tint = ui::Tint::Gold});
    Object& row = ui::Row(body, 14, {.anchor = anchor::kTop, .at = {0, -40}});
    for (DailyBonusDayData& day : DailyBonusDays()) {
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
    isDoubleRewardsEnabled = setting != general.end() && EqualsIgnoreCase(Trim(setting->second), "true");
    const int bonus = GPrefs::GetInt(kCollectedKey) + 1;
    SetUnlockedBonus(bonus);
    const bool paysToday = bonus <= kDaysCount;
    paysToday ? statusText->SetKey("dailybonus_collecting", bonus) : statusText->SetKey("dailybonus_all_collected");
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
        if (day->BonusNumber() == bonus) Bounce(day->GetObject(), {0.15f, 0.15f}, 0.4f, 6);
    }
}

void DailyBonusPopup::EnableDoubleRewardPanel(DailyBonus::PrizeType rewardType, int rewardValue) {
    statusText->GetObject().SetActive(false);
    doubleRewardPanel->SetActive(true);
    for (const Ref<Object>& icon : {coinIcon, freezeIcon, boostIcon}) icon->SetActive(false);
    doubleRewardValue = rewardValue;
    if (rewardType == ServeAll) {
        boostIcon->SetActive(true);
        lastPrizeType = ServeAll;
    } else if (rewardType == Coins) {
        coinIcon->SetActive(true);
        lastPrizeType = Coins;
    } else {
        LogError("RewardType doesn't match!");
    }
    doubleRewardText->SetKey("dailybonus_double_offer", rewardValue);
    PopIn(*doubleRewardPanel, 0.3f);
}

// The double is the player's once the video has been watched, whatever has become of the popup meanwhile, and only
// once however often the button was pressed.
void DailyBonusPopup::OnClickWatchVideoBtn() {
    if (*doubleTaken || doubleRewardValue == 0) return;
    const auto taken = doubleTaken;
    const DailyBonus::PrizeType type = lastPrizeType;
    const int value = doubleRewardValue;
    Global<AdManager>().ShowVideo(kVideoPlacement, [popup = Ref(this), taken, type, value] {
        if (std::exchange(*taken, true)) return;
        GrantDouble(type, value);
        if (popup) popup->videoCallback();
    });
}

void DailyBonusPopup::GrantDouble(DailyBonus::PrizeType type, int value) {
    BoostsIngameData& boosts = Global<BoostsIngameData>();
    switch (type) {
        case ServeAll:
            boosts.ChangeBoostsAmount(BoostType::ServeAll, 2);
            break;
        case FreezTimeBoost:
            boosts.ChangeBoostsAmount(BoostType::InstantCook, 2);
            break;
        case Coins:
            Global<Wallet>().AddCoins(value);
            break;
        default:
            break;
    }
}

void DailyBonusPopup::videoCallback() {
    watchAdBtn->SetInteractable(false);
    DoubleRewardAnimation();
}

Routine DailyBonusPopup::DoubleRewardAnimation() {
    const Vec2 from = coinIcon->WorldPosition();
    if (lastPrizeType == ServeAll) {
        for (int j = 0; j < doubleRewardValue && j < kMostFlying; ++j) {
            PrizeAnimation& piece = PrizeAnimation::Create("serve", from);
            const Vec2 bend{0, -2};
            const Vec2 to{0, 10};
            piece.Play(from, from + bend, to, nullptr, 0, 0, kFlightSeconds);
            co_await Seconds(kBetweenFlights);
        }
    } else if (lastPrizeType == Coins) {
        const int after = Global<Wallet>().TotalCoin();
        const Vec2 bend{-3, -2};
        co_await FlyPieces("Coins", 1.5f, from, bend, doubleRewardValue, after - doubleRewardValue, after);
    }
    co_await Seconds(2.2f);
}

}  // namespace vantorel
