// The lessons in the running game: when each comes, how it is closed, and what it leaves behind.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/model/app_model.h"
#include "core/model/lesson_flags.h"
#include "core/model/level_data.h"
#include "core/model/progress.h"
#include "core/model/team_levels.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "driver/lessons.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/search.h"
#include "events/chest/chest_challenge_service.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/rules/level_rules.h"
#include "screens/old_player.h"
#include "stations/common/cooking_item.h"
#include "support/journey.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/queue/sequence_player.h"
#include "tutorial/queue/tutorial_queue.h"

namespace vantorel {
namespace {

using driver::ShownLesson;
using testing::ElementsAre;
using Type = TutorialType;

// Asks for the current level on each call, so a test that opens several levels in turn holds no
// reference to one that has gone. It dereferences the instance without a check, so a level must be
// open.
IMainRestaurant& Level() {
    return *IMainRestaurant::instance();
}

// A test picks the lessons that are left to see with LobbyBefore or Open, reads the screen on show
// with Showing, and lets Follow play through whatever comes. ExpectTidy runs inside Follow, so
// tests that use it also check the layout of those screens.
class Lessons : public Journey {
protected:
    Lessons() {
        options.skipsLessons = false;
        QuietLiveEvents();
    }

    /// Puts the player before a burger level, with only these lessons left to see.
    void LobbyBefore(int level, std::initializer_list<Type> unseen) {
        // The order matters: the lobby is opened first, then all lessons are marked as seen, and
        // after that the given ones are cleared again. Clearing them before SkipLessons would mark
        // them as seen once more. An empty list leaves none to see.
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", level, driver::Lessons::Keep);
        driver::SkipLessons();
        for (const Type type : unseen) LessonFlags::SetShown(type, false);
    }

    // The flags are set in the lobby, before the level opens, so that a lesson which comes with
    // the start of the level already finds itself unseen.
    void Open(int level, std::initializer_list<Type> unseen) {
        LobbyBefore(level, unseen);
        driver::OpenLevel(GetDriver(), "BurgerResturant", level, driver::Lessons::Keep);
    }

    // An empty name stands for no lesson on show, which is why tests compare with "" to say that
    // nothing is showing.
    static std::string Showing() { return ShownLesson() ? ShownLesson()->Name() : ""; }
    // A fixed spot near the left edge, which the tests use as a tap beside the target.
    void TapShadow() { Play("tap 20 300"); }

    /// Follows the screens as they come, and returns their names.
    std::vector<std::string> Follow() {
        std::vector<std::string> names;
        // The loop ends when no lesson follows the last one, so the result is empty if none was
        // showing at the start.
        while (const Ref<Object> screen = ShownLesson()) {
            // The name is noted before the screen is played, because the object is gone
            // afterwards.
            names.push_back(screen->Name());
            ExpectTidy();
            // Waits for this very object to go, not for a change of name, so the next screen is a
            // new entry even when it follows at once.
            driver::PlayJourneyUntil(GetDriver(), [&] { return !screen; });
        }
        return names;
    }

    /// The chef covers nothing that he points at, and all is on the screen, whatever its shape.
    void ExpectTidy() {
        SCOPED_TRACE(Showing());
        Play("wait 0.5");
        ExpectTextsFit();
        // The shapes are 4:3, 21:9 and 16:9. The last one stays set when the loop ends, so
        // whatever a test does after this runs at 1280 by 720.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}, {1280, 720}}) {
            Screen::SetSize(width, height);
            // A few frames pass so that the camera and the layout can follow the new size before
            // they are measured.
            GetDriver().Frames(3);
            const Rect view = Camera::Main().View();
            // Looked up again for each shape. A screen without a card leaves this empty, and then
            // only the places of the hole and the arrow are checked.
            const std::vector<Object*> cards = driver::FindShown("TobrinPopUp");
            for (const char* name : {"TutorialManagerUI/Hole", "TutorialManagerUI/Arrow"}) {
                for (const Object* mark : driver::FindShown(name)) {
                    // Only the centre must be in view, so a mark may reach over the edge, but the
                    // card may not touch any part of it.
                    EXPECT_TRUE(view.Contains(mark->WorldRect().Center())) << name << " at " << width;
                    for (const Object* card : cards)
                        EXPECT_FALSE(card->WorldRect().Overlaps(mark->WorldRect())) << name;
                }
            }
        }
    }
};

// All rows run in one game, one after another, so what an earlier row has taught stays taught. A
// level that appears twice shows this: its second row expects no screens.
TEST_F(Lessons, EachComesOnceInItsLevelAndLeavesTheLevelRunning) {
    const std::vector<std::pair<int, std::vector<std::string>>> expected{
        {1,
         {"FirstLevelBread", "FirstLevelMeat", "FirstLevelCookingMeat", "FirstLevelCookedMeat",
          "FirstLevelUnservedBurger"}},
        {1, {}},
        {2, {"ComboTimer", "ComboJuice", "ComboBurger1", "ComboBurger2"}},
        {3, {}},
        // The goals and limits are explained once more than two levels are won.
        {4, {"TimerDuration", "CoinsGoal"}},
        {5, {"CustomersDuration", "DishesGoal"}},
        {5, {}},
        // Both boosters are open by now, and wait for a level each.
        {16, {"LikesGoal1", "LikesGoal2"}},
        {17, {"CombosGoal", "ServeAllBoost"}},
        {18, {"RefillAllBoost"}},
        {19, {}},
    };
    for (const auto& [level, screens] : expected) {
        SCOPED_TRACE("level " + std::to_string(level));
        driver::OpenLevel(GetDriver(), "BurgerResturant", level, driver::Lessons::Keep);
        // The level must be paused exactly when a lesson is expected. Level 3 has no screens and
        // so has to run from the start, while level 4 has two and has to stand still until Follow
        // has closed both.
        EXPECT_EQ(Level().PauseState() != RestaurantPausable::None, !screens.empty());
        EXPECT_EQ(Follow(), screens);
        EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
    }
}

// Compares the level table with the lessons. It walks the levels in order, collects the screens
// seen so far in taught, and expects the lesson of a goal or limit on the first level that uses it
// after the opening ones.
TEST_F(Lessons, EachGoalLimitAndTaughtStationOfTheTablesFirstComesWithItsLesson) {
    // The keys are the enum names of the goal and limit types. They are looked up with at(), so a
    // type in the table without an entry here throws and fails the test.
    const std::map<std::string, Type> ruleLessons{{"Coins", Type::CoinsGoal},     {"Dishes", Type::DishesGoal},
                                                  {"Likes", Type::LikesGoal},     {"Combos", Type::CombosGoal},
                                                  {"Timer", Type::TimerDuration}, {"Waiters", Type::CustomersDuration}};
    const std::map<std::string, Type> stationLessons{{"Bread", Type::FirstLevel}, {"Juicer", Type::Combo}};
    // Follow returns names of screens, not lessons, so a lesson is recognised by its first screen:
    // LikesGoal, for instance, by "LikesGoal1".
    const auto firstScreen = [](Type lesson) {
        return std::string(EnumName(GetScreenSequence(lesson).screens.at(0).type));
    };
    // The first levels, before their lessons come, ask only for what the first level's lesson shows: serving
    // customers for coins. Every other goal and limit first comes on a level whose lesson explains it.
    constexpr int kFirstLevels = 3;
    const std::set<std::string> shownOnTheFirstLevel{"Coins", "Waiters"};
    std::set<std::string> met;
    std::set<std::string> taught;
    // By the tenth level every goal and limit has come.
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        driver::OpenLevel(GetDriver(), "BurgerResturant", level, driver::Lessons::Keep);
        // Read after the level has been opened, since the model holds the data of the level being
        // played.
        const LevelData& data = Global<AppModel>().LevelData.value();
        const std::vector<std::string> screens = Follow();
        for (const std::string& rule :
             {std::string(EnumName(data.MainGoalType)), std::string(EnumName(data.DurationRestrictionType))}) {
            met.insert(rule);
            const std::string lesson = firstScreen(ruleLessons.at(rule));
            // Here the rule may be in use while its lesson has not come yet, so the lesson must be
            // absent, and the rule has to be one that the first level makes plain by itself.
            if (level <= kFirstLevels) {
                EXPECT_TRUE(shownOnTheFirstLevel.contains(rule)) << rule;
                EXPECT_EQ(std::ranges::count(screens, lesson), 0) << rule;
            } else {
                // Exactly one showing on the first meeting and none later. If level 4 is the first
                // with a goal of coins, "CoinsGoal" must be counted once there, and zero times on
                // a later level with the same goal.
                EXPECT_EQ(std::ranges::count(screens, lesson), taught.contains(lesson) ? 0 : 1) << rule;
            }
        }
        // This has to follow the check of the rules, which asks what earlier levels taught;
        // inserted sooner, a lesson that has just come would be expected zero times. It has to
        // precede the check of the stations, whose lesson may come on the very level that brings
        // them.
        taught.insert(screens.begin(), screens.end());
        for (const auto& [station, lesson] : stationLessons) {
            if (IsShown(station)) {
                EXPECT_TRUE(taught.contains(firstScreen(lesson))) << station;
            }
        }
    }
    // As met can hold only keys of ruleLessons, equal sizes mean that all six were met. Without
    // this, a rule that is missing from the ten levels would go unnoticed.
    EXPECT_EQ(met.size(), ruleLessons.size());
}

// Taps that miss must neither close the screen nor cook anything, while a tap on the target closes
// it and also performs the action in the kitchen.
TEST_F(Lessons, TheTargetTakesATapAtOnceAndMakesTheTaughtTapWhileAStrayOneWaitsUntilTheScreenIsRead) {
    Open(1, {Type::FirstLevel});
    // The last is where the prologue's button was, a moment before.
    for (const char* stray : {"tap 20 300", "tap TobrinPopUp", "tap 1100 650", "wait 1.1; tap TobrinPopUp"}) {
        Play(stray);
        EXPECT_EQ(Showing(), "FirstLevelBread") << stray;
    }
    // None of the stray taps has placed a bun.
    EXPECT_FALSE(IsShown("Burger"));
    // Taps where the arrow is drawn, not the bread by name. The arrow's place is in world units
    // and has to be turned into screen units for the driver.
    GetDriver().Tap(Camera::Main().WorldToScreen(driver::FindShown("Arrow").at(0)->WorldRect().Center()));
    EXPECT_TRUE(IsShown("Burger"));
    EXPECT_EQ(Showing(), "FirstLevelMeat");
    // While the lesson points at the meat, the bread below the shadow takes no taps, so the player
    // cannot run ahead.
    EXPECT_FALSE(CanTap("Bread"));
    // This follows without any wait: the target, unlike a tap beside it, need not wait for the
    // screen to be read.
    Play("tap Hole");
    // One patty lies in the pan, so the tap of the lesson was passed on once and not twice.
    EXPECT_EQ(FindAll<CookingItem>(nullptr).size(), 1u);
    EXPECT_EQ(Showing(), "FirstLevelCookingMeat");
    // Three screens in, the lesson does not count as seen yet.
    EXPECT_FALSE(LessonFlags::IsShown(Type::FirstLevel));
}

TEST_F(Lessons, ThePattyCooksThroughAnyTapsAndTheFirstBurgerIsPaidFor) {
    Open(1, {Type::FirstLevel});
    // The first two taps place the bun and the meat. The third one, and the tap on the shadow
    // after it, come 1.5 seconds into the cooking, later than the time that a screen needs to be
    // read, and still must not close it.
    Play("tap Hole; tap Hole; wait 1.5; tap Hole");
    TapShadow();
    EXPECT_EQ(Showing(), "FirstLevelCookingMeat");
    // The screen gives way by itself once the patty is done. The wait of 90 seconds is a player
    // who hesitates before serving: the first customer has to be there still, and has to pay.
    Play("until FirstLevelCookedMeat 3; tap Hole; wait 90; tap FirstLevelUnservedBurger/Hole; wait 3");
    EXPECT_GT(Level().CurrentMainGoalValue(), 0);
}

TEST_F(Lessons, TheComboWaitsForASlowPlayerAndRunsOutAfterwards) {
    Open(2, {Type::Combo});
    // Four taps for the four screens of the lesson. The pauses of ten seconds between them are far
    // longer than the chain lasts in play, yet it still stands at three when the lesson ends.
    Play("tap Hole; tap Hole; wait 10; tap Hole; wait 10; tap Hole; wait 1");
    EXPECT_EQ(RulesOf(Level()).Combo().CurrentComboLevel(), 3);
    // With the lesson over, the time runs again, and four seconds are enough for the chain to drop
    // to zero.
    Play("wait 4");
    EXPECT_EQ(RulesOf(Level()).Combo().CurrentComboLevel(), 0);
}

TEST_F(Lessons, APlayerOfAnOlderVersionGetsPicturesAndNews) {
    LobbyBefore(12, {});
    // Set while the game is in the lobby, before the lesson is triggered, so that the variant for
    // old players is chosen when the team page opens.
    OldPlayer::Set(true);
    LessonFlags::SetShown(Type::TeamUpgradesOldUser, false);
    Play("journey 0; tap TopMenu/TeamUpgrade; until OldUserTeamUpgrade1");
    EXPECT_THAT(Follow(), ElementsAre("OldUserTeamUpgrade1", "OldUserTeamUpgrade2"));
    Play("journey 0");
    // Both forms of the combo lesson are left unseen, but only the pictures may come. If the
    // ordinary one were chosen too, its "ComboTimer" would appear in the list.
    Open(12, {Type::Combo, Type::ComboOldUser});
    EXPECT_THAT(Follow(), ElementsAre("OldUserCombo1", "OldUserCombo2", "OldUserCombo3", "OldUserCombo4"));
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

TEST_F(Lessons, TheCoverExplainsItsRuleAndThenChoosesEachNewBooster) {
    LobbyBefore(18, {Type::DontBurnSecondaryGoal, Type::BurnProoferBoost, Type::InstantCookBoost,
                     Type::PriceDoublerBoost, Type::EasyComboBoost});
    // Takes the way of a player through the jobs, because these lessons belong to the cover that
    // is shown before a level and not to the level itself.
    Play("journey 0; tap TopMenu/Jobs; until CookNow; tap CookNow; until DontBurnSecondaryGoal");
    EXPECT_THAT(Follow(), ElementsAre("DontBurnSecondaryGoal", "BurnProoferBoost", "InstantCookBoost",
                                      "PriceDoublerBoost", "EasyComboBoost"));
    // Asks for the game's own list of boosters on the cover, not for the names above. Being stored
    // means that the booster is kept for the level that is about to start.
    for (const BoostType boost : BoostTypeHelper::taskDetailsBoosts) {
        EXPECT_TRUE(Global<DelayedBoostApplier>().IsStored(boost)) << EnumName(boost);
    }
}

TEST_F(Lessons, AnInterruptedBoosterLessonStillUsesTheBoosterThatItGave) {
    LobbyBefore(14, {});
    // Counted in the lobby before the lesson can come, since the lesson adds a booster as soon as
    // it shows.
    const int stock = Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll);
    Open(14, {Type::ServeAllBoost});
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), stock + 1);
    Play("wait 1.1");
    // Ends the lesson from outside, with no tap on its target. The booster that was given must
    // then be used up on its own: the stock goes from one more back to where it was, and the
    // customers it serves bring in coins.
    Global<TutorialScreenSequencePlayer>().Interrupt();
    Play("wait 3");
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), stock);
    EXPECT_GT(Level().CurrentMainGoalValue(), 0);
}

TEST_F(Lessons, TheFirstBurntPattyStopsTheLevelOnceAndItsTapBinsThePatty) {
    Open(3, {Type::FirstTimeBurn});
    int throws = 0;
    const Owner counting;
    // Subscribed before the first patty is laid, so the count covers the whole test.
    Level().OnItemThrownToTrash.Subscribe(&counting, [&throws] { ++throws; });
    // Two patties are laid three seconds apart, so the second is still cooking when the first one
    // burns and stops the level.
    Play("tap RawMeat; wait 3; tap RawMeat; until BurnFirstTime 30");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    EXPECT_THAT(Follow(), ElementsAre("BurnFirstTime"));
    // Following the lesson must have emptied the pan of the burnt patty by its tap alone, with one
    // throw counted and not two.
    EXPECT_TRUE(std::ranges::none_of(FindAll<InputDetection>(nullptr), [](const InputDetection* food) {
        return food->cookedType == CookedState::overCooked;
    })) << "nothing burnt is left in the pan";
    EXPECT_EQ(throws, 1);
    // Five seconds are more than the three between the patties, so the second has time to burn as
    // well. This time nothing may stop the level.
    Play("wait 5");
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

TEST_F(Lessons, EveryThirdLossInARowBringsAHintBeforeTheFailedPanel) {
    // Six losses show that the count starts again: the hint comes at the third and at the sixth,
    // and not at 1, 2, 4 or 5.
    for (int loss = 1; loss <= 6; ++loss) {
        SCOPED_TRACE(loss);
        // Opening the level anew must not reset the losses in a row. All lessons are marked as
        // seen here, and the hint has to come nevertheless.
        Open(4, {});
        Play("until FirstFailBoostUi/Close 100; tap FirstFailBoostUi/Close; wait 1");
        // On a third loss the hint stands in place of the panel, which comes after the hint has
        // been followed; on other losses the panel is there at once.
        EXPECT_EQ(IsShown("GoalFailedUI"), loss % 3 != 0);
        EXPECT_EQ(Follow().size(), loss % 3 == 0 ? 1u : 0u);
        Play("until GoalFailedUI/Close");
        EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    }
}

TEST_F(Lessons, ANewTriggerAbortsTheScreenAndLeavesThoseBehindItForLater) {
    Open(6, {Type::CustomersDuration, Type::LikesGoal});
    // The events are raised by hand, so the test does not depend on when the level itself would
    // send them. This one queues both lessons, with the likes behind the customers.
    GetEvent<RestaurantCookingStartedEvent>().InvokeForGlobal();
    EXPECT_EQ(Showing(), "CustomersDuration");
    // The lesson about burning is already marked as seen, so this trigger brings no screen of its
    // own. What remains visible is that it clears the old one.
    GetEvent<ProductBurntEvent>().InvokeForGlobal();
    EXPECT_EQ(Showing(), "");
    // The lesson that was on show counts as seen although it was cut short. The one behind it was
    // never shown, so it stays unseen and can still come another time.
    EXPECT_TRUE(LessonFlags::IsShown(Type::CustomersDuration));
    EXPECT_FALSE(LessonFlags::IsShown(Type::LikesGoal));
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
    // Their patience is no longer frozen, so the level can end.
    Play("until FirstFailBoostUi 400");
}

TEST_F(Lessons, AMissingTargetOrAnErrorEndsOnlyItsOwnLesson) {
    Open(4, {Type::FirstTimeBurn});
    // Cleared so that the check below can tell that the aborted lesson of the lobby has marked it.
    LessonFlags::SetShown(Type::ToDoTabletMenu, false);
    std::vector<TutorialSequence> queue;
    // In a level with nothing burnt, the first two have no target to point at. The other two do,
    // and have to be reached despite the failures ahead of them.
    for (const Type type : {Type::FirstTimeBurn, Type::ToDoLobby, Type::LikesGoal, Type::CoinsGoal}) {
        queue.push_back(GetScreenSequence(type));
    }
    // Index 2 is the likes lesson. Its first screen now throws while closing, which stands for any
    // error in a lesson's own code.
    queue[2].screens[0].onClose = [](CloseType) { throw std::runtime_error("broken"); };
    Global<TutorialScreenSequencePlayer>().PlaySequencesAsync(queue);
    EXPECT_TRUE(LessonFlags::IsShown(Type::FirstTimeBurn));
    EXPECT_TRUE(LessonFlags::IsShown(Type::ToDoTabletMenu)) << "it depends on an aborted lesson";
    EXPECT_EQ(Showing(), "LikesGoal1");
    // The error reaches the driver and is not swallowed. The second screen of the likes is dropped
    // with its lesson, so the next to show is the coins.
    EXPECT_THROW(Play("tap Hole"), driver::DriverError);
    EXPECT_THAT(Follow(), ElementsAre("CoinsGoal"));
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
}

TEST_F(Lessons, TheTeamsButtonLeadsToItsFirstUpgradeOrIsInterruptedWithIt) {
    // Enough coins for the upgrade that the first round buys.
    Set("VantorelCoin", "5000");
    // The first round follows the lesson to its end and the second breaks it off at the button.
    // Both must leave the lobby with nothing more to teach.
    for (const bool follows : {true, false}) {
        Open(10, {Type::TeamUpgradesLobby, Type::TeamUpgrades});
        EXPECT_FALSE(LessonFlags::IsLobbyLessonDone());
        Level().GoToLobby();
        Play("until TeamUpgradeButton");
        if (follows) {
            // Read just before the purchase, so that following the lesson can be seen to raise the
            // team by exactly one level.
            const int level = TeamLevels::Level("BurgerResturant");
            Play("tap Hole; until UpgradeWaiter");
            EXPECT_THAT(Follow(), ElementsAre("UpgradeWaiter", "AdditionalWaiterUpgradeInfo"));
            EXPECT_EQ(TeamLevels::Level("BurgerResturant"), level + 1);
            Play("journey 0");
        } else {
            // Broken off before the team page was opened, yet the lesson of that page must count
            // as seen too, since the button was the way to it. The lobby must then take taps
            // again, which opening the settings proves.
            Global<TutorialScreenSequencePlayer>().Interrupt();
            Play("wait 2; tap TopMenu/Settings; until SettingsPanel");
        }
        EXPECT_TRUE(LessonFlags::IsShown(Type::TeamUpgrades));
        EXPECT_TRUE(LessonFlags::IsLobbyLessonDone()) << "they were the last lessons of the lobby";
        // Put back so that the next round starts from the state that its first check expects.
        LessonFlags::SetLobbyLessonDone(false);
    }
}

// Declared ahead because the two types need each other: Skipping holds a pointer to a method of
// the fixture, and the fixture takes Skipping as its parameter.
class SkippedLessons;

/// A lesson where a player may try to skip it, by a tap beside its target.
struct Skipping {
    // The level to open. With inTheLobby the test leaves it for the lobby straight away, and the
    // lesson is expected there.
    int level = 1;
    bool inTheLobby = false;
    Type lesson{};
    // The name of the screen to wait for. It also becomes the name of the test case, so it has to
    // be unique in the table and made of letters, digits and underscores.
    const char* screen = "";
    /// Whether a tap waits until the screen has been read, before it skips the lesson.
    bool waitsToBeRead = false;
    // When this is false, the checks after skipping are left out, and stillTaught may stay null.
    // When it is true, stillTaught must be set, as it is called without a check.
    bool mayBeSkipped = false;
    // Further lessons that go with this one. They are cleared before the test and must be marked
    // as seen after the skip.
    std::vector<Type> skippedWith;
    /// Shows that what it taught is still there once it is skipped.
    void (SkippedLessons::*stillTaught)() = nullptr;
    /// Leads to it from the level or the lobby.
    const char* way = "";
};

// Reach leads to the lesson and records the state of the team, the test skips it, and
// ExpectSkippedSoundly then calls the row's own check. These checks are public because the table
// outside the class takes their addresses.
class SkippedLessons : public Lessons, public testing::WithParamInterface<Skipping> {
public:
    void Cooks() {
        // Skipping the first screen must still do what it asked for, or the player would face a
        // bare plate without having been told about bread.
        EXPECT_TRUE(IsShown("Burger")) << "the bun that it asked for is placed";
        Play("tap RawMeat; wait 0.5");
        EXPECT_EQ(FindAll<CookingItem>(nullptr).size(), 1u);
    }
    void LeadsToTheFirstTask() {
        Play("until ToDosTab 5; wait 1; tap ToDosTab; until Task1/Do 5");
        EXPECT_EQ(Showing(), "") << "the tablet's lesson was skipped with it";
    }
    // The baselines come from Reach, before the skip. The price must not have been taken, and the
    // button must still sell one level when it is tapped afterwards.
    void SpendsNothingAndLeavesTheUpgradeToBuy() {
        EXPECT_EQ(TeamLevels::Level("BurgerResturant"), teamLevel);
        EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
        Play("tap UpgradeTeam; wait 1");
        EXPECT_EQ(TeamLevels::Level("BurgerResturant"), teamLevel + 1);
    }
    void LeadsToTheTeam() {
        // Skipping the lesson of the button must not press the button.
        EXPECT_FALSE(IsShown("UpgradeTeam"));
        // Once the popups that waited behind the lesson have been answered.
        Play("journey 0; tap TopMenu/TeamUpgrade; until UpgradeTeam 5; wait 1");
        EXPECT_EQ(Showing(), "") << "the team page's lesson was skipped with it";
    }

protected:
    void Reach(const Skipping& skipping) {
        driver::OpenLevel(GetDriver(), "BurgerResturant", skipping.level, driver::Lessons::Keep);
        if (skipping.inTheLobby) Level().GoToLobby();
        Play(skipping.way);
        // Recorded after the way has been played but before any tap on the lesson, so what the
        // skip itself changes shows as a difference.
        teamLevel = TeamLevels::Level("BurgerResturant");
        coins = Global<Wallet>().TotalCoin();
    }

    int teamLevel = 0;
    int coins = 0;

    /// What a skipped lesson leaves behind.
    void ExpectSkippedSoundly(const Skipping& skipping) {
        for (const Type type : skipping.skippedWith) EXPECT_TRUE(LessonFlags::IsShown(type)) << EnumName(type);
        Play("wait 1");
        EXPECT_FALSE(IsShown("TutorialManagerUI/Dimmer")) << "nothing is left dimmed";
        // In the lobby no level is being played, so its pause is not asked for.
        if (!skipping.inTheLobby) {
            EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
        }
        (this->*skipping.stillTaught)();
        // This comes after the row's own check, because it opens the level anew and overwrites the
        // recorded team level and coins.
        Reach(skipping);
        // Leaves time for the lesson to come back before its absence is checked.
        Play("wait 3");
        EXPECT_NE(Showing(), skipping.screen) << "it is not offered again";
    }
};

TEST_P(SkippedLessons, ATapBesideTheTargetSkipsALessonWhereItMayOnceTheScreenHasBeenRead) {
    const Skipping& skipping = GetParam();
    Set("VantorelCoin", "5000");
    LobbyBefore(skipping.level, {skipping.lesson});
    // LobbyBefore has just marked these as seen, so they are cleared after it; otherwise the later
    // check that the skip marks them would prove nothing.
    for (const Type type : skipping.skippedWith) LessonFlags::SetShown(type, false);
    Reach(skipping);
    Play(fmt::format("until {} 10", skipping.screen));
    TapShadow();
    // The screen must survive the first tap if it waits to be read or may not be skipped at all.
    // "TeamUpgradeButton" does neither and is gone at once, while "FirstLevelBread" stays for a
    // second tap.
    EXPECT_EQ(Showing() == skipping.screen, skipping.waitsToBeRead || !skipping.mayBeSkipped) << "at once";
    // A second tap is made only if the lesson is still there; after a skip at once it would land
    // on the lobby itself.
    if (Showing() == skipping.screen) {
        Play("wait 1.1");
        TapShadow();
    }
    EXPECT_EQ(Showing() == skipping.screen, !skipping.mayBeSkipped);
    EXPECT_EQ(LessonFlags::IsShown(skipping.lesson), skipping.mayBeSkipped);
    if (skipping.mayBeSkipped) ExpectSkippedSoundly(skipping);
}

// Fields that are left out keep their defaults, so "ShowJobsLobby" may not be skipped and needs no
// check of its own. The designators have to follow the order in which the struct declares them.
const Skipping kSkippings[] = {
    {.level = 1,
     .lesson = Type::FirstLevel,
     .screen = "FirstLevelBread",
     .waitsToBeRead = true,
     .mayBeSkipped = true,
     .stillTaught = &SkippedLessons::Cooks},
    {.level = 2,
     .inTheLobby = true,
     .lesson = Type::ToDoLobby,
     .screen = "TabletForToDo",
     .waitsToBeRead = true,
     .mayBeSkipped = true,
     .skippedWith = {Type::ToDoTabletMenu},
     .stillTaught = &SkippedLessons::LeadsToTheFirstTask},
    {.level = 2, .inTheLobby = true, .lesson = Type::JobsLobby, .screen = "ShowJobsLobby", .waitsToBeRead = true},
    {.level = 10,
     .inTheLobby = true,
     .lesson = Type::TeamUpgradesLobby,
     .screen = "TeamUpgradeButton",
     .mayBeSkipped = true,
     .skippedWith = {Type::TeamUpgrades},
     .stillTaught = &SkippedLessons::LeadsToTheTeam},
    {.level = 12,
     .inTheLobby = true,
     .lesson = Type::TeamUpgrades,
     .screen = "UpgradeWaiter",
     .waitsToBeRead = true,
     .mayBeSkipped = true,
     .stillTaught = &SkippedLessons::SpendsNothingAndLeavesTheUpgradeToBuy,
     .way = "journey 0; tap TopMenu/TeamUpgrade"},
};

INSTANTIATE_TEST_SUITE_P(Lessons, SkippedLessons, testing::ValuesIn(kSkippings),
                         [](const testing::TestParamInfo<Skipping>& info) { return std::string(info.param.screen); });

TEST_F(Lessons, QueueingALessonTellsOfItAndOfEachOfItsScreensInOrder) {
    Open(16, {});
    // Both events write to this one list, so the order between a lesson and its screens is
    // checked, not just the order within each kind.
    std::vector<std::string> heard;
    const Owner listening;
    GetEvent<TutorialSubSequenceAddedEvent>().Subscribe(&listening,
                                                        [&](Type type) { heard.emplace_back(EnumName(type)); });
    GetEvent<TutorialScreenAddedEvent>().Subscribe(
        &listening, [&](TutorialScreenType type) { heard.emplace_back(EnumName(type)); });
    TutorialQueue queue;
    queue.TryAddTutorialSubSequence(Type::LikesGoal);
    // The likes goal keeps this one out, which tells of nothing.
    queue.TryAddTutorialSubSequence(Type::ServeAllBoost);
    EXPECT_THAT(heard, ElementsAre("LikesGoal", "LikesGoal1", "LikesGoal2"));
    // The lesson was queued to hear the events and is not to be played, so it is taken out and
    // dropped.
    for (const TutorialSequence& lesson : queue.Take()) TutorialScreenSequencePlayer::Drop(lesson);
}

TEST_F(Lessons, APlateIsPointedAtWhetherADishIsOnItOrNotAndTheLobbysShopButtonsByKind) {
    Open(12, {});
    // An anchor finds its target when it is called, not when it is made. That is why the same
    // place is asked for again after the bread has been laid, and gives a different object.
    const Object& plate = anchors::Burger(0)();
    Play("tap Bread; wait 0.5");
    const Object& dish = anchors::Burger(0)();
    EXPECT_EQ(dish.Name(), "Burger");
    // The pointer must not jump when the dish appears, so both centres have to agree within a
    // hundredth of a unit.
    EXPECT_LT(glm::distance(dish.WorldRect().Center(), plate.WorldRect().Center()), 0.01f);
    EXPECT_THROW(anchors::Burger(99)(), MissingTarget);

    Level().GoToLobby();
    Play("until TopMenu/Jobs");
    using enum ActiveSpecificButton::NameOfButton;
    for (const auto& [kind, name] : {std::pair{Shop, "TopMenu/Shop"}, {TeamUpgrade, "TopMenu/TeamUpgrade"}}) {
        // Compares addresses, so it must be the very button in the top menu and not another of the
        // same name.
        EXPECT_EQ(&anchors::LobbyButton(kind)(), driver::FindShown(name).at(0)) << name;
    }
}

TEST_F(Lessons, TheWinningPotsLessonComesAtTenWinsAndOpensThePotHoweverItEnds) {
    for (const bool onTheHole : {true, false}) {
        // Opening level 11 puts ten wins behind the player. The flag is cleared again in each
        // round, so the second sees the lesson anew.
        Open(11, {Type::WinningPot});
        Level().GoToLobby();
        Play("until WinningPot 10");
        ExpectTidy();
        // Either tap skips it, once it has been read.
        Play("wait 1.1");
        if (onTheHole) {
            Play("tap Hole");
        } else {
            TapShadow();
        }
        // The pot opens in both rounds, whether the tap fell on the hole or beside it.
        Play("until WinningPot/Close 5");
        EXPECT_TRUE(LessonFlags::IsShown(Type::WinningPot));
        Play("tap WinningPot/Close; wait 1");
    }
    // Eleven wins now, with the lesson still unseen, so only the number of wins can keep it away.
    Open(12, {Type::WinningPot});
    Level().GoToLobby();
    Play("until TopMenu/Jobs; wait 3");
    EXPECT_NE(Showing(), "WinningPot") << "only at exactly ten wins";
}

TEST_F(Lessons, TheChestChallengesLessonPointsAtItsButtonOnceAndOpensItsPopup) {
    // Has to be set before the first call that opens the game, since it is one of the options that
    // the game starts with.
    options.game.settings.Set("cheats", "true");
    Open(12, {Type::ChestChallenge});
    // Started by hand while in the level, so the challenge is already running when the lobby comes
    // up.
    FindGlobal<ChestChallengeService>()->StartChallenge();
    Level().GoToLobby();
    Play("until ChestChallenge 10");
    ExpectTidy();
    Play("tap Hole; until ChestChallengePopup/Close 5");
    EXPECT_TRUE(LessonFlags::IsShown(Type::ChestChallenge));
    Play("tap ChestChallengePopup/Close; wait 1");

    Open(13, {});
    Level().GoToLobby();
    Play("until TopMenu/Jobs; wait 3");
    // The button is there to be pointed at, so the lesson does not stay away for want of a target.
    EXPECT_TRUE(IsShown("MenuChestChallengeButton"));
    EXPECT_NE(Showing(), "ChestChallenge") << "once";
}

using LongLessons = Lessons;

TEST_F(LongLessons, AJourneyFromAnEmptyFolderMeetsEveryScreenOnItsWayThroughAllLevels) {
    asksForConsent = true;
    std::set<std::string> unseen;
    // Begins with all screens that the enum knows and strikes out those that are met, so a newly
    // added screen has to turn up on the journey or be excused below.
    for (const TutorialScreenType type : EnumValues<TutorialScreenType>()) unseen.insert(EnumName(type));
    driver::PlayJourneyUntil(GetDriver(), [&] {
        // The name can be struck out just once, so a screen that shows over many frames has its
        // layout checked a single time. An empty name strikes out nothing.
        if (unseen.erase(Showing()) > 0) ExpectTidy();
        return Progress::LevelsWon() == 80;
    });
    Play("journey 80");
    // These are for players of an older version, and for mistakes that the bot need not make.
    std::erase_if(unseen, [](const std::string& name) {
        // The chest challenge's and the seasons' run only where the cheats are on.
        return name.starts_with("OldUser") || name.starts_with("Season") || name == "BurnFirstTime" ||
               name == "ThreeLossStreak" || name == "ChestChallenge";
    });
    EXPECT_THAT(unseen, testing::IsEmpty());
    // A screen might be met and a later one still be passed over, which the set would not show;
    // the log would.
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("is skipped"))));
}

}  // namespace
}  // namespace vantorel
