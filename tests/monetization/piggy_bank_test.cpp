/*
 * Checks the piggy bank from coins to popup: bar and button fill, the countdown of a full bank,
 * step rewards, the popup's timing and the feeding by lost levels. Coins, step flags and times
 * live in GPrefs, so a test writes them there and then calls functions that read them back. The
 * fill and countdown tests pass a small config of their own, while the popup and feeding tests use
 * the model's tables.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/price_tables.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "engine/assets/asset_files.h"
#include "monetization/piggy_bank/piggy_bank_feeding.h"
#include "monetization/piggy_bank/piggy_bank_popup.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace piggy_bank;

class PiggyBankState : public ModelTest {
protected:
    static constexpr Config kSmall{
        .thresholds = {400, 800, 1200, 1600, 2000}, .buyable = 800, .limit = 2000, .durationHours = 48};

    static void Fill(int coins) { GPrefs::SetInt(SaveKeys::PiggyBank, coins); }
};

TEST_F(PiggyBankState, TheBarRisesStraightBetweenTheStepsMarks) {
    // The marks are unevenly spaced: 600 coins lie halfway from 400 (0.1) to 800, so a bar of 0.2
    // puts the second mark at 0.3. Past the limit the bar stays at 1.
    const struct {
        int coins;
        float bar;
    } cases[] = {{0, 0}, {200, 0.05f}, {400, 0.1f}, {600, 0.2f}, {1000, 0.425f}, {1600, 0.8f}, {2000, 1}, {2600, 1}};
    for (const auto& [coins, bar] : cases) EXPECT_FLOAT_EQ(BarFill(coins, kSmall), bar) << coins;
}

TEST_F(PiggyBankState, TheButtonFillsTowardsTheFirstStepNotDoneAndAsksForItsReward) {
    EXPECT_FLOAT_EQ(*ButtonFill(200, kSmall), 0.5f);
    EXPECT_FALSE(HasRewardToCollect(200, kSmall));
    EXPECT_TRUE(HasRewardToCollect(600, kSmall));
    GPrefs::SetInt(StepKey(1), 1);
    // With step 1 done, the fill is measured from its threshold: (600 - 400) / (800 - 400) = 0.5,
    // not 600 / 800.
    EXPECT_FLOAT_EQ(*ButtonFill(600, kSmall), 0.5f);
    EXPECT_FALSE(HasRewardToCollect(600, kSmall));
    for (int step = 2; step <= kSteps; ++step) GPrefs::SetInt(StepKey(step), 1);
    EXPECT_EQ(ButtonFill(2000, kSmall), std::nullopt);
}

TEST_F(PiggyBankState, AFullBankStoresItsCountdownOnceAndADamagedOneStartsAgainFromNow) {
    Fill(1999);
    EXPECT_EQ(Validity(kSmall), std::nullopt);
    Fill(2000);
    // Validity writes as well as reads: on a full bank the first call stores the end time and
    // marks the last step done, and later calls return the stored end.
    const DateTime end = *Validity(kSmall);
    EXPECT_EQ(GPrefs::GetInt(StepKey(kSteps)), 1);
    Clock().Advance(3600);
    EXPECT_EQ(Validity(kSmall), end);
    EXPECT_EQ(CountdownText(end - Now()), "47:0:0");
    EXPECT_EQ(CountdownText(FromSeconds(5 * 3600 + 3 * 60 + 9)), "5:3:9");

    GPrefs::SetString(kCompletedKey, "soon");
    const DateTime fresh = *Validity(kSmall);
    EXPECT_EQ(GPrefs::GetString(fmt::format("{}.damaged", kCompletedKey)), "soon");
    EXPECT_NEAR(TotalHours(fresh - Now()), 48, 1e-3);
    EXPECT_TRUE(Logged("does not read"));
}

TEST_F(PiggyBankState, EachStepCreditsItsRewardOnceAndAResetForgetsEveryKey) {
    Wallet& wallet = Global<Wallet>();
    const int stars = wallet.TotalStar();
    const int gems = wallet.TotalGems();
    const int serveAll = Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll);
    for (const int step : {1, 2, 4}) EXPECT_TRUE(CreditStep(step));
    // Step 5 is refused at its first asking, the others because they are already credited.
    for (const int step : {1, 2, 4, 5}) EXPECT_FALSE(CreditStep(step));
    EXPECT_EQ(wallet.TotalStar(), stars + 1);
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), serveAll + 3);
    EXPECT_EQ(wallet.TotalGems(), gems + 5);

    Fill(2000);
    // Creates the end time and the last step's flag, so that the reset has them to remove.
    ASSERT_TRUE(Validity(kSmall));
    Reset();
    EXPECT_FALSE(GPrefs::HasKey(SaveKeys::PiggyBank));
    EXPECT_FALSE(GPrefs::HasKey(kCompletedKey));
    for (int step = 1; step <= kSteps; ++step) EXPECT_FALSE(GPrefs::HasKey(StepKey(step))) << step;
}

TEST_F(PiggyBankState, ItOpensByItselfOnlyWhenItCanBeBoughtAndNotWithinSixteenMinutes) {
    // The shipped table: buyable from 1500.
    PiggyBankPopupOpener& opener = Global<PiggyBankPopupOpener>();
    Fill(1499);
    EXPECT_FALSE(opener.ShouldShowPopup());
    Fill(1500);
    EXPECT_TRUE(opener.ShouldShowPopup());
    // Saves hold ticks of 100 ns from 1970, and a run's first chance waits for the 16 minutes too.
    GPrefs::SetString(kLastOpenedKey, std::to_string(Now().time_since_epoch().count()));
    Clock().Advance(15 * 60 + 59);
    EXPECT_FALSE(opener.ShouldShowPopup());
    // 959 seconds are too few and 960 are enough.
    Clock().Advance(1);
    EXPECT_TRUE(opener.ShouldShowPopup());
    GPrefs::SetString(kLastOpenedKey, "yesterday");
    EXPECT_TRUE(opener.ShouldShowPopup());
}

TEST_F(PiggyBankState, ALostLevelFeedsTheBankUpToTheLimitOfItsConfig) {
    // The feeding object has to exist before the event fires, or nothing would be listening.
    Global<PiggyBankFeeding>();
    const auto lose = [] { GetEvent<LostLevelPaidEvent>().InvokeForGlobal(120); };
    // A loss adds 200 up to 3750, so 3600 gains only 150, while 4000, already above the limit, is
    // not lowered.
    const struct {
        int before;
        int after;
    } cases[] = {{0, 200}, {3600, 3750}, {3750, 3750}, {4000, 4000}};
    for (const auto& [before, after] : cases) {
        Fill(before);
        lose();
        EXPECT_EQ(Coins(), after) << before;
    }

    // A table without the limit holds nothing, and the payout goes on.
    std::string general = ReadAsset("tables/InternalCSV/general.csv");
    const std::size_t limit = general.find("PiggyBankLimit,");
    general.replace(limit, general.find('\n', limit) + 1 - limit, "");
    Model().GeneralCsv = GeneralCSV::Parse(general);
    ASSERT_FALSE(PriceTables::Current().piggyBankData.contains("PiggyBankLimit"));
    Fill(0);
    lose();
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace vantorel
