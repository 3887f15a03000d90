/*
 * Checks the row of pots that a player opens one after another: what the prizes pay, when the row
 * is due and how unreadable times are read. Progress and times live in GPrefs, so the tests write
 * its keys directly and then ask functions such as IsDue or LastPotTime.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "monetization/winning_pot/winning_pot_state.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace winning_pot;

class WinningPotState : public ModelTest {
protected:
    static int Boosters(BoostType type) { return Global<BoostsIngameData>().GetBoostAmount(type); }
    static void Win(int levels) { GPrefs::SetInt(SaveKeys::TotalLevelNumberPlayed, levels); }
};

TEST_F(WinningPotState, TheRowStartsFreeAndSellsOnePotAsTheStoresProduct) {
    const std::vector<Pot> pots = Pots();
    ASSERT_GE(pots.size(), 2u);
    EXPECT_EQ(pots.front().kind, PotKind::free);
    EXPECT_EQ(std::ranges::count(pots, PotKind::store, &Pot::kind), 1);
    for (const Pot& pot : pots) {
        EXPECT_FALSE(pot.prizes.empty());
        // A placement id must be present on video pots and empty on the other kinds.
        EXPECT_EQ(pot.kind == PotKind::video, !std::string_view(pot.adPlacementId).empty());
    }
}

TEST_F(WinningPotState, BoostersGiveOneWhateverTheirAmountAndExtraCoinsReplaceTheBonus) {
    const int proofers = Boosters(BoostType::BurnProofer);
    // The prize names 3 boosters, yet the count rises by 1; below, the coin bonus goes from 10 to
    // 20, not to 30.
    GrantPrize(Reward::Booster(BoostType::BurnProofer, 3));
    EXPECT_EQ(Boosters(BoostType::BurnProofer), proofers + 1);
    Global<Wallet>().SetExtraCoinsBonus(10);
    GrantPrize(Reward::CoinBonus(20));
    EXPECT_FLOAT_EQ(Global<Wallet>().ExtraCoinsBonus(), 20);
}

TEST_F(WinningPotState, EachPotPaysOnceInOrderAndTheLastEndsTheCycle) {
    StartNewCycle();
    // A new cycle stands at pot 0, so pot 1 cannot be opened ahead of it.
    EXPECT_FALSE(OpenPot(1));
    const int count = static_cast<int>(Pots().size());
    for (int index = 0; index < count; ++index) {
        ASSERT_EQ(CurrentIndex(), index);
        EXPECT_TRUE(OpenPot(index));
        EXPECT_FALSE(OpenPot(index)) << index;
    }
    EXPECT_EQ(GPrefs::GetInt(kIndexKey), count);
    EXPECT_EQ(CurrentIndex(), 0) << "an index beyond the row reads as 0";
    EXPECT_FALSE(GPrefs::HasKey(kResetKey));
    EXPECT_NEAR(TotalSeconds(Now() - LastPotTime()), 0, 1);
}

TEST_F(WinningPotState, ThePotComesAtTenWinsOnceTheIntervalHasPassedAndLongerForPayers) {
    Win(9);
    EXPECT_FALSE(IsDue());
    Win(10);
    EXPECT_TRUE(IsDue()) << "never won before";
    GPrefs::SetString(kLastPotKey, currentDateTimeString());
    Clock().Advance(6 * 3600 - 1);
    EXPECT_FALSE(IsDue());
    Clock().Advance(1);
    EXPECT_TRUE(IsDue());
    GPrefs::SetBool(SaveKeys::HasUserPurchasedAnything, true);
    EXPECT_FLOAT_EQ(IntervalHours(), 12);
    // Six hours have passed, enough before the purchase, but a payer's interval is 12 hours, so
    // the same moment is no longer due.
    EXPECT_FALSE(IsDue());
}

TEST_F(WinningPotState, UnreadableTimesAreKeptAsideAndReadAsNone) {
    GPrefs::SetString(kLastPotKey, "noon");
    GPrefs::SetString(kResetKey, "later");
    // The earliest possible time stands for no earlier pot, while a reset time that cannot be read
    // is simply absent.
    EXPECT_EQ(LastPotTime(), DateTime::min());
    EXPECT_EQ(ResetTime(), std::nullopt);
    EXPECT_EQ(GPrefs::GetString(fmt::format("{}.damaged", kLastPotKey)), "noon");
    EXPECT_EQ(GPrefs::GetString(fmt::format("{}.damaged", kResetKey)), "later");
    EXPECT_EQ(TimerText(FromSeconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
}

}  // namespace
}  // namespace vantorel
