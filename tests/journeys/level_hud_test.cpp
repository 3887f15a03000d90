// The top bar, the combo chain behind it, and the pause menu.

#include "engine/render/image.h"
#include "engine/scene/search.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/combos/combo_text_animation.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/hud/resturant_ui.h"
#include "level_rules/rules/level_rules.h"
#include "support/level_journey.h"

namespace vantorel {
namespace {

class LevelHud : public LevelJourney {
protected:
    /// As a delivery does, without a customer.
    static void RaiseCombo(int steps) {
        for (int i = 0; i < steps; ++i) {
            RulesOf(Level()).Combo().IncreaseComboLevel();
            RulesOf(Level()).Combo().ConfirmComboLevelIncrease();
        }
    }

    static int Coins() { return RulesOf(Level()).Progress().Coins.InternalValue.Value(); }
};

TEST_F(LevelHud, AChainPaysItsLastStepWhenItRunsOutEvenInAPauseAndTheTopStepAtOnce) {
    Open(kCombos);
    Global<ComboSettings>() = {.comboStepPayouts = {0, 0, 10, 20, 50}, .comboExpireTime = 3};
    RaiseCombo(2);
    Play("wait 2.5");
    RaiseCombo(1);
    Play("wait 2");
    EXPECT_EQ(TextOf("ComboBar/Step"), "3");
    EXPECT_EQ(Coins(), 0);
    Play("tap Pause; wait 1.1");
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(TextOf("ComboTip"), "+10");

    Play("tap Resume; wait 1");
    RaiseCombo(6);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(TextOf("ComboBar/Step"), "1");
    EXPECT_EQ(RulesOf(Level()).Progress().Combo2X, 2);
}

TEST_F(LevelHud, SettingsThatPayForTheFirstStepOrHaveNoDelayAreShownSoundly) {
    Open(kTimedCoins);
    Global<ComboSettings>() = {.comboStepPayouts = {1, 2, 10, 20, 50}, .comboExpireTime = 0};
    while (RulesOf(Level()).Combo().CurrentComboLevel() == 0) driver::CookOneStep(GetDriver());
    EXPECT_EQ(TextOf("TopLine/Step"), "×1");
    EXPECT_EQ(FindByName("combo_burst")->Require<Image>().GetColor(), ComboLevelColor(3));
    EXPECT_EQ(FindByName("combo_ring")->Require<Image>().FillAmount(), 0);
}

TEST_F(LevelHud, ThePauseMenuNumbersTheLevelBothWaysAndHoldsItWhileTheGemShopIsOpen) {
    driver::OpenLevel(GetDriver(), "DonutResturant", 3);
    Play("until Pause; tap Pause; until Resume");
    EXPECT_EQ(TextOf("ResturantPause/Level"), "Donut Corner · Level 3");
    EXPECT_TRUE(TextOf("ResturantPause/Overall").starts_with("Level 23 "));
    EXPECT_EQ(TextOf("ResturantPause/Coins"), std::to_string(Wallet().TotalCoin()));
    ExpectTextsFit();

    Play("tap ResturantPause/Add; until InAppPanel/GemsPage");
    CloseInAppPanel();
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    Play("until Resume; tap Resume; wait 1");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

}  // namespace
}  // namespace vantorel
