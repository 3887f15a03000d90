// Boosters from the level cover and from the HUD. Those that continue a level are in level_screens_test.cpp.

#include "core/catalog/boost_type.h"
#include "core/model/boosters_model.h"
#include "driver/inspect.h"
#include "engine/scene/search.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "level/customers/waiter.h"
#include "level/preparation/restaurant_preparing.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/rules/level_rules.h"
#include "stations/common/cooking_item.h"
#include "support/level_journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using enum BoostType;

// Plays scripted levels and checks what boosters do to the stock, the choice for the next start,
// the pause state and the level itself. A test enters with Open, straight into a level, or with
// OpenCover, which goes on through the lobby to the level's cover. Give then fills the stock, Play
// runs taps and waits in the order written, and the expectations read both the widgets and the
// global models behind them. Stock and choice are separate: choosing on the cover marks a booster,
// and the start of the level spends it.
class Boosters : public LevelJourney {
protected:
    // The level has to be running first, because the way to the lobby starts from it. The cover is
    // asked for once AwaitLobby has returned.
    void OpenCover(int number) {
        Open(number);
        Level().GoToLobby();
        AwaitLobby();
        ShowCover();
    }

    // Separate from OpenCover so that a test can close the cover, change the boosters and show it
    // again. It returns when the Play button is there, so the next tap has a cover to land on.
    void ShowCover() {
        RestaurantPreparing().LoadRestaurantOpener();
        Play("until TaskDetailsUI/Play");
    }

    // The choice lives in DelayedBoostApplier, not in the stock, so a booster can be chosen while
    // its stock is still untouched.
    static bool IsChosen(BoostType type) { return Global<DelayedBoostApplier>().IsStored(type); }
    // Needs a cooking item in the scene, so tests call it after they have tapped RawMeat.
    static CookedState MeatState() { return FindInScenes<CookingItem>()->cookedType; }
};

TEST_F(Boosters, ThoseChosenOnTheCoverAreSpentAtTheStartAndChangeTheLevel) {
    OpenCover(kAllBoosters);
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        Give(type, 2);
        Play("tap TaskDetailsUI/" + EnumName(type));
        // Choosing costs nothing yet: 2 were given and 2 remain. The start of the level takes one,
        // which leaves the 1 expected below.
        EXPECT_EQ(Stock(type), 2);
    }
    Play("tap TaskDetailsUI/Play");
    AwaitPlay();
    // A repeat must not double the icons.
    GetEvent<RestaurantCookingStartedEvent>().InvokeForGlobal();
    // The started event has now been sent once more by hand, so a stock of 1 also shows that the
    // repeat did not spend a second booster.
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) EXPECT_EQ(Stock(type), 1);
    EXPECT_EQ(FindByName("ActiveBoosts")->ChildCount(), 4);
    // The shared setting is the base and the level's own time is 2 above it, so the test still
    // holds if the base is tuned.
    EXPECT_EQ(RulesOf(Level()).Combo().ComboExpireTime(), Global<ComboSettings>().comboExpireTime + 2);

    Play("tap RawMeat; wait 1.5");
    EXPECT_EQ(MeatState(), CookedState::cooked);
    // The wait is scaled by the level's own timer, so it stays long enough when the level data
    // changes. The meat lies untouched meanwhile and must not pass beyond cooked.
    GetDriver().Wait(2 * Level().Data().RedTimerValue);
    EXPECT_EQ(MeatState(), CookedState::cooked);

    while (RulesOf(Level()).Progress().WaitersServed == 0) driver::CookOneStep(GetDriver());
    // A lower bound, since the loop ends after the step in which the served count leaves 0, and
    // that customer may have brought more than the plain earning.
    EXPECT_GE(Level().TotalCoins(), 2 * Level().Data().EarningPerWaiter);
}

TEST_F(Boosters, TheHudButtonsRefillPatienceAndServeEverybody) {
    Open(kAllBoosters);
    Give(RefillTime, 1);
    Give(ServeAll, 1);
    Play("wait 20");
    // The reference is kept across the refill so that the same customer is measured before and
    // after it.
    const Waiter& mostImpatient = *Level().WaitingCustomers().at(0);
    // Fatal, because the check for more than 0.9 after the refill would prove nothing if the
    // patience had never dropped.
    ASSERT_LT(mostImpatient.Model().TimeLeftShare(), 0.7f);
    Play("tap RefillTime; wait 2.5");
    EXPECT_GT(mostImpatient.Model().TimeLeftShare(), 0.9f);

    // Counted before the tap, as customers who are served leave the list. Nobody has been served
    // up to here, so the level's total must equal this number.
    const int waiting = std::ssize(Level().WaitingCustomers());
    Play("tap ServeAll; wait 4");
    EXPECT_EQ(RulesOf(Level()).Progress().WaitersServed, waiting);
    EXPECT_EQ(Stock(RefillTime) + Stock(ServeAll), 0);
}

// The bot plays until some customer has part of an order, then ServeAll hands over the rest. The
// combo must rise by one for each missing dish and not for those already delivered.
TEST_F(Boosters, ServingEverybodyRaisesTheComboOnlyForTheDishesItHandsOver) {
    Open(kAllBoosters);
    Give(ServeAll, 1);
    // A long expiry keeps the chain from lapsing while the bot works towards the state that the
    // test needs.
    Global<ComboSettings>().comboExpireTime = 30;
    // Wait for a customer who has had a dish and still waits for others, with room below the top step.
    const auto missing = [] {
        // Counts dishes that have not set off yet, over all waiting customers. Those on their way
        // are left out, and the loop below waits until there are none.
        int count = 0;
        for (const Waiter* waiter : Level().WaitingCustomers()) {
            count +=
                std::ranges::count_if(waiter->Model().Orders(), [](const auto& dish) { return !dish.IsDelivered; });
        }
        return count;
    };
    // Both conditions must hold for one and the same customer: a dish that has arrived and another
    // that has not been sent.
    const auto partlyServed = [] {
        return std::ranges::any_of(Level().WaitingCustomers(), [](const Waiter* waiter) {
            const auto& orders = waiter->Model().Orders();
            return std::ranges::any_of(orders, [](const auto& dish) { return dish.HasTransferredToWaiter; }) &&
                   std::ranges::any_of(orders, [](const auto& dish) { return !dish.IsDelivered; });
        });
    };
    // A dish on its way would raise it as it lands.
    const auto inFlight = [] {
        // IsDelivered is set when a dish sets off and HasTransferredToWaiter when it lands, so the
        // first without the second means that it is still moving.
        return std::ranges::any_of(Level().WaitingCustomers(), [](const Waiter* waiter) {
            return std::ranges::any_of(waiter->Model().Orders(), [](const auto& dish) {
                return dish.IsDelivered && !dish.HasTransferredToWaiter;
            });
        });
    };
    ComboManager& combo = RulesOf(Level()).Combo();
    // The bound ends the test if the state never comes up, and the assertion after the loop then
    // reports it.
    for (int step = 0; step < 3000; ++step) {
        const int level = combo.CurrentComboLevel();
        // The sum must stay under 5, or the top step could cut the rise short. Level 2 with 2
        // dishes missing gives 4 and stops here, while level 2 with 3 missing gives 5 and the bot
        // cooks on.
        if (partlyServed() && !inFlight() && level > 0 && level + missing() < 5) break;
        driver::CookOneStep(GetDriver());
    }
    ASSERT_TRUE(partlyServed());
    // Worked out before the tap, which changes both the level and the number of missing dishes.
    const int expected = combo.CurrentComboLevel() + missing();
    Play("tap ServeAll");
    EXPECT_EQ(combo.CurrentComboLevel(), expected);
}

TEST_F(Boosters, EachUseIsReportedAndThoseUnlimitedActFromTheStartForFreeAndUnreported) {
    Set("Agreement", "1");
    Open(kAllBoosters);
    Give(RefillTime, 1);
    Play("wait 5; tap RefillTime; wait 0.5");
    const std::vector<platform::EventParameters> sent = Sent("booster_used");
    // Fatal, since the next line reads the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent[0].at(0).value), "RefillTime");

    for (BoostType type : {InstantCook, EasyCombo, ServeAll}) Global<BoostsIngameData>().AddUnlimitedBoost(type, 60);
    Level().TryAgain();
    AwaitPlay();
    EXPECT_TRUE(HasFlag(Level().SpecialFeature(), SpecialGameplayFeature::MealsCookInstantly));
    EXPECT_TRUE(HasFlag(Level().SpecialFeature(), SpecialGameplayFeature::EasierCombo));
    // Three boosters were made unlimited but two icons appear: ServeAll works from its HUD button
    // and is not applied at the start.
    EXPECT_EQ(FindByName("ActiveBoosts")->ChildCount(), 2);
    EXPECT_EQ(Stock(InstantCook) + Stock(EasyCombo), 0);
    // The count covers the whole test, so the one entry is still the refill from before the new
    // try.
    EXPECT_EQ(Sent("booster_used").size(), 1u);
}

TEST_F(Boosters, TheBoosterPanelShowsOnePageAtATimeAndItsInfoExplainsThatPage) {
    Open(kAllBoosters);
    Play("tap Pause; until Resume; tap BoostsInfo; until TimeTab; wait 0.5");
    // Looks at all three pages each time, so it fails when the wanted page is missing and also
    // when another stays visible beside it. Each tab has an active and an inactive look, and
    // exactly one of them may show.
    const auto expectPage = [this](std::string_view shown) {
        for (const std::string page : {"Speed", "Coin", "Time"}) {
            EXPECT_EQ(IsShown(page + "Page"), page == shown) << page;
            EXPECT_EQ(IsShown(page + "Tab/Active"), page == shown) << page;
            EXPECT_EQ(IsShown(page + "Tab/Inactive"), page != shown) << page;
        }
    };
    expectPage("Speed");
    Play("tap TimeTab; wait 0.2");
    expectPage("Time");
    ExpectTextsFit();

    Play("tap Info; wait 0.3");
    // The names differ here: WaitingInfo is the explanation that belongs to TimePage.
    EXPECT_TRUE(IsShown("WaitingInfo"));
    EXPECT_FALSE(IsShown("CoinInfo"));
    EXPECT_FALSE(IsShown("SpeedInfo"));
    Play("tap UniversalPopup; wait 0.2");
    EXPECT_FALSE(IsShown("DarkScreen"));

    // Every booster is unlocked here: all are lit, and only the last of a page sells more.
    const std::vector<Object*> steps = Ref<Object>(FindByName("TimePage"))->Children();
    // Fatal, as an empty page would let the loop pass without a check and steps.back() needs an
    // element.
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string step = "TimePage/" + steps[i]->Name();
        EXPECT_FALSE(IsShown(step + "/Inactive"));
        const Object& upgrade = *driver::FindShown(step + "/Active/Upgrade").at(0);
        // Of the four steps, those at 0 to 2 must have a dead Upgrade button, and the one at 3,
        // where i + 1 is 4, a live one.
        EXPECT_EQ(upgrade.Require<Button>().IsInteractable(), i + 1 == steps.size()) << step;
    }
    Play("tap TimePage/" + steps.back()->Name() + "/Active/Upgrade; until BuyBoostUI/Buy");
}

TEST_F(Boosters, TheBoosterPanelOfTheTryAgainScreenTellsWhenALockedOneUnlocks) {
    // The first booster to choose before a level is unlocked, and the refill is not yet.
    Open(kDontBurn);
    AwaitLoss();
    // The offer after the first loss lies in the way and has to be closed before Replay can be
    // reached.
    Play("tap FirstFailBoostUi/Close; until Replay; tap Replay; until TryAgainBoosts/Play");
    Play("tap TryAgainBoosts/BoostsInfo; until TimeTab; wait 0.5; tap TimeTab; wait 0.2");
    int locked = 0;
    for (const Object* step : Ref<Object>(FindByName("TimePage"))->Children()) {
        const std::string name = "TimePage/" + step->Name();
        if (!IsShown(name + "/Inactive")) continue;
        ++locked;
        EXPECT_FALSE(IsShown(name + "/Active"));
        EXPECT_TRUE(TextOf(name + "/Unlock").starts_with("Unlocks at level ")) << name;
    }
    // Without this the loop would also pass if no booster were locked, having skipped each one.
    EXPECT_GT(locked, 0);
    ExpectTextsFit();
}

/// Fails unless every gem counter on the screen stands where the others do, clear of the booster panel.
void ExpectOneGemCounterClearOfThePanel() {
    const std::vector<Object*> counters = driver::FindShown("Gems");
    ASSERT_FALSE(counters.empty()) << "no gem counter is shown";
    const Rect panel = Ref<Object>(FindByName("BoostsPanel"))->Find("Panel")->WorldRect();
    for (const Object* counter : counters) {
        const Rect place = counter->WorldRect();
        // Several counters may exist as long as they lie on one another within 0.01, since the
        // player then sees one. Each is compared with the first.
        EXPECT_LT(glm::length(place.min - counters.front()->WorldRect().min), 0.01f)
            << counter->Path() << " stands apart, as a second";
        // Clearing the panel on one axis is enough. With a panel that ends at x 900, a counter
        // that starts at 910 passes, and one at 890 passes just if it starts beyond the panel's
        // largest y.
        EXPECT_TRUE(place.min.y > panel.max.y || place.min.x > panel.max.x) << counter->Path() << " is under the panel";
    }
}

TEST_F(Boosters, TheBoosterPanelShowsTheGemsOnceAndSaysWhyAGreyedOrLockedBoosterDoesNothing) {
    Open(kDontBurn);
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; until Replay; tap Replay; until TryAgainBoosts/Play");
    Play("tap TryAgainBoosts/BoostsInfo; until TimeTab; wait 0.5; tap TimeTab; wait 0.5");
    ExpectOneGemCounterClearOfThePanel();
    for (const char* language : {"en", "es"}) {
        Play(fmt::format("language {}", language));
        const Object* locked = nullptr;
        for (const Object* step : Ref<Object>(FindByName("TimePage"))->Children()) {
            // There is no break, so the last locked booster of the page is the one tapped.
            if (IsShown("TimePage/" + step->Name() + "/Inactive")) locked = step;
        }
        ASSERT_NE(locked, nullptr);
        Play(fmt::format("tap TimePage/{}/Locked; wait 0.3", locked->Name()));
        EXPECT_EQ(TextOf("InfoCanvas"), BoostInfoText(*TryParseEnum<BoostType>(locked->Name())));
        // Looks for the bare level number, which works in both languages without knowing the
        // sentence around it.
        EXPECT_NE(
            TextOf("InfoCanvas")
                .find(std::to_string(Global<BoostersModel>().GetUnlockLevel(*TryParseEnum<BoostType>(locked->Name())))),
            std::string::npos);
        ExpectTextsFit();
    }
    Play("language en");

    Open(kAllBoosters);
    Play("tap Pause; until Resume; tap RestaurantPause/BoostsInfo; until SpeedTab; wait 0.5");
    ExpectOneGemCounterClearOfThePanel();
    const auto greyed = [](const Object* step) {
        return !step->Find("Active/Upgrade")->Require<Button>().IsInteractable();
    };
    const auto page = Ref<Object>(FindByName("SpeedPage"))->Children();
    const std::vector<const Object*> steps(page.begin(), page.end());
    const auto first = std::ranges::find_if(steps, greyed);
    ASSERT_NE(first, steps.end());
    Play(fmt::format("tap SpeedPage/{}/Upgrade; wait 0.3", (*first)->Name()));
    // The booster's name is translated first and then put into the translated sentence, as the
    // panel is expected to do.
    EXPECT_EQ(TextOf("InfoCanvas"),
              Translate("boost_sold_newest", Translate(BoostNameKey(*TryParseEnum<BoostType>((*first)->Name())))));
    EXPECT_FALSE(IsShown("BuyBoostUI"));
    const auto open = std::ranges::find_if_not(steps, greyed);
    ASSERT_NE(open, steps.end());
    Play(fmt::format("wait 3; tap SpeedPage/{}/Upgrade; until BuyBoostUI/Buy", (*open)->Name()));
    ExpectOneGemCounterClearOfThePanel();
}

TEST_F(Boosters, TheAnswerToAGreyedBoosterLeavesThePanelsTitleAndTabsInSightOnEveryShape) {
    Open(kAllBoosters);
    Play("tap Pause; until Resume; tap RestaurantPause/BoostsInfo; until SpeedTab; wait 0.5");
    const auto page = Ref<Object>(FindByName("SpeedPage"))->Children();
    const auto greyed = std::ranges::find_if(
        page, [](const Object* step) { return !step->Find("Active/Upgrade")->Require<Button>().IsInteractable(); });
    ASSERT_NE(greyed, page.end());
    OnEachShape([&] {
        Play(fmt::format("tap SpeedPage/{}/Upgrade; wait 0.4", (*greyed)->Name()));
        // Fatal, because the parts below would trivially be uncovered with no answer on screen. It
        // leaves just this lambda, not the test.
        ASSERT_TRUE(IsShown("InfoCanvas/Info"));
        for (const char* part :
             {"BoostsPanel/Title", "SpeedTab", "CoinTab", "TimeTab", "SpeedPage/Upgrade", "InfoCanvas/Text"}) {
            ExpectUncovered(part);
        }
    });
}

TEST_F(Boosters, OneBoughtInThePauseMenuActsAtOnceAndIsNotKeptForTheNextLevel) {
    Open(kAllBoosters);
    // Exactly the price of one pack, so the wallet must end at 0.
    Global<Wallet>().SetTotalGems(10);
    Play("tap Pause; until Resume; tap RestaurantPause/EasyCombo; until BuyBoostUI/Buy");
    ExpectTextsFit();
    // The first tap on Buy adds a pack of 3, and the second tap on EasyCombo uses one of them,
    // which leaves the 2 expected below.
    Play("tap BuyBoostUI/Buy; gone BuyBoostUI; tap RestaurantPause/EasyCombo; tap Resume; wait 1");
    EXPECT_TRUE(IsShown("EasyComboBar"));
    EXPECT_EQ(Global<Wallet>().TotalGems(), 0);
    EXPECT_EQ(Stock(EasyCombo), 2);
    EXPECT_FALSE(IsChosen(EasyCombo));
}

TEST_F(Boosters, EachThatThePauseMenuSellsIsOfferedUnderItsOwnName) {
    Open(kAllBoosters);
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        SCOPED_TRACE(EnumName(type));
        Play("tap Pause; until Resume; tap RestaurantPause/" + EnumName(type) + "; until BuyBoostUI/Buy");
        ExpectTextsFit();
        // Both the offer and the pause menu must be gone before the next round, which begins with
        // a tap on Pause.
        Play("tap BuyBoostUI/Close; gone BuyBoostUI; tap Resume; gone Resume");
    }
}

TEST_F(Boosters, AnEmptyHudButtonHoldsTheLevelWhileTheShopSellsAPack) {
    Open(kAllBoosters);
    // Enough for one pack at 10 but not for two: the first purchase leaves 9, and the second opens
    // the gems page and takes nothing.
    Global<Wallet>().SetTotalGems(19);
    Play("tap ServeAll; until ServeAllCard/Buy");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    ExpectTextsFit();
    Play("tap ServeAllCard/Buy; wait 0.5");
    EXPECT_EQ(TextOf("ServeAllCard/Amount"), "You Have 3");
    Play("tap ServeAllCard/Buy; until GemsPage");
    EXPECT_EQ(Global<Wallet>().TotalGems(), 9);
    CloseInAppPanel();
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
    EXPECT_EQ(TextOf("ServeAll/Stock"), "3");
}

TEST_F(Boosters, APurchaseThatWaitedForGemsEndsOnReturnAndThePauseHoldsMeanwhile) {
    Open(kAllBoosters);
    // One gem short of the price, so Buy leads to the gems page.
    Global<Wallet>().SetTotalGems(9);
    Play("tap Pause; until Resume; tap RestaurantPause/InstantCook; until BuyBoostUI/Buy; tap BuyBoostUI/Buy");
    Play("until GemsPage; wait 1");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    CloseInAppPanel();
    // Closing the shop with the gems still short drops the purchase and gives nothing.
    EXPECT_EQ(Stock(InstantCook), 0);

    Play("until BuyBoostUI/Buy; tap BuyBoostUI/Buy; until GemsPage");
    // The gems arrive while the purchase is waiting. Closing the shop then completes it without
    // another tap on Buy, and 25 less 10 leaves 15.
    Global<Wallet>().SetTotalGems(25);
    CloseInAppPanel();
    EXPECT_EQ(Global<Wallet>().TotalGems(), 15);
    EXPECT_EQ(Level().SpecialFeature(), SpecialGameplayFeature::MealsCookInstantly);
    Play("until Resume; tap Resume; wait 1");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

TEST_F(Boosters, TheBurnProoferSavesFoodThatIsAboutToBurn) {
    Open(kDontBurn);
    Give(BurnProofer, 1);
    Play("tap RawMeat; wait 1");
    // Waits for the state instead of a fixed time, because the booster has to be used after the
    // meat is cooked and before it burns.
    Await([] { return MeatState() == CookedState::cooked; });
    Play("wait 3; tap Pause; until Resume; tap RestaurantPause/BurnProofer; tap Resume; wait 15");
    EXPECT_EQ(MeatState(), CookedState::cooked);
    EXPECT_FALSE(Level().IsSecondaryGoalFailed());
}

TEST_F(Boosters, TheChooserTakesAChoiceBackAndShowsOnlyTheNextLockedBooster) {
    OpenCover(kDontThrowAway);
    // PriceDoubler is the next to unlock and is shown with a lock. EasyCombo is locked too but
    // further off, so it stays out of sight.
    EXPECT_TRUE(IsShown("PriceDoublerLocked"));
    EXPECT_FALSE(IsShown("EasyComboLocked"));
    Play("tap PriceDoublerLocked; wait 0.5");
    EXPECT_EQ(TextOf("InfoPopupPanel"), "Unlocks at level 15");
    ExpectTextsFit();

    Give(BurnProofer, 1);
    Play("tap TaskDetailsUI/BurnProofer; wait 0.5");
    EXPECT_FALSE(IsShown("InfoPopupPanel"));
    EXPECT_TRUE(IsChosen(BurnProofer));
    Play("tap TaskDetailsUI/BurnProofer; wait 0.5");
    EXPECT_FALSE(IsChosen(BurnProofer));
    // Chosen once more and then abandoned by closing the cover, which must drop the choice just as
    // a second tap does.
    Play("tap TaskDetailsUI/BurnProofer; tap TaskDetailsUI/Close");
    EXPECT_FALSE(IsChosen(BurnProofer));
    EXPECT_FALSE(IsShown("BurnProofer/Chosen"));
}

TEST_F(Boosters, AnUnlimitedOneCountsDownAndIgnoresTaps) {
    OpenCover(kAllBoosters);
    Play("tap TaskDetailsUI/Close; wait 1");
    Global<BoostsIngameData>().AddUnlimitedBoost(InstantCook, 0.1);
    // The amount is in minutes: 125.5 is two hours, five minutes and 30 seconds. The spare half
    // minute keeps the label at 02:05 while the cover opens.
    Global<BoostsIngameData>().AddUnlimitedBoost(EasyCombo, 125.5);
    ShowCover();
    EXPECT_TRUE(TextOf("EasyCombo/Time").starts_with("02:05:"));
    Play("tap TaskDetailsUI/InstantCook; wait 1");
    EXPECT_FALSE(IsShown("BuyBoostUI"));
    // The 0.1 minutes given above are 6 seconds. This wait and the one before it add up to 8, so
    // the unlimited time is over and the stock label returns.
    Play("wait 7");
    EXPECT_FALSE(IsShown("InstantCook/Unlimited"));
    EXPECT_TRUE(IsShown("InstantCook/Stock"));
}

TEST_F(Boosters, TheCoversVideoGivesCoinsInPlaceOfABoosterThatIsOfNoUse) {
    OpenCover(kDontLoseOrder);
    auto& chooser = *FindInScenes<PregameBoostButtonsUi>();
    // Hands the reward a named booster, so the result does not depend on a draw, and returns the
    // coins gained. 0 means that the booster itself was given.
    const auto coinsFor = [&](BoostType drawn) {
        const int before = Global<Wallet>().TotalCoin();
        chooser.GiveVideoReward(drawn);
        return Global<Wallet>().TotalCoin() - before;
    };
    EXPECT_EQ(coinsFor(PriceDoubler), 0);
    EXPECT_TRUE(IsChosen(PriceDoubler));
    EXPECT_EQ(coinsFor(PriceDoubler), 100) << "chosen already";
    EXPECT_EQ(coinsFor(RefillTime), 100) << "locked";
    EXPECT_EQ(coinsFor(ServeAll), 0);
    EXPECT_EQ(coinsFor(ServeAll), 100) << "in stock";

    Play("tap TaskDetailsUI/Play");
    AwaitPlay();
    // The lent ServeAll goes along into the level, and leaving for the lobby unused takes it back.
    EXPECT_EQ(Stock(ServeAll), 1);
    Play("tap Pause; until Resume; tap RestaurantPause/Lobby");
    EXPECT_EQ(Stock(ServeAll), 0) << "it was only lent";
}

}  // namespace
}  // namespace vantorel
