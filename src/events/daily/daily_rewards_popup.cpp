#include "events/daily/daily_rewards_popup.h"

#include "core/catalog/boost_type.h"
#include "core/hub/prize_counters.h"
#include "core/model/price_tables.h"
#include "core/motion/prize_animation.h"
#include "core/motion/prize_flight.h"
#include "core/popups/app_facade.h"
#include "core/popups/open_popup.h"
#include "core/services/daily_rewards.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/reward.h"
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
constexpr float kSoundDelay = 0.1f;

IDailyRewardService& Service() {
    return Global<IDailyRewardService>();
}

std::string PrizeCount(const Reward& prize) {
    if (prize.kind == RewardKind::UnlimitedLives) return GiftCountText(GiftItemName("UnlimitedLives"), prize.amount);
    return fmt::format("x{}", prize.IsBooster() ? 1 : prize.amount);
}

/// The counter's object and its number, or nulls without a lobby in front.
std::pair<Object*, Label*> Counter(const Reward& prize) {
    // A booster flies past the gems.
    const Ref<Object> target = PrizeCounterFor(prize.kind == RewardKind::Coins            ? "Coins"
                                               : prize.kind == RewardKind::UnlimitedLives ? "Hearts"
                                               : prize.kind == RewardKind::Stars          ? "Stars"
                                                                                          : "Gems");
    if (!target) return {nullptr, nullptr};
    return {&*target, FindInChildren<Label>(*target, Inactive::Include)};
}

/// What the prize's counter shows: the wallet's amount, or 0 for what the wallet does not count.
int Shown(const Reward& prize) {
    const Wallet& wallet = Global<Wallet>();
    switch (prize.kind) {
        case RewardKind::Coins:
            return wallet.TotalCoin();
        case RewardKind::Gems:
            return wallet.TotalGems();
        case RewardKind::Stars:
            return wallet.TotalStar();
        default:
            return 0;
    }
}

/// Credits one prize, a booster one at a time, and gives the numbers that its counter shows before and after.
std::pair<int, int> Pay(Reward prize) {
    if (prize.IsBooster()) prize.amount = 1;
    const int before = Shown(prize);
    Credit(prize);
    return {before, Shown(prize)};
}

void FlyPrize(const Reward& prize, Vec2 from, std::pair<int, int> counts) {
    const auto [target, label] = Counter(prize);
    if (!target || prize.amount <= 0) return;
    // A counter of the wallet counts up; a booster only flies past the gems, which it does not change.
    std::optional<PrizeCounting> counting;
    if (prize.IsCounted()) counting = PrizeCounting{.label = label, .from = counts.first, .to = counts.second};
    const Vec2 turn = (target->WorldPosition() - from) / 2.f + Vec2{-2, -2};
    FlyPrizes({.sprite = RewardIcon(prize),
               .start = from,
               .to = target,
               .turn = [turn](int) { return turn; },
               .counting = counting});
    AfterRealSeconds(target, kSoundDelay, [] { SoundManager::PlaySFXSound("QuestSound"); });
}

}  // namespace

void GrantDailyPrizes(const RewardData& day, Vec2 from) {
    for (const Reward& prize : day.bonusPrizes) FlyPrize(prize, from, Pay(prize));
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
                                        : day.inactiveRewardPng,
                             {.size = kTileSize});
    Object& ribbon = ui::Panel(card, "Ribbon", ui::Tinted("button", unlocked ? day.activeRibbon : day.inactiveRibbon),
                               {.anchor = anchor::kTop, .at = {0, -4}, .size = {kTileSize.x - 16, 44}});
    ui::Value(ribbon, "Day", ui::Sized(ui::kSmallCaption, 28), {.size = {kTileSize.x - 40, 40}})
        .SetKey(day.RewardName, day.DayId);
    const bool two = day.bonusPrizes.size() > 1;
    // Two prizes, such as "x300" coins and "x11" gems, must fit the tile's width between them.
    Object& prizes = ui::Row(card, two ? 6 : 10, {.at = {0, current ? -2.f : -20.f}});
    const float iconSize = two ? 42 : 60;
    for (const Reward& prize : day.bonusPrizes) {
        Object& one = ui::Row(prizes, 2);
        one.SetName("Prize");
        ui::Icon(one, RewardIcon(prize), {.size = {iconSize, iconSize}});
        Label& count = ui::Value(one, "Count", ui::Sized(ui::kSmallCaption, 26));
        count.SetText(PrizeCount(prize));
        count.GetObject().SetSize({count.PreferredSize().x + 6, 40});
    }
    if (finished) {
        card.SetOpacity(0.55f);
        ui::Icon(tile, "ui/check_round", {.at = {0, -8}, .size = {90, 90}}).GetObject().SetName("Finished");
    }
    if (!current) return;
    // As wide as the ribbon, so that "Otra vez" beside its picture keeps the kit's least size.
    const ui::Place button{.anchor = anchor::kBottom, .at = {0, 2}, .size = {kTileSize.x - 16, 56}};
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
        if (day.bonusPrizes.empty() || day.bonusPrizes.front().amount <= 0) return;
        GrantDailyPrizes(day, from);
    });
}

// The opener.

void DailyRewardsPopupOpener::Init() {
    GetEvent<OpenDailyRewardEvent>().Subscribe(this, &DailyRewardsPopupOpener::OpenPopup);
}

bool DailyRewardsPopupOpener::HasOffer() {
    return Service().HasRewardToClaim();
}

std::shared_ptr<IPopupCreator> DailyRewardsPopupOpener::GetPopupCreator() {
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
