/*
 * Checks when a room gets its gift box and when the box stays away or is hidden. The spawner needs
 * spots, valid settings, enough levels and a series of videos that is not used up; each test fails
 * one of these and then watches Init(), CheckForGiftSpawn() or the passing frames.
 */
#include <gmock/gmock.h>

#include "core/catalog/restaurants_config.h"
#include "core/save/gprefs.h"
#include "events/gifts/room/gift_spawner.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

constexpr double kHour = 3600;

class GiftSpawning : public ModelTest {
protected:
    GiftSpawning() {
        // Eight levels are above the six that the box needs, so the level matters only where a
        // test lowers it.
        GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, 8);
        spawner = Root().AddChild("GiftSpawner").Add<GiftSpawner>();
    }

    int Boxes() const {
        int count = 0;
        // A box being destroyed may still be among the children, so it is left out of the count.
        for (const Object* child : spawner->GetObject().Children()) count += child->IsBeingDestroyed() ? 0 : 1;
        return count;
    }

    /// The series used up `hoursAgo`.
    static void UsedUp(double hoursAgo) {
        GiftBoxDataUtils::SetFirstTime(false);
        // Three watched videos use up the series, and the interval runs from the last spawn.
        GiftBoxDataUtils::SetWatchedVideosCount(3);
        GiftBoxDataUtils::SetLastGiftSpawn(Now() - FromHours(hoursAgo));
    }

    Ref<GiftSpawner> spawner;
};

TEST_F(GiftSpawning, ARoomWithoutSpotsOrWithABadSettingHasNoBox) {
    spawner->Init();
    EXPECT_FALSE(spawner->HasGiftBox());
    spawner->SetSpawnPoints({{1, 1}});
    // With a spot and enough levels in place, only this setting can keep the box away.
    Model().GeneralCsv.GeneralData.Data["Gift_MaxVideoCount"] = "three";
    spawner->Init();
    EXPECT_FALSE(spawner->HasGiftBox());
    EXPECT_TRUE(Logged("Gift_MaxVideoCount is not a whole number"));
}

TEST_F(GiftSpawning, TheBoxComesFromTheSixthLevelAndNeverTwice) {
    spawner->SetSpawnPoints({{1, 1}, {2, 2}});
    GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, 5);
    spawner->Init();
    EXPECT_FALSE(spawner->HasGiftBox());
    GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, 6);
    spawner->CheckForGiftSpawn();
    // Called twice without a frame between, so the second call has to notice the box that the
    // first one made.
    spawner->CheckForGiftSpawn();
    Frames();
    EXPECT_EQ(Boxes(), 1);
}

TEST_F(GiftSpawning, AUsedUpSeriesKeepsTheBoxAwayUntilTheIntervalEndsWhileThePlayerWaits) {
    spawner->SetSpawnPoints({{1, 1}});
    UsedUp(5);
    spawner->Init();
    spawner->CheckForGiftSpawn();
    EXPECT_FALSE(spawner->HasGiftBox());
    // 5 + 4.9 hours is just short of the ten-hour interval, and 0.2 more passes it. The test calls
    // nothing on the spawner after that; the frames alone bring the box and set the watched videos
    // back to 0.
    Clock().Advance(4.9 * kHour);
    Frames(2);
    EXPECT_FALSE(spawner->HasGiftBox());
    Clock().Advance(0.2 * kHour);
    Frames(2);
    EXPECT_TRUE(spawner->HasGiftBox());
    EXPECT_EQ(GiftBoxDataUtils::GetWatchedVideosCount(), 0);
}

TEST_F(GiftSpawning, ARenovationStepHidesTheBoxWhileItPlays) {
    spawner->SetSpawnPoints({{1, 1}});
    spawner->Init();
    ASSERT_TRUE(spawner->HasGiftBox());
    // The box is only hidden: Box() can still be asked for it, and the second event shows it
    // again.
    GetEvent<GiftBoxVisibilityEvent>().InvokeForGlobal(false);
    EXPECT_FALSE(spawner->Box()->IsShown());
    GetEvent<GiftBoxVisibilityEvent>().InvokeForGlobal(true);
    EXPECT_TRUE(spawner->Box()->IsShown());
}

}  // namespace
}  // namespace vantorel
