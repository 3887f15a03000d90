/*
 * Plays the lobby from end to end: room tasks paid with stars, the jobs tablet, the level cover,
 * popups on entering, lives, the free star and the player's name. A test usually writes save
 * values with Set or SetTasksDone, calls Enter so that the lobby starts from them, then taps and
 * reads texts. Restart ends one run and begins the next with the same save, which shows what was
 * stored. A value seeded after Enter may come too late for what the lobby decides on entering.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <span>

#include "core/catalog/restaurants_config.h"
#include "core/events/prolog_events.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/level_data.h"
#include "core/model/progress.h"
#include "core/popups/app_facade.h"
#include "core/save/save_keys.h"
#include "core/services/account/player_name.h"
#include "core/ui/elements.h"
#include "core/wallet/lives.h"
#include "driver/inspect.h"
#include "engine/render/screen.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "lobby/characters/tobrin.h"
#include "lobby/level_cover/play_popup_opener.h"
#include "lobby/lobby_controller.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/rooms_config.h"
#include "platform/stored_settings.h"
#include "support/lobby_journey.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

TEST_F(Lobby, AWonLevelPaysForATaskAndTheLobbyIsReadyAfterEach) {
    GetDriver();
    // Count returns a reference to a running counter, so each later check reads its current value.
    // It is taken before Enter because the first event comes with entering.
    const int& ready = Count<LobbyFullyPreparedEvent>();
    Enter();
    EXPECT_EQ(ready, 1);

    Tap("Tablet");
    Tap("Task1/Do");
    Tap("NoStarsEnoughUI/Play");
    ExpectTextsFit();
    Play("tap TaskDetailsUI/Play; until Pause; autoplay; until GoalAchieveUI/Continue");
    EXPECT_FALSE(IsShown("World"));
    // Winning alone must not raise the count. It goes to 2 only when the lobby is back, and to 3
    // after the next journey.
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
    // The three moments are soon after Do, at the StartWork button and half a second after
    // pressing it. None of them has finished the task, so each following Enter must find the star
    // again.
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
    // With no level to win, the journey only carries out the task that the star pays for. The
    // progress then counts one seeded task and this one, 2/20.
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
    // While the payment is under way nothing may be tappable, or a second task could be started
    // with the same stars.
    EXPECT_THAT(driver::Tappables(), testing::IsEmpty());

    // The tablet is removed in the middle of the payment, before the task has begun. The star must
    // come back, 4 to 5, and the task must be on offer again.
    Global<AppFacade>().CurrentPopupManager()->RemoveAll(true);
    Play("wait 2");
    EXPECT_EQ(TextOf("TopMenu/Stars"), "5");
    Tap("Tablet");
    EXPECT_FALSE(IsShown("Paid"));
    EXPECT_TRUE(CanTap("Task2/Do"));
}

TEST_F(Lobby, AFinishedRoomLeadsThroughTheMenuToTheNextAndTheLastToTheCover) {
    // One task of twenty is left, so doing it finishes the room.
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
    // The lounge and every room after it that has tasks, so that nothing is left to renovate.
    for (const RoomsConfig catalogue; const RoomConfig& room : catalogue.Rooms()) {
        if (room.roomId != "R1") SetTasksDone(room.roomId, room.tasksCount);
    }
    // The whole building is done: a word of thanks once, and the tasks say so from then on.
    Enter("BuildingFinishedPopup/Continue");
    ExpectTextsFit();
    Tap("BuildingFinishedPopup/Continue");
    Tap("Tobrin");
    // With no task left, a tap on Tobrin must leave him walking.
    EXPECT_EQ(Tobrin::instance()->CurrentState(), Tobrin::State::Walk);
    Tap("Tablet");
    EXPECT_TRUE(IsShown("AllDone"));
    ExpectTextsFit();
    Tap("JobsTab");
    EXPECT_TRUE(CanTap("CookNow"));
    Restart();
    Enter();
    EXPECT_FALSE(IsShown("BuildingFinishedPopup"));
}

TEST_F(Lobby, ATaskThatFollowsAnotherByItselfIsCountedToo) {
    SetTasksDone("R1", 20);
    SetTasksDone("R2", 25);
    SetTasksDone("R3", 11);
    // The total matches the seeded tasks, 20 + 25 + 11 = 56. Task 12 brings task 13 along by
    // itself, so both must be saved and the total must become 58.
    Set("TotalTasks", "56");
    Set("VantorelStar", "2");
    Enter();
    Tap("Tablet");
    Play("tap Task1/Do; until Next 30; wait 0.5; tap Next; until StartWork 30; wait 0.5; tap StartWork");
    Play("until TopMenu/Jobs 60; wait 1");
    EXPECT_EQ(Play("get R3_T12; get R3_T13"), "R3_T12=1\nR3_T13=1\n");
    EXPECT_EQ(Play("get TotalTasks"), "TotalTasks=58\n");
}

TEST_F(Lobby, OnAStartTheCalendarOpensAheadOfTheNoAdvertsOffer) {
    Set("NoAdsShown", "");
    for (const char* key : {"NewrewardedCount", "claimed1", "Finish1"}) Set(key, "");
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "9");
    Set(SaveKeys::TotalLevelNumberPlayed, "8");
    Enter();
    // The panels come one at a time, and closing one lets the next open: RewardController, then
    // RateUs, then NoAdsOfferPopup.
    Play("until RewardController/Close 10");
    EXPECT_FALSE(IsShown("NoAdsOfferPopup"));
    // The offer waits behind what the start-up queue opens.
    Tap("RewardController/Close");
    Tap("RateUs/Panel/Close");
    Play("until NoAdsOfferPopup/Close 10");
}

/// The width of a dialog's rim, in design pixels.
constexpr float kPanelBorder = 24;

TEST_F(Lobby, TheLevelCoverKeepsItsColumnsInsideOnEveryScreenAndItsScoresReadable) {
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "22");
    Set(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "32");
    Set(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "12");
    Set(SaveKeys::TotalLevelNumberPlayed, "61");
    Enter();
    Tap("TopMenu/Jobs");
    Tap("CookNow");
    // The cover is opened and closed once before the level data is read below, since value()
    // throws on an empty optional.
    Play("until TaskDetailsUI/Play; tap TaskDetailsUI/Close; gone TaskDetailsUI");
    // Friends who score six digits.
    LevelData level = Global<AppModel>().LevelData.value();
    level.MainGoalValue = 150000;
    Global<AppModel>().SetLevelData(level);
    PlayPopupOpener::OpenPopup(12, "FishRestaurant");
    Play("until TaskDetailsUI/Play; wait 1.5");
    // The friend's score follows the goal: 150000 gives 195000, which is six digits wide.
    EXPECT_EQ(TextOf("Entry1/Friend/Score"), "195000");

    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
        for (const char* language : {"en", "es"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, language));
            Screen::SetSize(width, height);
            Play(fmt::format("language {}; wait 0.2", language));
            // Within the panel's border.
            const Object& panel = *driver::FindShown("TaskDetailsUI/Panel").at(0);
            const Object& canvas = ui::CanvasOf(panel);
            // The height in world units divided by the height in design pixels gives the size of
            // one design pixel at this screen size. The border can then be taken off a world
            // rectangle.
            const float designPixel = canvas.WorldRect().Size().y / canvas.LocalRect().Size().y;
            // Growing by a negative amount shrinks the panel by its border on all sides.
            const Rect inside = panel.WorldRect().Grown(Vec2(-kPanelBorder * designPixel));
            const Object& columns = *driver::FindShown("TaskDetailsUI/Panel/Body").at(0)->Find("Row");
            for (const Object* column : columns.Children()) {
                const Rect drawn = column->WorldRect();
                EXPECT_TRUE(inside.Contains(drawn.min) && inside.Contains(drawn.max)) << column->Name();
            }
            for (const Object* score : driver::FindShown("FriendsGoal/Entries/Score")) {
                // The size is measured as drawn, so a score that was shrunk to fit its column
                // fails here.
                EXPECT_GE(DrawnTextSize(score->Require<Label>()), 26) << score->Path();
            }
        }
    }
    // The last pass leaves the screen at 1680 by 720, so the size is put back before the texts are
    // checked once more.
    Screen::SetSize(1280, 720);
    ExpectTextsFit();
}

TEST_F(Lobby, ThePeopleAndTheGiftBoxOfEachRoomStandInSightInFrontOfItsFurniture) {
    const RoomsConfig catalogue;
    for (const RoomConfig& room : catalogue.Rooms()) {
        // The walk ends at the first room without tasks. Until then each pass finishes its room at
        // the end, so the next Enter lands in the following one.
        if (room.tasksCount == 0) break;
        SCOPED_TRACE(room.roomId);
        Enter();
        Play("wait 2");
        const Object& world = *driver::FindShown("Lobby/World").at(0);
        for (const char* figure : {"World/Tobrin", "World/Ruvizavedu", "World/GiftBox"}) {
            // A figure that is not on show in this room gives an empty list and is passed over.
            // One that is shown may have less than a quarter of itself hidden.
            for (const Object* shown : driver::FindShown(figure)) {
                EXPECT_LT(driver::HiddenShare(*shown, world), 0.25f) << figure;
            }
        }
        SetTasksDone(room.roomId, room.tasksCount);
        Restart();
    }
}

TEST_F(Lobby, TheLaterRoomsOfferTheFreeStarWithoutItsDescription) {
    Enter();
    Tap("Tablet");
    EXPECT_TRUE(IsShown("FreeStar/Offer/Message"));
    Restart();
    for (const RoomsConfig catalogue; const RoomConfig& room : catalogue.Rooms()) {
        // The rooms before R6 are marked as done and R6 itself is left open, which the 0/18 below
        // confirms.
        if (room.roomId == "R6") break;
        SetTasksDone(room.roomId, room.tasksCount);
    }
    Enter();
    Tap("Tablet");
    EXPECT_EQ(TextOf("RoomProgress"), "0/18");
    EXPECT_TRUE(CanTap("FreeStar/Watch"));
    EXPECT_FALSE(IsShown("FreeStar/Offer/Message"));
    ExpectTextsFit();
}

TEST_F(Lobby, TheFinishedRoomsPopupStaysWholeWhileTheLoadingScreenFadesInOverIt) {
    SetTasksDone("R1", 19);
    Set("VantorelStar", "2");
    Enter();
    Tap("Tablet");
    Play("tap Task1/Do; until StartWork; wait 0.5; tap StartWork; until RoomCompletedPopup/Continue 60");
    // The Ref turns empty when the popup is destroyed, which ends the loop below. A plain pointer
    // would dangle there.
    const Ref<Object> popup = FindByName("RoomCompletedPopup");
    Play("tap RoomCompletedPopup/Continue");
    int fading = 0;
    while (popup) {
        const Object* loading = FindByName("LoadingScreen");
        // A loading screen that is missing or inactive counts as no cover. Only values strictly
        // between 0 and 1 are part of the fade.
        const float cover = loading && loading->IsActiveInHierarchy() ? loading->WorldOpacity() : 0;
        if (cover > 0 && cover < 1) {
            ++fading;
            EXPECT_EQ(popup->WorldOpacity(), 1) << "at a cover of " << cover;
        }
        // The loop stops once the screen is fully covered, and also on a failure, so that one
        // fault is not reported again at every step.
        if (cover >= 1 || HasFailure()) break;
        Play("wait 0.02");
    }
    // Without this count the test would pass even if no step had fallen inside the fade.
    EXPECT_GT(fading, 3);
    Play("until MainMenu/Play");
}

TEST_F(Lobby, TheJobsFollowTheCatalogueAndOnlyTheCurrentOneCanBeStarted) {
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "22");
    Set(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "7");
    Enter();
    RestaurantsConfig::WithoutKitchen(RestaurantId::Baklava);
    Tap("Jobs");
    EXPECT_TRUE(IsShown("DonutResturant/lock")) << "it unlocks before the player's eyes";
    std::vector<std::string> cards;
    for (const Object* card : driver::FindShown("Content").at(0)->Children()) cards.push_back(card->Name());
    // This has to be an ASSERT, because taking the first four of a shorter span is undefined
    // behaviour.
    ASSERT_EQ(cards.size(), 14u);
    EXPECT_THAT(std::span(cards).first(4),
                testing::ElementsAre("DonutResturant", "FishRestaurant", "HotDog", "BreakFast"));
    EXPECT_EQ(TextOf("DonutResturant/Progress"), "7/30");
    EXPECT_EQ(TextOf("HotDog/Locked"), "Finish the previous job first");
    EXPECT_EQ(TextOf("BreakFast/Locked"), "Finish the previous job first");
    // A restaurant whose kitchen is still to come.
    EXPECT_EQ(TextOf("Baklava/Locked"), "Coming soon");
    // Each drag moves the row of cards along, so the texts of cards further on are checked as
    // well.
    for (int drag = 0; drag < 6; ++drag) {
        ExpectTextsFit();
        Play("drag 1100 300 400 300; wait 1");
    }

    Tap("NewsTab");
    ExpectTextsFit();
    Tap("JobsTab");
    EXPECT_FALSE(IsShown("DonutResturant/lock")) << "and only once";
    // Fourteen cards are listed, but only the current job has a button to start it.
    EXPECT_EQ(driver::FindShown("CookNow").size(), 1u);
    Tap("CookNow");
    Tap("TaskDetailsUI/Close");
    EXPECT_TRUE(CanTap("CookNow")) << "the tablet comes back as it was";
}

TEST_F(Lobby, ACompletedRestaurantIsAnnouncedOnceAndTheLastOneEndsTheJobs) {
    // Every kitchen is finished, the first as old saves mark it; the last one is announced.
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "22");
    const RestaurantsConfig::Entry* last = nullptr;
    for (const RestaurantsConfig::Entry& entry : RestaurantsConfig::Restaurants()) {
        if (!entry.hasKitchen) continue;
        // The first kitchen found is skipped because last is still null, so it keeps the 22 set
        // above. The later ones get 31, and last ends on the final restaurant that has a kitchen.
        if (last) Set(entry.prefsKey, "31");
        last = &entry;
    }
    Enter("RestaurantCompletedPopup/Continue");
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr(Translate(last->localizationKey)));
    ExpectTextsFit();
    Tap("Continue");
    EXPECT_FALSE(IsShown("RestaurantCompletedPopup"));

    // The announcement must not return on the next run, and the jobs tab then shows ComingSoon
    // with nothing to cook.
    Restart();
    Enter();
    EXPECT_FALSE(IsShown("RestaurantCompletedPopup"));
    EXPECT_FALSE(IsShown("TopMenu/Shop"));
    Tap("Jobs");
    EXPECT_TRUE(IsShown("ComingSoon"));
    EXPECT_FALSE(IsShown("CookNow"));
}

TEST_F(Lobby, AnAnnouncementHeldOverNamesTheRestaurantThatWasFinished) {
    // The donut corner was finished but never announced, and the player has since won levels at the fish place.
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "22");
    Set(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "31");
    Set(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "5");
    Enter("RestaurantCompletedPopup/Continue");
    const auto name = [](RestaurantId id) {
        return Translate(RestaurantsConfig::GetRestaurantById(static_cast<int>(id))->localizationKey);
    };
    // The finished restaurant goes in first and the one that follows it second, so swapped names
    // would fail.
    EXPECT_EQ(TextOf("Message"), Translate("restaurant_completed_next", name(RestaurantId::DonutRestaurant),
                                           name(RestaurantId::FishRestaurant)));
}

TEST_F(Lobby, TheNextRestaurantIsPlayedFromItsOwnTableWhileItsDownloadStalls) {
    // The journey plays on while the download stalls, faster than the machine's clock.
    options.keepsPaceWithRequests = false;
    Play("level BurgerResturant 20; autoplay; until GoalAchieveUI/Continue; wait 3");
    LoopbackServer server([](auto&) { return LoopbackServer::Reply{}; });
    // The server accepts the request but stalls, so the table stays on its way instead of failing.
    server.SetFault(LoopbackServer::Fault::Stall);
    Global<platform::Settings>().Set("tables.url", server.Url());
    Global<CsvLoadingService>().SetInitLoadType(CsvLoadMode::External);
    // A stall that lasts longer than the way to the next restaurant.
    Global<CsvLoadingService>().requestsTimeout = 600;
    Tap("GoalAchieveUI/Continue");
    Play("journey 20");
    // If the download had arrived, the comparison below would say nothing about the restaurant's
    // own table, so the test stops here in that case.
    ASSERT_FALSE(Global<CsvLoadingService>().HasRestaurantCsv());

    Tap("Jobs");
    Tap("CookNow");
    // The orders in use must equal those of the table in the resources, which shows that play does
    // not wait for the download.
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
    // The reminder needs three losses and an open shop. Level 2 has the losses but no shop, level
    // 3 has the shop but only two losses, and level 10 has both.
    for (const Case& c :
         {Case{"2", "3", false, false, false}, Case{"3", "2", true, false, false}, Case{"10", "3", true, true, true}}) {
        SCOPED_TRACE(c.level);
        Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, c.level);
        Set(SaveKeys::FailuresSinceShopReminder, c.losses);
        Enter();
        EXPECT_EQ(CanTap("TopMenu/Shop"), c.shop);
        EXPECT_EQ(CanTap("TopMenu/TeamUpgrade"), c.team);
        Tap("Jobs");
        Tap("CookNow");
        EXPECT_EQ(CanTap("TaskDetailsUI/Shop"), c.shop);
        EXPECT_EQ(CanTap("TaskDetailsUI/TeamUpgrade"), c.team);
        EXPECT_EQ(IsShown("Reminder"), c.reminder);
        // Showing the reminder sets the count of losses back to zero. In the other two cases the
        // count must stay as seeded.
        EXPECT_EQ(Progress::FailuresSinceShopReminder() == 0, c.reminder);
        ExpectTextsFit();
        Restart();
    }
}

TEST_F(Lobby, TheNotesForTheShopAndTheTeamEachOpenTheirMenuOnceTheShopFirst) {
    Enter();
    // Both notes are active at once, but a start uses up only one. The first opens the shop, the
    // second the team, and the third start opens the lobby without the shop.
    Global<platform::StoredSettings>().SetInt("TipsForShopIsActive", 1);
    Global<platform::StoredSettings>().SetInt("TipsForTeamIsActive", 1);
    Restart();
    Play("until Play; tap Play; until ShopTopPanel 30; wait 1");
    EXPECT_FALSE(IsShown("TeamUI"));
    EXPECT_EQ(Global<platform::StoredSettings>().GetInt("TipsForShopIsActive"), 0);
    EXPECT_EQ(Global<platform::StoredSettings>().GetInt("TipsForTeamIsActive"), 1) << "kept for the next time";
    Restart();
    Play("until Play; tap Play; until TeamUI 30");
    EXPECT_EQ(Global<platform::StoredSettings>().GetInt("TipsForTeamIsActive"), 0);
    Restart();
    Enter();
    EXPECT_FALSE(IsShown("ShopTopPanel"));
}

TEST_F(Lobby, TheTabletOpensByItselfOnceAfterAnEarlyWin) {
    Enter();
    // The script reaches Task1/Do without tapping Tablet, so the tablet must have opened by itself
    // after the win.
    Play("level BurgerResturant 3; autoplay; until GoalAchieveUI/Continue; wait 3; tap Continue; until Task1/Do");
    Tap("TabletMenu/Close");
    Play("wait 2");
    EXPECT_FALSE(IsShown("TabletMenu"));
}

TEST_F(Lobby, UnlimitedLivesAddUpAndAnUnreadableEndCountsAsNone) {
    // The saved text is no readable time, so it must count as no unlimited lives.
    Set(SaveKeys::freeUnlimitedLifeEndTime, "soon");
    Enter();
    EXPECT_EQ(TextOf("Lives/Value"), "Full");
    Global<Lives>().AddFreeUnlimitedLives(10);
    Global<Lives>().AddFreeUnlimitedLives(60);
    // The two grants add up to 70 minutes. The second text allows for a second that has passed
    // before the label is read.
    EXPECT_THAT(TextOf("Lives/Value"), testing::AnyOf("01:10:00", "01:09:59"));
    // 4200 seconds are exactly those 70 minutes, and the short wait gives the label time to
    // change.
    Play("clock 4200; wait 1.5");
    EXPECT_EQ(TextOf("Lives/Value"), "Full");
}

TEST_F(Lobby, WithoutLivesTheLivesPanelGreetsThePlayerAndStandsBeforeTheCover) {
    Set(SaveKeys::ConstantHearts, "1");
    Enter();
    Tap("Jobs");
    Tap("CookNow");
    Play("tap Play; until Pause; wait 4");
    Tap("Pause");
    // Leaving the level costs the only life, so HeartPanel comes up on the way back to the lobby.
    Play("tap RestaurantPause/Lobby; until HeartPanel/Close");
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
    // An unreadable time must not block the offer, so the first Watch works at once.
    Set("ToDoWatchAd", "not a date");
    Enter();
    Tap("Tablet");
    Tap("FreeStar/Watch");
    Tap("Advert/Skip");
    EXPECT_EQ(Stars(), 0);
    // The skipped advert gave no star and also did not start the waiting time, otherwise this
    // second tap would find no offer.
    Tap("FreeStar/Watch");
    Tap("Advert/Close");
    EXPECT_EQ(Stars(), 1);
    ExpectTextsFit();

    Restart();
    Enter();
    Tap("Tablet");
    EXPECT_THAT(TextOf("FreeStar/Watch"), testing::StartsWith("3h 59m "));
    // 14400 seconds are the full four hours, so the countdown must give way to the offer.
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
    // The blanks must neither be saved nor move the prologue on, so the step count stays at 0 and
    // the page remains for the next try.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Play("get PlayerName"), "PlayerName=\n");

    Play("type \"Ana \"; tap Continue; wait 1");
    EXPECT_EQ(steps, 1);
    // The blank typed after the name is cut off before saving.
    EXPECT_EQ(PlayerName::Saved(), "Ana");
    EXPECT_FALSE(IsShown("FillYourName"));
}

TEST_F(Lobby, TheNameThatTheFieldOffersGivesWayToTheFirstKey) {
    Set("PlayerName", "Guest");
    Enter();
    LobbyController::instance()->EnableSpecificPage(lobby_pages::kFillYourName);
    Tap("Name");
    // The first key replaces the offered name. If the typing were added to it, the saved name
    // would begin with Guest.
    Play("type chefann; tap Continue; wait 1");
    EXPECT_EQ(PlayerName::Saved(), "chefann");
}

}  // namespace
}  // namespace vantorel
