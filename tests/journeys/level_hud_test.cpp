// The top bar, the combo chain behind it, and the pause menu.

#include <map>

#include "core/save/gprefs.h"
#include "driver/inspect.h"
#include "engine/audio/audio.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "level/characters/character_view.h"
#include "level/characters/order_popup.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/combos/combo_text_animation.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/level_rules.h"
#include "support/layout_checks.h"
#include "support/level_journey.h"

namespace vantorel {
namespace {

class LevelHud : public LevelJourney {
protected:
    /// As a delivery does, without a customer.
    static void RaiseCombo(int steps) {
        // Each step is raised and then confirmed, in that order. Raising six steps in one call
        // therefore acts like six deliveries in a row with no time between them.
        for (int i = 0; i < steps; ++i) {
            RulesOf(Level()).Combo().IncreaseComboLevel();
            RulesOf(Level()).Combo().ConfirmComboLevelIncrease();
        }
    }

    // Reads the count of the level itself and not the text in the bar, so a counter that is still
    // being animated does not matter.
    static int Coins() { return RulesOf(Level()).Progress().Coins.InternalValue.Value(); }
};

// The kind is a view into the name of an object, so an entry holds good only while that object
// exists. The tests use it within the step in which it was collected.
struct FloatingText {
    std::string_view kind;
    Rect covered;
};

/// The combo and tip texts on show, each once it has popped up to its size.
std::vector<FloatingText> FloatingTexts() {
    std::vector<FloatingText> texts;
    for (const driver::ShownText& shown : driver::ShownTexts()) {
        const std::string_view name = shown.object->Name();
        // Other texts get no group and are passed over.
        const Object* group = name == "combo" || name == "hud_tip" ? shown.object->Parent() : nullptr;
        // A group at scale 1.2 is still popping up and is left out, as is one that has faded to
        // less than a twentieth.
        if (!group || group->Scale().x > 1.01f || group->WorldOpacity() < 0.05f) continue;
        // For a combo the area is taken one level higher than for a tip, so what stands beside the
        // group under the same parent counts as covered too.
        texts.push_back({name, Covered(name == "combo" ? *group->Parent() : *group)});
    }
    return texts;
}

TEST_F(LevelHud, ComboAndTipTextsNeverCoverABubbleTheHudOrOneAnother) {
    // Owned names: the texts of the first level are gone by the second.
    std::map<std::string, int> checked;
    // Combos pay in both; only the second, whose goal is not combos, tips.
    for (const int number : {kCombos, kAllBoosters}) {
        SCOPED_TRACE(number);
        Open(number);
        // All five steps pay something, so a text comes even for the shortest chain.
        Global<ComboSettings>().comboStepPayouts = {1, 2, 3, 4, 5};
        // Ends when play ends, or after 1500 steps, so a level that does not finish cannot hang
        // the test.
        for (int step = 0; step < 1500 && Level().State() == GameplayState::BaseGameplay; ++step) {
            driver::CookOneStep(GetDriver());
            const std::vector<FloatingText> texts = FloatingTexts();
            if (texts.empty()) continue;
            std::vector<Rect> occupied;
            for (const OrderPopup* bubble : FindAll<OrderPopup>(nullptr)) {
                // A bubble that is not on show has no rectangle and blocks nothing.
                if (const std::optional<Rect> shown = bubble->ShownRect()) occupied.push_back(*shown);
            }
            for (const char* hud : {"Rules", "Goal", "ComboBar", "Buttons", "Wallet"}) {
                occupied.push_back(Covered(Ref<Object>(FindByName("Interior")->Find(hud))));
            }
            for (size_t i = 0; i < texts.size(); ++i) {
                for (const Rect& other : occupied) {
                    EXPECT_FALSE(Overlap(texts[i].covered, other)) << texts[i].kind << " at step " << step;
                }
                // Going only up to i compares each pair once, and no text with itself.
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(Overlap(texts[i].covered, texts[j].covered)) << texts[i].kind << " at step " << step;
                }
                ++checked[std::string(texts[i].kind)];
            }
            // Stops at the first bad step, as an overlap tends to last and would be reported again
            // and again.
            if (HasFailure()) return;
        }
    }
    // Without enough sightings the loop would pass having checked nothing. A kind that was never
    // seen reads as zero here.
    EXPECT_GT(checked["combo"], 20);
    EXPECT_GT(checked["hud_tip"], 20);
}

TEST_F(LevelHud, OnAWideScreenAComboTextKeepsOffTheCustomersFaces) {
    // There the first customer stands below the HUD, the place above its bubble is off the view, and the next nearest
    // is beside it, on its face. Nor may a text wait at a spot to which a customer is walking.
    options.game.width = 1680;
    options.game.height = 720;
    Open(kCombos);
    Global<ComboSettings>().comboStepPayouts = {1, 2, 3, 4, 5};
    int checked = 0;
    for (int step = 0; step < 1500 && Level().State() == GameplayState::BaseGameplay; ++step) {
        driver::CookOneStep(GetDriver());
        for (const FloatingText& text : FloatingTexts()) {
            if (text.kind != "combo") continue;
            for (const CharacterView* customer : FindAll<CharacterView>(nullptr)) {
                // A customer without a head on show is passed over.
                if (const std::optional<Rect> head = customer->HeadRect()) {
                    EXPECT_FALSE(Overlap(text.covered, *head)) << "at step " << step;
                }
            }
            ++checked;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(LevelHud, AChainPaysItsLastStepWhenItRunsOutEvenInAPauseAndTheTopStepAtOnce) {
    Open(kCombos);
    // Steps one and two pay nothing and step three pays 10. A chain lasts three seconds from its
    // last step.
    Global<ComboSettings>() = {.comboStepPayouts = {0, 0, 10, 20, 50}, .comboExpireTime = 3};
    RaiseCombo(2);
    Play("wait 2.5");
    // The third step comes after 2.5 seconds and starts the time anew. Two seconds later, 4.5
    // after the second step, the chain still stands and has paid nothing.
    RaiseCombo(1);
    Play("wait 2");
    EXPECT_EQ(TextOf("ComboBar/Step"), "3");
    EXPECT_EQ(Coins(), 0);
    // Two seconds and 1.1 more pass the limit of three, although the last part is spent in the
    // pause menu. The chain ends at step three and pays its 10.
    Play("tap Pause; wait 1.1");
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(TextOf("ComboTip"), "+10");

    Play("tap Resume; wait 1");
    // Five steps reach the top, which pays 50 without waiting: 10 and 50 make 60. The sixth
    // already begins a new chain, so the bar shows 1.
    RaiseCombo(6);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(TextOf("ComboBar/Step"), "1");
    // Two chains have gone beyond their first step so far, the one of three and the one of five.
    EXPECT_EQ(RulesOf(Level()).Progress().Combo2X, 2);
}

TEST_F(LevelHud, SettingsThatPayForTheFirstStepOrHaveNoDelayAreShownSoundly) {
    Open(kTimedCoins);
    Global<ComboSettings>() = {.comboStepPayouts = {1, 2, 10, 20, 50}, .comboExpireTime = 0};
    while (RulesOf(Level()).Combo().CurrentComboLevel() == 0) driver::CookOneStep(GetDriver());
    EXPECT_EQ(TextOf("TopLine/Step"), "×1");
    EXPECT_EQ(FindByName("combo_burst")->Require<Image>().GetColor(), ComboLevelColor(3));
    // The share of time left cannot be worked out by dividing by a delay of zero. The result of 0
    // / 0 equals nothing, not even itself, so this check would catch it.
    EXPECT_EQ(FindByName("combo_ring")->Require<Image>().FillAmount(), 0);
}

TEST_F(LevelHud, ShowsTheWalletSellsGemsAndMutesWhilePlayGoesOn) {
    Open(kTimedCoins);
    AwaitPlay();
    EXPECT_EQ(TextOf("Wallet/Coins"), std::to_string(Global<Wallet>().TotalCoin()));
    EXPECT_EQ(TextOf("Wallet/Stars"), std::to_string(Global<Wallet>().TotalStar()));

    Play("tap Interior/Shop; until InAppPanel/GemsPage");
    // The shop holds the level while it is open, and closing it lets play go on without a further
    // tap.
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    CloseInAppPanel();
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);

    Play("tap Interior/Mute");
    // The saved value is 1 when muted and 0 when not, the reverse of the volume.
    EXPECT_EQ(Play("get _gameAudio"), "_gameAudio=1\n");
    EXPECT_EQ(Global<Audio>().MasterVolume(), 0);
    Play("tap Interior/Mute");
    EXPECT_EQ(Play("get _gameAudio"), "_gameAudio=0\n");
    EXPECT_EQ(Global<Audio>().MasterVolume(), 1);
}

TEST_F(LevelHud, ATipsCoinFliesToTheWalletsCounter) {
    Open(kAllBoosters);
    const Rect counter = Ref<Object>(Ref<Object>(FindByName("Wallet"))->Find("Coins"))->WorldRect();
    const Object* tip = nullptr;
    for (int step = 0; step < 3000 && !tip; ++step) {
        driver::CookOneStep(GetDriver());
        // The text sits two levels below the root of the tip, and the coin hangs elsewhere under
        // that root.
        if (const Object* text = FindByName("hud_tip")) tip = text->Parent()->Parent();
    }
    // Ends the test here if no tip came, because the lines below use the pointer.
    ASSERT_TRUE(tip);
    const Ref<Object> coin = tip->Find("Graphics")->Child(0);
    // The coin must start outside the counter, or finding it inside later would not prove that it
    // flew there.
    EXPECT_FALSE(counter.Contains(coin->WorldPosition()));
    Play("wait 1.4");
    EXPECT_TRUE(counter.Contains(coin->WorldPosition()));
    EXPECT_FALSE(coin->IsActiveSelf()) << "it has landed";
}

TEST_F(LevelHud, ARestaurantThatHasBeenWonOftenPaysLessForEachCustomer) {
    const auto firstCustomersPay = [this](int difficulty) {
        // Called for its effect alone, so that the game is there before the value is saved.
        GetDriver();
        // Saved before the level opens, so the level starts with this difficulty.
        GPrefs::SetInt("BurgerResturantDifficulty", difficulty);
        Open(kTimedCoins);
        AwaitPlay();
        while (RulesOf(Level()).Progress().WaitersServed == 0) driver::CookOneStep(GetDriver());
        return Level().TotalCoins();
    };
    // Taking the difference cancels the tip, which is in both sums. At -25 a quarter of the pay is
    // missing: a customer worth 20 would bring 5 less.
    const int full = firstCustomersPay(0);
    const int lowered = firstCustomersPay(-25);
    // A tip is the same whatever the difficulty.
    EXPECT_EQ(full - lowered, Level().Data().EarningPerWaiter / 4);
    // With a pay below 4 the quarter would round to zero and both sums could agree by chance, so
    // the difference has to be real.
    EXPECT_GT(full - lowered, 0);
}

TEST_F(LevelHud, TheClosedSignHangsOverTheWalletOnEveryShape) {
    Open(kCountedDishes);
    Play("until ClosedTab 300; wait 1");
    OnEachShape([&] {
        // Both checks run again for each shape, so the sign must stay in the open and keep its
        // text on all of them.
        ExpectUncovered("ClosedTab");
        EXPECT_FALSE(TextOf("ClosedTab").empty());
    });
    ExpectTextsFit();
}

TEST_F(LevelHud, ThePauseMenuNumbersTheLevelOverTheWholeGameAndHoldsItWhileTheGemShopIsOpen) {
    // The third level of the second restaurant follows the twenty of the first and two of its own.
    driver::OpenLevel(GetDriver(), "DonutResturant", 3);
    Play("until Pause; tap Pause; until Resume");
    EXPECT_EQ(TextOf("RestaurantPause/Level"), "Level 23");
    EXPECT_EQ(TextOf("RestaurantPause/Gems"), std::to_string(Global<Wallet>().TotalGems()));
    ExpectTextsFit();

    Play("tap RestaurantPause/Add; until InAppPanel/GemsPage");
    CloseInAppPanel();
    // The shop was opened from the pause menu, so closing it returns to a paused level. Only the
    // button to resume sets it going.
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    Play("until Resume; tap Resume; wait 1");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

}  // namespace
}  // namespace vantorel
