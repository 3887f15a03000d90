#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/hub/app_facade.h"
#include "core/save/constant.h"
#include "core/save/data_utils.h"
#include "core/scenes/scene_management.h"
#include "core/tables/csv_loading_service.h"
#include "core/wallet/hearts.h"
#include "driver/inspect.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/search.h"
#include "level/config/app_model.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/characters/tobrin.h"
#include "lobby/lobby_controller.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/rooms_config.h"
#include "shop/shop_badges.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "tutorial/prologue/prolog_events.h"

namespace vantorel {
namespace {

/// A player who is past the prologue, the lessons and the offers that open by themselves.
class Lobby : public Journey {
protected:
    Lobby() {
        Set("firstTimeingameforhearts", "1");
        Set(Constant::ConstantHearts, "5");
        Set("NoAdsShown", "1");
    }

    void SetTasksDone(std::string_view room, int count) {
        for (int task = 1; task <= count; ++task) Set(fmt::format("{}_T{}", room, task), "1");
    }

    /// Goes from the start of the game into the lobby, until `name` can be tapped.
    void Enter(std::string_view name = "TopMenu/Jobs") {
        Play(fmt::format("until Play; tap Play; until {}; wait 0.6", name));
    }

    void Tap(std::string_view name) { Play(fmt::format("until {0}; tap {0}; wait 0.7", name)); }

    template <class Event>
    const int& Count() {
        int& count = counts.emplace_back(0);
        GetEvent<Event>().Subscribe(&Runtime::Current(), [&count] { ++count; });
        return count;
    }

    static int Stars() { return Hearts::Instance().TotalStar(); }
    static RoomCameraPosition View() { return ReferenceHolder::instance()->LobbyCameraHandler->View(); }

    std::deque<int> counts;
};

TEST_F(Lobby, AWonLevelPaysForATaskAndTheLobbyIsReadyAfterEach) {
    GetDriver();
    const int& ready = Count<LobbyFullyPreparedEvent>();
    Enter();
    EXPECT_EQ(ready, 1);

    Tap("Tablet");
    Tap("Task1/Do");
    Tap("NoStarsEnoughUI/Play");
    ExpectTextsFit();
    Play("tap TaskDetailsUI/Play; until Pause; autoplay; until GoalAchiveUI/Continue");
    EXPECT_FALSE(IsShown("World"));
    EXPECT_EQ(ready, 1);

    Play("wait 3; tap Continue; until TopMenu/Jobs; wait 1");
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(TextOf("NextLevel"), "Level 2");
    EXPECT_EQ(TextOf("Tablet/Badge"), "1");

    EXPECT_EQ(Play("journey 1"), "1 levels won, 1 tasks done\n");
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(TextOf("TopMenu/Stars"), "0");
    Tap("Tablet");
    EXPECT_EQ(TextOf("RoomProgress"), "1/20");
    EXPECT_TRUE(CanTap("Task3/Do"));
    ExpectTextsFit();
}

TEST_F(Lobby, QuittingAtAnyMomentOfATaskEitherKeepsTheStarOrHasDoneTheTask) {
    SetTasksDone("R1", 1);
    Set("VantorelStar", "1");
    const std::string confirm = "until StartWork; wait 0.5; tap StartWork; ";
    for (const std::string& script : {std::string("wait 2"), std::string("until StartWork"), confirm + "wait 0.5"}) {
        SCOPED_TRACE(script);
        Enter();
        EXPECT_EQ(Stars(), 1);
        Tap("Tablet");
        Play("tap Task1/Do; " + script);
        Restart();
    }
    Enter();
    EXPECT_EQ(Stars(), 1);
    Play("journey 0");
    Restart();
    Enter();
    EXPECT_EQ(Stars(), 0);
    Tap("Tablet");
    EXPECT_EQ(TextOf("RoomProgress"), "2/20");
}

TEST_F(Lobby, APaymentBlocksASecondTaskAndSurvivesLosingTheTablet) {
    SetTasksDone("R1", 1);
    Set("VantorelStar", "5");
    Enter();
    Tap("Tablet");
    Play("tap Task2/Do; wait 3.6");
    EXPECT_EQ(TextOf("Task2/Paid"), "-1");
    EXPECT_EQ(TextOf("TopMenu/Stars"), "4");
    EXPECT_THAT(driver::Tappables(), testing::IsEmpty());

    Global<AppFacade>().CurrentPopupManager()->RemoveAll(true);
    Play("wait 2");
    EXPECT_EQ(TextOf("TopMenu/Stars"), "5");
    Tap("Tablet");
    EXPECT_FALSE(IsShown("Paid"));
    EXPECT_TRUE(CanTap("Task2/Do"));
}

TEST_F(Lobby, AFinishedRoomLeadsThroughTheMenuToTheNextAndTheLastToTheCover) {
    SetTasksDone("R1", 19);
    Set("VantorelStar", "2");
    Enter();
    Tap("Tablet");
    Play("tap Task1/Do; until StartWork; wait 0.5; tap StartWork; until RoomCompletedPopup/Continue 60");
    ExpectTextsFit();
    Play("tap Continue; until MainMenu/Play");
    Enter();
    Tap("Tablet");
    EXPECT_EQ(TextOf("RoomProgress"), "0/25");

    Restart();
    SetTasksDone("R2", 25);
    Enter();
    Tap("Tobrin");
    EXPECT_EQ(Tobrin::instance()->CurrentState(), Tobrin::State::Walk);
    Tap("Tablet");
    EXPECT_TRUE(IsShown("ComingSoon"));
    ExpectTextsFit();
    Tap("JobsTab");
    EXPECT_TRUE(CanTap("CookNow"));
}

TEST_F(Lobby, TheJobsFollowTheCatalogueAndOnlyTheCurrentOneCanBeStarted) {
    Set(Constant::CurrentLevelOfGame, "22");
    Set(Constant::CurrentLevelOfGameForDonut, "7");
    Enter();
    Tap("Jobs");
    EXPECT_TRUE(IsShown("DonutResturant/lock")) << "it unlocks before the player's eyes";
    std::vector<std::string> cards;
    for (const Object* card : driver::FindShown("Content").at(0)->Children()) cards.push_back(card->Name());
    ASSERT_EQ(cards.size(), 14u);
    EXPECT_THAT(std::span(cards).first(4),
                testing::ElementsAre("DonutResturant", "FishRestaurant", "HotDog", "BreakFast"));
    EXPECT_EQ(TextOf("DonutResturant/Progress"), "7/30");
    EXPECT_EQ(TextOf("HotDog/Locked"), "Coming soon");
    for (int drag = 0; drag < 6; ++drag) {
        ExpectTextsFit();
        Play("drag 1100 300 400 300; wait 1");
    }

    Tap("NewsTab");
    ExpectTextsFit();
    Tap("JobsTab");
    EXPECT_FALSE(IsShown("DonutResturant/lock")) << "and only once";
    EXPECT_EQ(driver::FindShown("CookNow").size(), 1u);
    Tap("CookNow");
    Tap("TaskDetailsUI/Close");
    EXPECT_TRUE(CanTap("CookNow")) << "the tablet comes back as it was";
}

TEST_F(Lobby, ACompletedRestaurantIsAnnouncedOnceAndTheLastOneEndsTheJobs) {
    Set(Constant::CurrentLevelOfGame, "22");
    Set(Constant::CurrentLevelOfGameForDonut, "31");
    Set(Constant::CurrentLevelOfGameForFish, "31");
    Enter("RestaurantCompletedPopup/Continue");
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr("Fish Grill"));
    ExpectTextsFit();
    Tap("Continue");
    EXPECT_FALSE(IsShown("RestaurantCompletedPopup"));

    Restart();
    Enter();
    EXPECT_FALSE(IsShown("RestaurantCompletedPopup"));
    EXPECT_FALSE(IsShown("TopMenu/Shop"));
    Tap("Jobs");
    EXPECT_TRUE(IsShown("ComingSoon"));
    EXPECT_FALSE(IsShown("CookNow"));
}

TEST_F(Lobby, TheNextRestaurantIsPlayedFromItsOwnTableWhileItsDownloadStalls) {
    Play("level BurgerResturant 20; autoplay; until GoalAchiveUI/Continue; wait 3");
    LoopbackServer server([](auto&) { return LoopbackServer::Reply{}; });
    server.SetFault(LoopbackServer::Fault::Stall);
    Global<platform::Settings>().Set("tables.url", server.Url());
    Global<CsvLoadingService>().SetInitLoadType(CsvLoadMode::External);
    Tap("GoalAchiveUI/Continue");
    Play("journey 20");
    ASSERT_FALSE(Global<CsvLoadingService>().HasRestaurantCsv());

    Tap("Jobs");
    Tap("CookNow");
    EXPECT_EQ(Global<AppModel>().RestaurantCSV.Orders,
              RestaurantCSV::Parse(LoadCSVFromResources("Restaurants/DonutResturant")).Orders);
    EXPECT_THAT(Play("tap Play; until Pause; autoplay"), testing::StartsWith("won"));
}

TEST_F(Lobby, TheShopAndTheTeamOpenUpWithTheLevelsAndThreeLossesPointToThem) {
    struct Case {
        const char* level;
        const char* losses;
        bool shop, team, reminder;
    };
    for (const Case& c :
         {Case{"2", "3", false, false, false}, Case{"3", "2", true, false, false}, Case{"10", "3", true, true, true}}) {
        SCOPED_TRACE(c.level);
        Set(Constant::CurrentLevelOfGame, c.level);
        Set(Constant::TipsToToolsUpgrades, c.losses);
        Enter();
        EXPECT_EQ(CanTap("TopMenu/Shop"), c.shop);
        EXPECT_EQ(CanTap("TopMenu/TeamUpgrade"), c.team);
        Tap("Jobs");
        Tap("CookNow");
        EXPECT_EQ(CanTap("TaskDetailsUI/Shop"), c.shop);
        EXPECT_EQ(CanTap("TaskDetailsUI/TeamUpgrade"), c.team);
        EXPECT_EQ(IsShown("Reminder"), c.reminder);
        EXPECT_EQ(DataUtils::GetTipsToToolsUpgrade() == 0, c.reminder);
        ExpectTextsFit();
        Restart();
    }
}

TEST_F(Lobby, TheTabletOpensByItselfOnceAfterAnEarlyWin) {
    Enter();
    Play("level BurgerResturant 3; autoplay; until GoalAchiveUI/Continue; wait 3; tap Continue; until Task1/Do");
    Tap("TabletMenu/Close");
    Play("wait 2");
    EXPECT_FALSE(IsShown("TabletMenu"));
}

TEST_F(Lobby, UnlimitedLivesAddUpAndAnUnreadableEndCountsAsNone) {
    Set(Constant::freeUnlimitedLifeStartTime, "soon");
    Enter();
    EXPECT_EQ(TextOf("Lives/Value"), "Full");
    Hearts::Instance().AddFreeUnlimitedLives(10);
    Hearts::Instance().AddFreeUnlimitedLives(60);
    EXPECT_THAT(TextOf("Lives/Value"), testing::AnyOf("01:10:00", "01:09:59"));
    Play("clock 4200; wait 1.5");
    EXPECT_EQ(TextOf("Lives/Value"), "Full");
}

TEST_F(Lobby, WithoutLivesTheLivesPanelGreetsThePlayerAndStandsBeforeTheCover) {
    Set(Constant::ConstantHearts, "1");
    Enter();
    Tap("Jobs");
    Tap("CookNow");
    Play("tap Play; until Pause; wait 4");
    Tap("Pause");
    Play("tap ResturantPause/Lobby; until HeartPanel/Close");
    Restart();
    Enter("HeartPanel/Close");
    Tap("HeartPanel/Close");
    EXPECT_EQ(TextOf("Lives/Count"), "0");
    Tap("Jobs");
    Tap("CookNow");
    EXPECT_TRUE(IsShown("HeartPanel"));
    EXPECT_FALSE(IsShown("TaskDetailsUI"));
}

TEST_F(Lobby, AWatchedVideoGivesAStarEveryFourHoursAlsoAcrossARestart) {
    Set("ToDoWatchAd", "not a date");
    Enter();
    Tap("Tablet");
    Tap("FreeStar/Watch");
    Tap("Advert/Skip");
    EXPECT_EQ(Stars(), 0);
    Tap("FreeStar/Watch");
    Tap("Advert/Close");
    EXPECT_EQ(Stars(), 1);
    ExpectTextsFit();

    Restart();
    Enter();
    Tap("Tablet");
    EXPECT_THAT(TextOf("FreeStar/Watch"), testing::StartsWith("3h 59m "));
    Play("clock 14400; wait 1.5");
    EXPECT_EQ(TextOf("FreeStar/Watch"), "Watch");
}

TEST_F(Lobby, ANameOfBlanksIsRefused) {
    Enter();
    const int& steps = Count<PrologNextStepGameEvent>();
    LobbyController::instance()->EnableSpecificPage(lobby_pages::kFillYourName);
    Tap("Name");
    ExpectTextsFit();
    Play("type \"  \"; tap Continue; wait 1");
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Play("get PlayerName"), "PlayerName=\n");

    Play("type \"Ana \"; tap Continue; wait 1");
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(DataUtils::GetPlayerName(), "Ana");
    EXPECT_FALSE(IsShown("FillYourName"));
}

TEST_F(Lobby, TheCameraPansAndZoomsWithinItsLimitsButNotFromAButton) {
    Enter();
    const Vec2 start = View().position;
    Play("drag 1100 640 600 300");
    EXPECT_EQ(View().position, start);
    Play("drag 800 300 480 480");
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);
    EXPECT_NEAR(View().position.y, start.y + 5, 0.01f);

    Input& input = Global<Input>();
    input.Post({PointerAction::Down, 0, {300, 300}});
    input.Post({PointerAction::Down, 1, {900, 300}});
    GetDriver().Frames(3);
    input.Post({PointerAction::Move, 1, {700, 300}});
    GetDriver().Frames();
    input.Post({PointerAction::Up, 0, {300, 300}});
    input.Post({PointerAction::Up, 1, {700, 300}});
    GetDriver().Frames(3);
    EXPECT_FLOAT_EQ(View().orthographicSize, 9);
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);

    Play("wheel 600 300 -40");
    EXPECT_EQ(View().orthographicSize, 17);
    for (int drag = 0; drag < 6; ++drag) Play("drag 1200 500 100 120");
    EXPECT_EQ(View().position, Vec2(100, -42));
    Play("wheel 600 300 40");
    EXPECT_EQ(View().orthographicSize, 7);
}

TEST_F(Lobby, AViewLiesBelowTheCountersWhileTheyShowAndFillsTheScreenOtherwise) {
    Enter();
    const auto pixelOf = [](float side) {
        return Camera::Main().WorldToScreen(View().position + Vec2(0, side * View().orthographicSize)).y;
    };
    const Object& counter = *FindByName("Stars");
    const Vec2 underCounter = Camera::Main().WorldToScreen(counter.ToWorld(counter.LocalRect().min));
    EXPECT_GT(pixelOf(1), underCounter.y);
    EXPECT_NEAR(pixelOf(-1), Screen::Size().y, 0.5f);

    LobbyController::instance()->HideTopMenu(true);
    Play("wait 1");
    EXPECT_NEAR(pixelOf(1), 0, 0.5f);
}

TEST_F(Lobby, TheGroundsReachAsFarAsAnyScreenSeesFromTheCamerasLimits) {
    Enter();
    Rect painted{};
    for (const auto* piece : FindAll<SpriteRenderer>(FindByName("grounds"))) {
        if (!piece->GetSprite().Name().starts_with("grounds/grass_patch")) continue;
        painted = {glm::min(painted.min, piece->WorldBounds().min), glm::max(painted.max, piece->WorldBounds().max)};
    }
    for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
        Screen::SetSize(width, height);
        for (const Vec2 corner : {CameraHandler::kBounds.min, CameraHandler::kBounds.max}) {
            ReferenceHolder::instance()->LobbyCameraHandler->SetView({corner, CameraHandler::kMaxSize});
            const Rect seen = Camera::Main().View();
            EXPECT_TRUE(painted.Contains(seen.min) && painted.Contains(seen.max)) << width << " " << corner.x;
        }
    }
}

TEST_F(Lobby, OnlyACloseViewComesBackAfterARestart) {
    Enter();
    const Vec2 start = View().position;
    Play("drag 800 300 480 300; wheel 600 300 -2");
    Restart();
    Enter();
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);
    EXPECT_EQ(View().orthographicSize, 8);

    Play("wheel 600 300 -2");
    Restart();
    Enter();
    EXPECT_EQ(View().position, start);

    Restart();
    Set(Constant::CameraPosX, "5000");
    Enter();
    EXPECT_EQ(View().position, start) << "a view off the grounds";
}

TEST_F(Lobby, TheLowEndLobbyHasAFixedCameraAndPlaysAsTheOtherDoes) {
    options.game.settings.Set("device.memory_mb", "2048");
    Enter();
    EXPECT_EQ(Scenes().Active().Name(), "LobbyLowend");
    const Vec2 start = View().position;
    Play("drag 800 300 480 480");
    EXPECT_EQ(View().position, start);
    EXPECT_EQ(Play("journey 1"), "1 levels won, 1 tasks done\n");
}

using LongJourney = Journey;

TEST_F(LongJourney, ANewPlayerFinishesBothRoomsAndThreeRestaurants) {
    asksForConsent = true;
    options.skipsLessons = false;
    for (int won = 1; won < 80; ++won) {
        Play(fmt::format("journey {}", won));
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
    }
    EXPECT_EQ(Play("journey 80"), "80 levels won, 45 tasks done\n");
    EXPECT_TRUE(Global<AppModel>().AllRestaurantsCompleted());
    for (const char* room : {"R1", "R2"}) EXPECT_TRUE(Global<RoomsConfig>().GetRoom(room)->IsFinished()) << room;
}

}  // namespace
}  // namespace vantorel
