// A new player's journey takes what the lobby hands out on its way: quests, gifts and the calendar's days.

#include <gmock/gmock.h>

#include <map>

#include "core/model/lesson_flags.h"
#include "core/save/gprefs.h"
#include "core/save/tutorial_type.h"
#include "core/services/gifts.h"
#include "engine/runtime/runtime.h"
#include "events/quests/quests_service.h"
#include "support/journey.h"

namespace vantorel {
namespace {

class RewardsJourney : public Journey {
protected:
    RewardsJourney() { options.skipsLessons = false; }

    /// Counts each delivered gift by its sender, from now to the end of this run.
    void CountGifts() {
        GetDriver();
        GetEvent<AllGiftsDeliveredEvent>().Subscribe(&Runtime::Current(),
                                                     [this](const std::string& sender) { ++gifts[sender]; });
    }

    static int RewardedQuests() {
        const auto& daily = Global<QuestsService>().State().dailyQuestProgress;
        return static_cast<int>(std::ranges::count_if(daily, [](const DailyQuestProgress& q) { return q.rewarded; }));
    }

    std::map<std::string, int> gifts;
};

TEST_F(RewardsJourney, FromANewSaveTheJourneyClaimsQuestsAndGiftsAndFinishesTheLobbysLessons) {
    CountGifts();
    EXPECT_EQ(Play("journey 12"), "12 levels won, 10 tasks done\n");
    EXPECT_TRUE(LessonFlags::IsLobbyLessonDone());
    for (const TutorialType lesson : {TutorialType::Quests, TutorialType::JobsLobby, TutorialType::TeamUpgrades,
                                      TutorialType::WinningPot, TutorialType::TeamUpgradesLobby}) {
        EXPECT_TRUE(LessonFlags::IsShown(lesson)) << EnumName(lesson);
    }
    EXPECT_GT(RewardedQuests(), 0);
    EXPECT_FALSE(Global<IQuestsService>().IsAnyDailyQuestToClaimReward()) << "a finished quest was left unclaimed";
    EXPECT_EQ(gifts["Quests"], 1) << "the welcome gift after the first quests";
    EXPECT_GT(gifts["MysteryGift"], 0) << "the boosters that the first levels unlock";

    // A day later the calendar has begun, and a welcome back waits.
    Restart();
    options.game.fixedTime += std::chrono::hours(25);
    CountGifts();
    Play("journey 13");
    EXPECT_EQ(gifts["WelcomeBack"], 1);
    EXPECT_EQ(GPrefs::GetInt("claimed1"), 1) << "the calendar's first day";
}

}  // namespace
}  // namespace vantorel
