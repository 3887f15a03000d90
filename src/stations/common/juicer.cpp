/*
 * Assembles a juicer from its traits: the equipment group, the tappable machine, its coasters, and
 * the pictures and settings that `CupMachine` is given. Machine and coasters hang from the one
 * group, so they appear together.
 */
#include "stations/common/juicer.h"

namespace vantorel {
namespace {

constexpr Vec2 kPosition{-8.f, -1.55f};
constexpr Vec2 kStandInPosition{-8.1f, -2.1f};
/// The first stands under the spout, and only the last near the edge of the screen.
constexpr SpotPlace kGlasses[]{{{-8.f, -3.8f}, 0.84f}, {{-7.08f, -3.8f}, 0.84f}, {{-8.92f, -3.8f}, 0.84f}};
constexpr Vec2 kCoaster{0, -0.68f};

// On the machine's picture.
constexpr Vec2 kSpout{0, -0.29f};
constexpr Vec2 kGlassBottom{0, -1.05f};
constexpr Vec2 kTimer{0.95f, 0.85f};
/// Where a handle turns, on the side away from the timer.
constexpr Vec2 kHandle{-0.77f, 0.48f};

}  // namespace

CupMachine& AddJuicer(Kitchen& kitchen, const JuicerTraits& traits) {
    Object& group = kitchen.AddEquipment("juice", kPosition, {traits.standIn, kStandInPosition});
    Object& juicer = kitchen.AddStation(group, "Juicer", {Upgraded("juicer", traits.station), kPosition});
    // Places are taken in the order of `kGlasses`, and the count is clamped: 2 gives the coaster
    // under the spout and the one to its right, 5 gives all three.
    SpotList& glasses = kitchen.AddSpots(group, "Glasses", kGlasses, traits.glasses, {"coaster", kCoaster});
    // The gauge, stream and handle hang from the picture rather than the station, so they follow
    // its shake.
    Object& picture = PictureOf(juicer);
    CupMachineLook look{.gauge = kitchen.AddPicture(picture, {"juice_level", kGlassBottom})};
    if (traits.pour.empty()) {
        look.whileRunning = kitchen.AddPicture(picture, {"juice_stream", kSpout});
    } else {
        look.pour = CupMachinePour{.handleOpen = kitchen.AddPicture(picture, {"juice_handle_open", kHandle}),
                                   .handleShut = kitchen.AddPicture(picture, {"juice_handle_shut", kHandle}),
                                   .stream = kitchen.AddPicture(picture, {traits.pour.front(), kSpout})};
        // The stream already shows the first frame, and the list repeats it, so `frames` holds the
        // whole sequence.
        for (const std::string& frame : traits.pour) look.pour->frames.push_back(kitchen.SpriteOf(frame));
    }
    // One machine fills glass after glass; without `ringsEveryTime` its bell would sound only
    // after the first run.
    const CupMachineTraits machine{.cup = kitchen.Cup("JuiceGlass", traits.dish, kNarrowCup),
                                   .timer = {.offset = kTimer,
                                             .cookBeginSound = AllAudioType::JuiceSound,
                                             .loopsCookSound = traits.loopsCookSound,
                                             .ringsEveryTime = true},
                                   .station = traits.station,
                                   .firstRun = traits.firstRun,
                                   .restartsWhenCupTaken = traits.restartsWhenCupTaken,
                                   .chewsWhenDone = traits.chewsWhenDone};
    return juicer.Add<CupMachine>(glasses, machine, look);
}

}  // namespace vantorel
