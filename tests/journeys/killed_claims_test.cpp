// A reward that has been claimed is paid, whatever happens next: each kind of claim is played in a game of its own,
// which is killed at one moment of it after another, and the next start must find every reward either paid once or
// not claimed at all. A gift that the next start pays must not be offered again either.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "core/catalog/boost_type.h"
#include "core/catalog/restaurants_config.h"
#include "core/save/save_keys.h"
#include "core/services/seasons_service.h"
#include "engine/runtime/runtime.h"
#include "events/chest/chest_challenge_service.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/seasons/seasons_backend.h"
#include "platform/clock.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

/// What the player owns of what the claims below pay.
struct Goods {
    int coins = 0;
    int gems = 0;
    int stars = 0;
    int boosters = 0;
    /// Unlimited lives left, in half hours, rounded.
    int livesHalfHours = 0;

    static Goods Owned() {
        const Wallet& wallet = Global<Wallet>();
        const Lives& lives = Global<Lives>();
        Goods goods{.coins = wallet.TotalCoin(), .gems = wallet.TotalGems(), .stars = wallet.TotalStar()};
        for (const std::string& base : GiftItemBaseNames()) {
            if (const auto boost = TryParseEnum<BoostType>(base)) {
                goods.boosters += Global<BoostsIngameData>().GetBoostAmount(*boost);
            }
        }
        using HalfHours = std::chrono::duration<double, std::ratio<1800>>;
        goods.livesHalfHours = static_cast<int>(std::lround(HalfHours(lives.UnlimitedLivesLeft()).count()));
        return goods;
    }
    Goods operator-(const Goods& other) const {
        return {coins - other.coins, gems - other.gems, stars - other.stars, boosters - other.boosters,
                livesHalfHours - other.livesHalfHours};
    }
    Goods operator*(int times) const {
        return {coins * times, gems * times, stars * times, boosters * times, livesHalfHours * times};
    }
    bool operator==(const Goods&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Goods& goods) {
        return out << goods.coins << " coins, " << goods.gems << " gems, " << goods.stars << " stars, "
                   << goods.boosters << " boosters, " << goods.livesHalfHours << " half hours of lives";
    }
};

class KilledClaims;

/// One kind of claim.
struct Claim {
    const char* name;
    /// Plays from a new game to the moment before the claim.
    void (KilledClaims::*reach)();
    /// The claim and what follows it, during which the game is killed.
    std::string play;
    /// How many of these rewards the save holds as claimed.
    int (*claimed)();
    Goods reward;
    /// Paid through a gift, which a kill may leave owed.
    bool throughGifts = true;

    friend void PrintTo(const Claim& claim, std::ostream* out) { *out << claim.name; }
};

/// Opens the gift that the claim asked for, and lets its items land.
constexpr std::string_view kGiftFlow =
    "until GiftSystemUI/TapToOpen 10; wait 1.5; tap GiftSystemUI/TapToOpen; wait 1.5; tap GiftSystemUI/TapToOpen; "
    "wait 4";

std::string ThenTheGift(std::string_view claim) {
    return fmt::format("{}; {}", claim, kGiftFlow);
}

/// Frames from the first of `play` to the kill: before the claim, as its popup or box comes, while its items are
/// shown, while they fly, and after they have landed; 0 kills it once all of `play` has been played.
constexpr int kKillFrames[] = {1, 45, 150, 220, 300, 420, 600, 0};

ChestChallengeService& Chests() {
    return *FindGlobal<ChestChallengeService>();
}

SeasonGameEventBase& Season() {
    return *Seasons().TryGetSeason(SeasonType::Christmas);
}

class KilledClaims : public MoneyJourney, public testing::WithParamInterface<Claim> {
protected:
    KilledClaims() { options.game.settings.Set("cheats", "true"); }

public:
    // The ways to each claim.

    void ReachSeasonStep() {
        Arrive(12);
        OpenCheats();
        Play("drag 640 620 640 100; wait 1; drag 640 620 640 100; wait 1");
        Tap({"CheatsPanel/StartTestSeason", "CheatsPanel/Close"});
        Season().AddCollectables(3);
        Play("wait 1");
        Tap("SeasonButton/Open");
        if (IsShown("ChristmasSeasonStartPopup/Continue")) Tap("ChristmasSeasonStartPopup/Continue");
        Play("until ChristmasSeasonPopup/Close; wait 1");
    }
    void ReachSecondChest() {
        Arrive(12);
        OpenCheats();
        Play("drag 640 500 640 300; wait 1");
        Tap({"CheatsPanel/StartChestChallenge", "ChestChallengePopup/Close"});
        Chests().AddCollectables(6);
        // The wooden chest first.
        Chests().ClaimReward();
        Play(std::string(kGiftFlow));
        Play("gone GiftSystemUI");
        Tap("MenuChestChallengeButton");
        Play("until ChestChallengePopup/Chest2/Open; wait 1");
    }
    void ReachOlderDailyBonus() {
        Set("CollectedDailyBaonus", "3");
        Arrive(12);
        OpenCheats();
        Play("drag 640 500 640 300; wait 1; until CheatsPanel/OlderDailyBonus");
    }
    void ReachCalendarDay() {
        for (const char* key : {"NewrewardedCount", "claimed1", "Finish1"}) Set(key, "");
        Before(8);
        Play("until Day1/Claim; wait 0.5");
    }
    void ReachMysteryGift() {
        Set("InstantCookAsGift", "");
        Before(12);
        Play("until TopMenu/Jobs; wait 0.5");
    }
    void ReachRoomsBox() {
        Before(8);
        Play("until GiftBox; tap GiftBox; until GiftVideoPanel/Watch; wait 0.5");
    }
    void ReachHappyHours() {
        using namespace std::chrono;
        // A Friday at half past eight in the evening.
        options.game.fixedTime = sys_days(year(2026) / 3 / 6) + hours(20) + minutes(30);
        Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "8");
        Set(SaveKeys::TotalLevelNumberPlayed, "7");
        Play("until Play");
    }

protected:
    /// In the lobby before that burger level, which the game starts with.
    void Before(int level) {
        Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, std::to_string(level));
        Set(SaveKeys::TotalLevelNumberPlayed, std::to_string(level - 1));
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", level);
    }
    void OpenCheats() {
        Tap("OpenCheats");
        Play("until CheatsPanel/Close; wait 0.5");
    }

    /// In a game of its own: reaches the claim, says what the player owns and has claimed, and plays it until the
    /// kill. Gives what the game said, and the time of its clock before the claim.
    std::pair<Goods, int> PlayKilled(const Claim& claim, int killFrame, platform::UtcTime& clock) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t game = fork();
        if (game == 0) {
            alarm(120);
            close(report[0]);
            try {
                (this->*claim.reach)();
                const Goods owned = Goods::Owned();
                dprintf(report[1], "%d %d %d %d %d %d %lld\n", owned.coins, owned.gems, owned.stars, owned.boosters,
                        owned.livesHalfHours, claim.claimed(),
                        static_cast<long long>(Global<platform::Clock>().UtcNow().time_since_epoch().count()));
                Owner watch;
                int frames = 0;
                // At the end of a frame, so that the disk holds the game as it was at the end of one, as after any
                // kill: the save is written only there.
                Runtime::Current().On(Phase::EndOfFrame).Subscribe(&watch, [&] {
                    if (++frames == killFrame) raise(SIGKILL);
                });
                Play(claim.play);
                dprintf(report[1], "played\n");
            } catch (const std::exception& error) {
                dprintf(report[1], "failed: %s\n", error.what());
            }
            raise(SIGKILL);
        }
        close(report[1]);
        FILE* lines = fdopen(report[0], "r");
        Goods before;
        int claimed = -1;
        long long ticks = 0;
        const int read = fscanf(lines, "%d %d %d %d %d %d %lld\n", &before.coins, &before.gems, &before.stars,
                                &before.boosters, &before.livesHalfHours, &claimed, &ticks);
        char ending[512] = "";
        if (!fgets(ending, sizeof ending, lines)) ending[0] = 0;
        fclose(lines);
        waitpid(game, nullptr, 0);
        EXPECT_EQ(read, 7) << "the claim was not reached";
        EXPECT_THAT(ending, testing::Not(testing::StartsWith("failed")));
        if (killFrame == 0) {
            EXPECT_STREQ(ending, "played\n") << "the claim was not played through";
        }
        clock = platform::UtcTime(platform::UtcTime::duration(ticks));
        return {before, claimed};
    }

    /// Gifts that a start showed again, in all the runs of a kind.
    int shownAgain = 0;
};

TEST_P(KilledClaims, AtEveryMomentTheRewardIsPaidOnceOrNotClaimed) {
    const Claim& claim = GetParam();
    const driver::DriverOptions fresh = options;
    for (const int killFrame : kKillFrames) {
        SCOPED_TRACE(testing::Message() << "killed " << killFrame << " frames into the claim");
        platform::TemporaryFolder data;
        options = fresh;
        options.game.dataDir = data.Path();
        platform::UtcTime clock;
        const auto [before, claimedBefore] = PlayKilled(claim, killFrame, clock);
        ASSERT_GE(claimedBefore, 0);

        // The next start, a little later.
        options.savedValues.clear();
        options.game.fixedTime = clock + std::chrono::minutes(5);
        Play("until Play");
        const int claims = claim.claimed() - claimedBefore;
        EXPECT_THAT(claims, testing::AnyOf(0, 1));
        if (killFrame == 0) {
            EXPECT_EQ(claims, 1) << "played through, the claim is made";
        }
        const Goods paid = Goods::Owned() - before;
        EXPECT_EQ(paid, claim.reward * claims) << (claims ? "claimed" : "not claimed");
        if (claims == 1) {
            // What the start paid may show again in the lobby; it pays nothing more.
            Play("tap Play; until TopMenu/Jobs 30; wait 2");
            while (IsShown("GiftSystemUI")) {
                ++shownAgain;
                Play(fmt::format("{}; gone GiftSystemUI 10; wait 1", kGiftFlow));
            }
            EXPECT_EQ(Goods::Owned() - before, paid) << "in the lobby";
        }
        Restart();
    }
    if (claim.throughGifts) {
        EXPECT_GT(shownAgain, 0) << "no kill fell while a gift was owed";
    }
}

int FreeSeasonRewardsClaimed() {
    int claimed = 0;
    for (int step = 0; step < Season().StepsCount(); ++step) claimed += Season().GetRewardsStatusForStep(step).first;
    return claimed;
}

int ChestsClaimed() {
    return Chests().IsActive() ? Chests().Progress().ClaimedRewards : 0;
}

int OlderBonusesCollected() {
    return GPrefs::GetInt("CollectedDailyBaonus");
}

int CalendarDaysClaimed() {
    return GPrefs::GetInt("claimed1");
}

int MysteryGiftsGiven() {
    return IsBoostGifted(BoostType::InstantCook) ? 1 : 0;
}

int RoomVideosWatched() {
    return GPrefs::GetInt(SaveKeys::GiftVideoWatchCount);
}

int HappyHoursGiven() {
    return TotalHours(Now() - HappyHours::GiftReached()) < 1 ? 1 : 0;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KilledClaims,
                         testing::Values(Claim{"SeasonStep",
                                               &KilledClaims::ReachSeasonStep,
                                               ThenTheGift("tap ChristmasSeasonPopup/Step1/Free/Coins"),
                                               FreeSeasonRewardsClaimed,
                                               {.coins = 150}},
                                         Claim{"SecondChest",
                                               &KilledClaims::ReachSecondChest,
                                               ThenTheGift("tap ChestChallengePopup/Chest2/Open"),
                                               ChestsClaimed,
                                               {.coins = 300, .gems = 5, .livesHalfHours = 1}},
                                         Claim{"OlderDailyBonus",
                                               &KilledClaims::ReachOlderDailyBonus,
                                               "tap CheatsPanel/OlderDailyBonus; wait 8",
                                               OlderBonusesCollected,
                                               {.gems = 3},
                                               false},
                                         Claim{"CalendarDay",
                                               &KilledClaims::ReachCalendarDay,
                                               "tap Day1/Claim; wait 5",
                                               CalendarDaysClaimed,
                                               {.coins = 50},
                                               false},
                                         Claim{"MysteryGift",
                                               &KilledClaims::ReachMysteryGift,
                                               ThenTheGift("tap TopMenu/Jobs"),
                                               MysteryGiftsGiven,
                                               {.boosters = 1}},
                                         Claim{"RoomsBoxVideo",
                                               &KilledClaims::ReachRoomsBox,
                                               "tap GiftVideoPanel/Watch; until Advert/Close; tap Advert/Close; wait 5",
                                               RoomVideosWatched,
                                               {.coins = 50},
                                               false},
                                         Claim{"HappyHours",
                                               &KilledClaims::ReachHappyHours,
                                               ThenTheGift("tap Play"),
                                               HappyHoursGiven,
                                               {.livesHalfHours = 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantorel
