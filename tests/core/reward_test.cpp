/*
 * Credits rewards to the game's global model and compares what the player then holds with worked
 * figures; it also checks reward icons and the reading of gift item names. The fixture gathers
 * wallet, boosters and lives into one comparable snapshot, taken after each credit. The cases of
 * the first test share one running state, so a row is the row before it with one reward applied,
 * and their order matters.
 */
#include "core/wallet/reward.h"

#include "core/services/gifts.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/first_run.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

class Rewards : public ModelTest {
protected:
    /// Everything that a reward can change, so that a case shows both where it lands and where it does not.
    struct Holdings {
        int coins, gems, stars, burnProofers, serveAlls;
        double unlimitedProoferSeconds;
        long long unlimitedLivesSeconds;
        float coinBonus;
        friend bool operator==(const Holdings&, const Holdings&) = default;
    };

    // Both remaining times are rounded to whole seconds because the snapshots are compared
    // exactly, and a fraction of a second would fail a row.
    static Holdings Now() {
        const Wallet& wallet = Global<Wallet>();
        const BoostsIngameData& boosts = Global<BoostsIngameData>();
        return {wallet.TotalCoin(),
                wallet.TotalGems(),
                wallet.TotalStar(),
                boosts.GetBoostAmount(BoostType::BurnProofer),
                boosts.GetBoostAmount(BoostType::ServeAll),
                std::round(boosts.GetBoostUnlimitedTime(BoostType::BurnProofer)),
                std::chrono::round<std::chrono::seconds>(Global<Lives>().UnlimitedLivesLeft()).count(),
                wallet.ExtraCoinsBonus()};
    }
};

TEST_F(Rewards, EachKindLandsWhereItIsKeptAndAddsToWhatIsThere) {
    GrantFirstRun();
    // The bonus is a percentage: 100 coins pay 110 here, so 500 become 610. At 20 the same reward
    // pays 120, and 610 become 730.
    Global<Wallet>().SetExtraCoinsBonus(10);
    const struct {
        Reward reward;
        Holdings after;
    } cases[] = {
        // 500 coins, 5 gems and no stars at the first run; the bonus adds 10% to coins.
        {Reward::Coins(100), {610, 5, 0, 0, 0, 0, 0, 10}},
        {Reward::Gems(3), {610, 8, 0, 0, 0, 0, 0, 10}},
        {Reward::Stars(2), {610, 8, 2, 0, 0, 0, 0, 10}},
        {Reward::Booster(BoostType::BurnProofer, 2), {610, 8, 2, 2, 0, 0, 0, 10}},
        {Reward::Booster(BoostType::ServeAll, 3), {610, 8, 2, 2, 3, 0, 0, 10}},
        {Reward::UnlimitedBooster(BoostType::BurnProofer, 30), {610, 8, 2, 2, 3, 1800, 0, 10}},
        {Reward::UnlimitedBooster(BoostType::BurnProofer, 15), {610, 8, 2, 2, 3, 2700, 0, 10}},
        {Reward::UnlimitedLives(30), {610, 8, 2, 2, 3, 2700, 1800, 10}},
        {Reward::UnlimitedLives(60), {610, 8, 2, 2, 3, 2700, 5400, 10}},
        // The coin bonus replaces the one there, and then counts on the next coins.
        {Reward::CoinBonus(20), {610, 8, 2, 2, 3, 2700, 5400, 20}},
        {Reward::Coins(100), {730, 8, 2, 2, 3, 2700, 5400, 20}},
        {Reward::Gems(-8), {730, 0, 2, 2, 3, 2700, 5400, 20}},
    };
    // Unlimited amounts are given in minutes but held in seconds: 30 gives 1800, and 15 more gives
    // 2700. A negative amount takes away, as the last row shows with 8 gems.
    for (const auto& each : cases) {
        Credit(each.reward);
        EXPECT_EQ(Now(), each.after) << EnumName(each.reward.kind) << " " << each.reward.amount;
    }
}

TEST_F(Rewards, AListIsPaidInOrderAndIconsFollowTheKind) {
    GrantFirstRun();
    Credit({Reward::CoinBonus(50), Reward::Coins(100), Reward::Booster(BoostType::ServeAll, 1)});
    // 500 and then 100 with half as much again make 650; paid in the other order, the list would
    // give 600.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 650) << "the bonus came first";
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), 1);
    EXPECT_EQ(RewardIcon(Reward::UnlimitedBooster(BoostType::EasyCombo, 60)), Sprite("ui/boost_EasyCombo"));
    EXPECT_EQ(RewardIcon(Reward::UnlimitedLives(30)), Sprite("ui/heart_infinite"));
}

TEST_F(Rewards, AGiftItemReadsAsTheRewardOfItsName) {
    const struct {
        const char* item;
        std::optional<Reward> reward;
    } cases[] = {
        {"CoinsGiftItem", Reward::Coins(7)},
        {"StarsGiftItem", Reward::Stars(7)},
        {"UnlimitedLivesGiftItem", Reward::UnlimitedLives(7)},
        {"ServeAllGiftItem", Reward::Booster(BoostType::ServeAll, 7)},
        {"UnlimEasyComboGiftItem", Reward::UnlimitedBooster(BoostType::EasyCombo, 7)},
        {"Coins", std::nullopt},
        {"UnlimServeAllGiftItem", std::nullopt},
    };
    // The 7 becomes the amount of the reward. A name without the GiftItem ending gives no reward,
    // and neither does an Unlim form of ServeAll.
    for (const auto& each : cases) EXPECT_EQ(GiftItemReward(each.item, 7), each.reward) << each.item;
}

}  // namespace
}  // namespace vantorel
