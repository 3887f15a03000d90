#include "events/daily/daily_rewards_popup.h"

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/model/price_tables.h"
#include "core/motion/prize_animation.h"
#include "core/popups/app_facade.h"
#include "core/popups/open_popup.h"
#include "core/services/daily_rewards.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1800, 890};
constexpr int kColumns = 7;
constexpr Vec2 kTileSize{232, 152};
constexpr Vec2 kTileGap{12, 10};
constexpr float kFlightSeconds = 3;
constexpr float kSoundDelay = 0.1f;

IDailyRewardService& Service() {
    return Global<IDailyRewardService>();
}

Sprite PrizeIcon(PrizeType type) {
    switch (type) {
        case PrizeType::Coins:
            return "ui/coin";
        case PrizeType::Gems:
            return "ui/gem";
        case PrizeType::Hearts:
            return "ui/heart_infinite";
        case PrizeType::Stars:
            return "ui/star";
        case PrizeType::FreezTimeBoost:
            return "ui/boost_InstantCook";
        case PrizeType::ServeAll:
            return "ui/boost_ServeAll";
        case PrizeType::WaiterTimerBoost:
            return "ui/boost_RefillTime";
    }
    throw std::out_of_range("PrizeType");
}

std::string PrizeCount(const NewDailyBonusPrize& prize) {
    if (prize.prizeType == PrizeType::Hearts) return GiftCountText(GiftItemName("UnlimitedLives"), prize.prizeCount);
    const bool booster = prize.prizeType == PrizeType::FreezTimeBoost || prize.prizeType == PrizeType::ServeAll ||
                         prize.prizeType == PrizeType::WaiterTimerBoost;
    return fmt::format("x{}", booster ? 1 : prize.prizeCount);
}

/// The counter's object and its number, or nulls without a lobby in front.
std::pair<Object*, Label*> Counter(PrizeType type) {
    // A booster flies past the gems.
    const Ref<Object> target = PrizeCounterFor(type == PrizeType::Coins    ? "Coins"
                                               : type == PrizeType::Hearts ? "Hearts"
                                               : type == PrizeType::Stars  ? "Stars"
                                                                           : "Gems");
    if (!target) return {nullptr, nullptr};
    return {&*target, FindInChildren<Label>(*target, Inactive::Include)};
}

/// Credits one prize, and gives the numbers that its counter shows before and after.
std::pair<int, int> Credit(const NewDailyBonusPrize& prize) {
    Wallet& wallet = Global<Wallet>();
    Lives& lives = Global<Lives>();
    BoostsIngameData& boosts = Global<BoostsIngameData>();
    switch (prize.prizeType) {
        case PrizeType::Coins: {
            const int before = wallet.TotalCoin();
            wallet.AddCoins(prize.prizeCount);
            return {before, wallet.TotalCoin()};
        }
        case PrizeType::Gems: {
            const int before = wallet.TotalGems();
            wallet.AddGems(prize.prizeCount);
            return {before, wallet.TotalGems()};
        }
        case PrizeType::Stars: {
            const int before = wallet.TotalStar();
            wallet.AddStars(prize.prizeCount);
            return {before, wallet.TotalStar()};
        }
        case PrizeType::Hearts:
            lives.AddFreeUnlimitedLives(prize.prizeCount);
            return {0, 0};
        case PrizeType::FreezTimeBoost:
            boosts.ChangeBoostsAmount(BoostType::InstantCook, 1);
            return {0, 0};
        case PrizeType::ServeAll:
            Log("{}", EnumName(prize.prizeType));
            boosts.ChangeBoostsAmount(BoostType::ServeAll, 1);
            return {0, 0};
        case PrizeType::WaiterTimerBoost:
            boosts.ChangeBoostsAmount(BoostType::RefillTime, 1);
            return {0, 0};
    }
    return {0, 0};
}

void FlyPrize(const NewDailyBonusPrize& prize, Vec2 from, std::pair<int, int> counts) {
    const auto [target, label] = Counter(prize.prizeType);
    if (!target || prize.prizeCount <= 0) return;
    PrizeAnimation& flying = PrizeAnimation::CreateWith(PrizeIcon(prize.prizeType), from);
    // A counter of the wallet counts up; a booster only flies past the gems, which it does not change.
    const bool counts_up = prize.prizeType == PrizeType::Coins || prize.prizeType == PrizeType::Gems ||
                           prize.prizeType == PrizeType::Stars;
    const Vec2 to = target->WorldPosition();
    flying.Play(from, (from + to) / 2.f + Vec2{-2, -2}, to, counts_up ? label : nullptr, counts.first, counts.second,
                kFlightSeconds);
    AfterRealSeconds(&flying, kSoundDelay, [] { SoundManager::PlaySFXSound("QuestSound"); });
}

}  // namespace

void GrantDailyPrizes(const RewardData& day, Vec2 from) {
    for (const NewDailyBonusPrize& prize : day.bonusPrizes) FlyPrize(prize, from, Credit(prize));
}

// The popup.

void RewardController::Awake() {
    Object& body = MakeFrame({.title = "daily_rewards_title", .size = kPanelSize, .tint = ui::Tint::Gold});
    Object& grid = ui::Grid(body, kColumns, kTileGap, {.anchor = anchor::kTop, .at = {0, -4}});
    days = DailyRewards();
    for (std::size_t i = 0; i < days.size(); ++i) {
        DaysList.emplace_back(ui::Box(grid, fmt::format("Day{}", i + 1), {.size = kTileSize}));
    }
    OnRewardButton::Create(body, {.anchor = anchor::kBottom, .at = {0, -6}, .size = {520, 86}});
}

void RewardController::OnEnable() {
    // The calendar may move on under the popup, as when the in-app panel asks it.
    GetEvent<DailyRewardsChangedEvent>().Subscribe(WhileEnabled(), [this] { UpdateDayCount(); });
    UpdateDayCount();
}

void RewardController::UpdateDayCount() {
    rewardedCount = Service().GetRewardedCount();
    for (int i = 0; i < static_cast<int>(DaysList.size()); ++i) DrawTile(i);
}

void RewardController::DrawTile(int index) {
    Object& tile = *DaysList[static_cast<std::size_t>(index)];
    ui::Clear(tile);
    const RewardData& day = days[static_cast<std::size_t>(index)];
    const bool unlocked = index < rewardedCount;
    const auto [finished, claimed] = Service().GetRewardStates(day.DayId);
    const bool current = unlocked && !finished;

    Object& card = ui::Panel(tile, "Card",
                             current    ? Sprite("ui/card_selected")
                             : unlocked ? day.activeRewardPng
                                        : day.diactiveRewardPng,
                             {.size = kTileSize});
    Object& ribbon =
        ui::Panel(card, "Ribbon", ui::Tinted("button", unlocked ? day.activeribbioPng : day.diactiveribbioPng),
                  {.anchor = anchor::kTop, .at = {0, -4}, .size = {kTileSize.x - 16, 44}});
    ui::Value(ribbon, "Day", ui::Sized(ui::kSmallCaption, 28), {.size = {kTileSize.x - 40, 40}})
        .SetKey(day.RewardName, day.DayId);
    const bool two = day.bonusPrizes.size() > 1;
    // Two prizes, such as "x300" coins and "x11" gems, must fit the tile's width between them.
    Object& prizes = ui::Row(card, two ? 6 : 10, {.at = {0, current ? -2.f : -20.f}});
    const float iconSize = two ? 42 : 60;
    for (const NewDailyBonusPrize& prize : day.bonusPrizes) {
        Object& one = ui::Row(prizes, 2);
        one.SetName("Prize");
        ui::Icon(one, PrizeIcon(prize.prizeType), {.size = {iconSize, iconSize}});
        Label& count = ui::Value(one, "Count", ui::Sized(ui::kSmallCaption, 26));
        count.SetText(PrizeCount(prize));
        count.GetObject().SetSize({count.PreferredSize().x + 6, 40});
    }
    if (finished) {
        card.SetOpacity(0.55f);
        ui::Icon(tile, "ui/check_round", {.at = {0, -8}, .size = {90, 90}}).GetObject().SetName("Finished");
    }
    if (!current) return;
    const ui::Place button{.anchor = anchor::kBottom, .at = {0, 2}, .size = {200, 54}};
    if (!claimed) {
        ui::Rays(tile, {.size = {300, 300}}).SetAsFirstSibling();
        ui::TextButton(tile, "Claim", "daily_claim", ui::Tint::Green, button).OnTap(this, [this, index] {
            ClaimClicked(index);
        });
    } else {
        ui::IconTextButton(tile, "Video", "ui/video", "daily_double", ui::Tint::Purple, button)
            .OnTap(this, [this, index] { OnClickWatchVideoBtn(index); });
    }
}

void RewardController::ClaimClicked(int index) {
    if (IsClosing()) return;
    const RewardData& day = days[static_cast<std::size_t>(index)];
    // A tile drawn before the calendar moved on claims nothing.
    if (!Service().ClaimReward(day.DayId)) return UpdateDayCount();
    const Vec2 from = DaysList[static_cast<std::size_t>(index)]->WorldPosition();
    UpdateDayCount();
    GrantDailyPrizes(day, from);
}

// The day is done as the video starts, whatever becomes of it; a watched one gives the day's prizes again.
void RewardController::OnClickWatchVideoBtn(int index) {
    if (IsClosing()) return;
    const RewardData day = days[static_cast<std::size_t>(index)];
    if (day.DayId != Service().GetRewardedCount()) return UpdateDayCount();
    Service().ClaimBonusReward(day.DayId);
    const Vec2 from = DaysList[static_cast<std::size_t>(index)]->WorldPosition();
    UpdateDayCount();
    Global<AdManager>().ShowVideo("dailybonus", [day, from] {
        if (day.bonusPrizes.empty() || day.bonusPrizes.front().prizeCount <= 0) return;
        GrantDailyPrizes(day, from);
    });
}

// The opener.

void DailyBonusPopupOpener::Init() {
    GetEvent<OpenDailyRewardEvent>().Subscribe(this, &DailyBonusPopupOpener::OpenPopup);
}

bool DailyBonusPopupOpener::HasOffer() {
    return Service().HasRewardToClaim();
}

std::shared_ptr<IPopupCreator> DailyBonusPopupOpener::GetPopupCreator() {
    return CreatorOf<RewardController>(LobbyButtonsGroup::TopPanel);
}

// The gems for a video.

OnRewardButton& OnRewardButton::Create(Object& parent, ui::Place place) {
    auto& button = ui::IconTextButton(parent, "GemsForVideo", "ui/video", "", ui::Tint::Purple, place);
    button.Caption().SetKey("daily_gems_more", PriceTables::Current().newAdReward);
    OnRewardButton& reward = button.GetObject().Add<OnRewardButton>();
    button.OnTap(&reward, &OnRewardButton::Click);
    return reward;
}

void OnRewardButton::Click() {
    Global<AdManager>().ShowVideo(
        placementName,
        [] {
            Log("Ad success");
            Global<Wallet>().AddGems(PriceTables::Current().newAdReward);
        },
        [] { Log("Ad canceled"); });
}

}  // namespace vantorel
