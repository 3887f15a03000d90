#include "core/save/data_utils.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/inspect.h"
#include "monetization/offers/piggy_bank_state.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

constexpr int kPiggyBankLevel = 17;

class Offers : public MoneyJourney {
protected:
    void Watch(std::string_view button) { Tap({button, "Advert/Close"}); }
};

TEST_F(Offers, APiggyBankStepIsCreditedWhenItsVideoEndsAndItsClaimOnlyFlies) {
    Set(Constant::PiggyBank, "800");
    Arrive(kPiggyBankLevel);
    EXPECT_TRUE(IsShown("PiggyBankButton/Collect"));
    Tap("PiggyBankButton/Open");
    ExpectTextsFit();
    const int stars = Wallet().TotalStar();
    Watch("Step1/Watch");
    EXPECT_EQ(Wallet().TotalStar(), stars + 1);
    EXPECT_FALSE(IsShown("PiggyBankButton/Collect"));
    Tap("Step1/Claim");
    Play("wait 4");
    EXPECT_EQ(Wallet().TotalStar(), stars + 1);
    EXPECT_FALSE(IsShown("Step1/Watch"));

    // A step watched and not claimed is done when the bank opens again.
    GPrefs::SetInt(Constant::PiggyBank, 1600);
    Tap("PiggyBank/Close");
    Tap("PiggyBankButton/Open");
    Watch("Step2/Watch");
    Tap("PiggyBank/Close");
    Tap("PiggyBankButton/Open");
    EXPECT_FALSE(IsShown("Step2/Watch"));
    EXPECT_FALSE(IsShown("Step2/Claim"));
    EXPECT_TRUE(IsShown("Step2/Check"));
}

TEST_F(Offers, AFullPiggyBankOpensByItselfAndItsCoinsArriveWithThePayment) {
    Set(Constant::PiggyBank, "3750");
    Arrive(kPiggyBankLevel);
    EXPECT_TRUE(GPrefs::HasKey(piggy_bank::kLastOpenedKey));
    Tap("PiggyBankButton/Open");
    EXPECT_TRUE(GPrefs::HasKey(piggy_bank::kCompletedKey));
    ExpectTextsFit();
    const int coins = Wallet().TotalCoin();
    Tap({"PiggyBank/Ready/Buy", "StoreSheet/Confirm"});
    Play("gone PiggyBank 5");
    EXPECT_GE(Wallet().TotalCoin(), coins + 3750);
    EXPECT_EQ(DataUtils::GetPiggyBankCoins(), 0);
    EXPECT_FALSE(GPrefs::HasKey(piggy_bank::kCompletedKey));
}

TEST_F(Offers, AnExpiredPiggyBankIsEmptiedWhenItOpensButNotWhileItsPurchaseIsUnderWay) {
    Arrive(kPiggyBankLevel);
    const auto expireIn = [](int coins, double seconds) {
        GPrefs::SetInt(Constant::PiggyBank, coins);
        GPrefs::SetInt(piggy_bank::StepKey(5), 1);
        GPrefs::SetDateTime(piggy_bank::kCompletedKey, Now() + FromSeconds(seconds));
    };
    expireIn(3750, 60);
    const int coins = Wallet().TotalCoin();
    TapAndAnswer({"PiggyBankButton/Open", "PiggyBank/Ready/Buy"}, platform::SheetAnswer::ConfirmLate);
    Play("clock 120; gone WaitingScreen 10; wait 1");
    EXPECT_GE(Wallet().TotalCoin(), coins + 3750);
    EXPECT_FALSE(IsShown("PiggyBank"));

    expireIn(2000, -1);
    Tap("PiggyBankButton/Open");
    Play("gone PiggyBank 5");
    EXPECT_EQ(DataUtils::GetPiggyBankCoins(), 0);
    EXPECT_FALSE(GPrefs::HasKey(piggy_bank::StepKey(5)));
}

}  // namespace
}  // namespace vantorel
