// What every kitchen's stations sound like: the noise with which each begins to cook what is put on it, what is heard
// as its food goes to the dustbin, and the mixer's group in which the stations' own noises play.

#include <map>
#include <string>

#include "core/sound/audio_controller.h"
#include "engine/audio/audio.h"
#include "stations/common/cup_machine.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using enum CookedState;

/// Every noise with which a station may begin to cook, and the placing sound that none of them makes.
constexpr const char* kCookSounds[]{"FryingPan",        "FryingFrier", "GrillCooking",  "OvenCooking",
                                    "BoilingWater",     "BoilingSoup", "TeaPot",        "CottonCandy",
                                    "FishGrillCooking", "JuiceSound",  "IceMakerSound", "FryingSound"};
constexpr const char* kThrowSounds[]{"ThrowAway", "OvenDoor", "PanSlide"};

struct StationSounds {
    KitchenLevel level;
    /// Tapped to put food on the station.
    const char* supply;
    /// What cooks: the food, or the oven itself.
    const char* station;
    /// None for a station that cooks in silence.
    const char* cookBegin;
    /// Heard as a cooked batch or item is double-tapped into the dustbin: empty for silence, none where nothing of it
    /// can be thrown.
    const char* thrown;
};

// clang-format off
constexpr StationSounds kStations[]{
    {kBurgers, "RawMeat", "Meat", "FryingPan", "ThrowAway"},
    {kBurgers, "RawFries", "Fries", "FryingFrier", "ThrowAway"},
    {kFish, "RawSalmon", "CookedFish", "FishGrillCooking", "ThrowAway"},
    {kDonuts, "RawDonut", "DonutFrying", "FryingFrier", "ThrowAway"},
    {kHotDog, "RawSausage", "Sausage", "FryingFrier", "ThrowAway"},
    {kHotDog, "RawDonut", "DonutFrying", "FryingFrier", "ThrowAway"},
    {kBreakfast, "RawEgg", "FriedEgg", "FryingPan", "ThrowAway"},
    {kBreakfast, "RawCroissant", "BakingCroissant", "OvenCooking", "ThrowAway"},
    {kLunch, "RawPenne", "PenneCooking", "BoilingWater", "ThrowAway"},
    {kLunch, "RawSpaghetti", "SpaghettiCooking", "BoilingWater", ""},
    {kDessert, "RawPancake", "PancakeFrying", "FryingPan", "ThrowAway"},
    {kDessert, "PinkSugar", "CottonCandyFrying", "CottonCandy", nullptr},
    {kSausages, "RawSausages", "SausageCooking", "GrillCooking", "ThrowAway"},
    {kSausages, "RawChicken", "ChickenCooking", "FryingPan", "ThrowAway"},
    {kRibs, "RawRibs", "RibsCooking", "GrillCooking", "ThrowAway"},
    {kRibs, "RawWaffle", "WaffleCooking", "FryingPan", "ThrowAway"},
    {kDuck, "RawDuck", "DuckCooking", "GrillCooking", "ThrowAway"},
    {kDuck, "RawDonut", "DonutFrying", "FryingPan", "ThrowAway"},
    {kFishBurger, "RawFish", "FishCooking", "GrillCooking", "ThrowAway"},
    {kFishBurger, "RawPatty", "PattyCooking", "FryingPan", "ThrowAway"},
    {kFrench, "RawChicken", "ChickenCooking", nullptr, "OvenDoor"},
    {kFrench, "RawFish", "FishCooking", nullptr, "PanSlide"},
    {kFrench, "RawEgg", "EggCooking", nullptr, "PanSlide"},
    {kLobster, "RawLobster", "LobsterCooking", "FryingPan", ""},
    {kLobster, "RawShrimp", "ShrimpCooking", "FryingPan", ""},
    {kPieSteak, "RawSteak", "SteakCooking", "FryingPan", "ThrowAway"},
    {kPieSteak, "RawPie", "PieBaking", "OvenCooking", "ThrowAway"},
    {kPieSteak, "RawPolenta", "PolentaBaking", "OvenCooking", "ThrowAway"},
    {kPieSteak, "CakeBatter", "CakeOven", "OvenCooking", "ThrowAway"},
    {kBaklava, "RawBaklava", "BaklavaOven", "OvenCooking", "ThrowAway"},
    {kBaklava, "SweetRollOven", "SweetRollOven", "OvenCooking", "ThrowAway"},
    {kBaklava, "RawCreme", "CremeBruleePan", "BoilingWater", "ThrowAway"},
};
// clang-format on

using StationSoundsTest = KitchenTest;

std::map<std::string, int> CountsOf(std::span<const char* const> sounds) {
    std::map<std::string, int> counts;
    for (const char* sound : sounds) counts[sound] = Global<Audio>().PlayCount(sound);
    return counts;
}

/// How often each of `sounds` has been heard since `before`.
std::map<std::string, int> HeardSince(const std::map<std::string, int>& before) {
    std::map<std::string, int> heard;
    for (const auto& [sound, count] : before) heard[sound] = Global<Audio>().PlayCount(sound) - count;
    return heard;
}

std::map<std::string, int> Once(const char* sound, std::span<const char* const> sounds) {
    std::map<std::string, int> expected;
    for (const char* each : sounds) expected[each] = sound && std::string_view(each) == sound ? 1 : 0;
    return expected;
}

TEST_F(StationSoundsTest, EachStationBeginsWithItsOwnNoiseAndItsFoodGoesToTheDustbinAsItsKitchenSays) {
    const char* open = nullptr;
    for (const StationSounds& row : kStations) {
        SCOPED_TRACE(testing::Message() << row.level.scene << " " << row.station);
        if (open != row.level.scene) {
            Open(row.level);
            open = row.level.scene;
        }
        const auto beforeCooking = CountsOf(kCookSounds);
        Tap(row.supply);
        ASSERT_GE(CountOf(row.station), 1);
        EXPECT_EQ(HeardSince(beforeCooking), Once(row.cookBegin, kCookSounds)) << "nothing fries as it is put down";
        if (!row.thrown) continue;

        AwaitState(row.station, cooked);
        const auto beforeThrowing = CountsOf(kThrowSounds);
        DoubleTap(row.station);
        Wait(1);
        EXPECT_TRUE(!FindByName(row.station) || The<InputDetection>(row.station).cookedType != cooked) << "thrown";
        EXPECT_EQ(HeardSince(beforeThrowing), Once(*row.thrown ? row.thrown : nullptr, kThrowSounds));
    }
}

TEST_F(StationSoundsTest, TheFrenchJuicerPoursAudiblyForItsWholeRun) {
    Open(kFrench);
    Audio& audio = Global<Audio>();
    const int before = audio.PlayCount("JuiceSound");
    Tap("Juicer");
    EXPECT_EQ(audio.PlayCount("JuiceSound"), before + 1);
    Wait(2);  // longer than one pouring
    ASSERT_TRUE(The<CupMachine>("Juicer").IsTimerActive());
    EXPECT_TRUE(audio.IsPlaying("JuiceSound"));
    Await([&] { return !The<CupMachine>("Juicer").IsTimerActive(); });
    Wait(0.2f);
    EXPECT_FALSE(audio.IsPlaying("JuiceSound")) << "it stops with the run";
}

TEST_F(StationSoundsTest, TheStationsNoisesAreAGroupOfTheirOwnThatTheBurgerKitchenMakesHeard) {
    GetDriver();
    Audio& audio = Global<Audio>();
    AudioController::StopotherSound();
    Open(kBurgers);
    Tap("RawMeat");
    EXPECT_GT(audio.Loudness("FryingPan"), 0.5f) << "the kitchen has turned its noises on";

    AudioController::StopotherSound();
    Play("tap Onion; wait 0.1");
    EXPECT_EQ(audio.Loudness("FryingPan"), 0) << "the pan sizzles unheard";
    EXPECT_TRUE(audio.IsPlaying("FryingPan"));
    EXPECT_GT(audio.Loudness("Denied"), 0.5f) << "the other effects are still heard";

    AudioController::StartotherSound();
    EXPECT_GT(audio.Loudness("FryingPan"), 0.5f);
    EXPECT_EQ(audio.GroupVolume(SoundGroup::Others), 1) << "never louder than it was made";
}

}  // namespace
}  // namespace vantorel
