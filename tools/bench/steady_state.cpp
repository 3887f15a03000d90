// What a frame costs when nothing is being made or destroyed.

#include "bench.h"
#include "engine/render/image.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;

// Times 21 rounds of 1000 steps and takes the middle round, so a few disturbed ones do not shift
// the result. A round of 2 ms gives 2 * 1000 / 1000 = 2 microseconds a step.
double MicrosecondsPerStep(Runtime& runtime) {
    constexpr int kSteps = 1000;
    std::vector<double> rounds(21);
    for (double& round : rounds) {
        round = Milliseconds([&] {
            for (int i = 0; i < kSteps; ++i) runtime.Step(kFrame);
        });
    }
    return Median(rounds) * 1000 / kSteps;
}

void MeasureIdle() {
    Runtime runtime;
    Report("step_us_empty", MicrosecondsPerStep(runtime));
    for (int i = 0; i < 10'000; ++i) Scenes().Active().Root().AddChild("Idle").Add<Image>(kWhite);
    Report("step_us_10000_idle_objects", MicrosecondsPerStep(runtime));
}

/// A captioned button that pulses and steams.
void AddButton(Vec2 position) {
    Object& place = Scenes().Active().Root().AddChild("Place", position);
    Object& button = place.AddChild("Button");
    // Brings 260 by 110 down to 2.6 by 1.1, which fits the grid spacing of 3.5 by 2.
    button.SetScale(0.01f);
    button.SetSize({260, 110});
    button.Add<Image>("ui/button_green");
    button.Add<Label>(TextStyle{.outline = 4}, "Cook");
    place.Add<ParticleEmitter>("Steam").Play();
    // Acts on the place, since pulsing the button itself would overwrite its 0.01 scale. It loops
    // forever, so the measured frames still have motion in them.
    TweenScale(place, 1.1f, 0.5f).SetLoops(kForever, LoopType::Yoyo);
}

void MeasureAllocations() {
    constexpr int kFrames = 300;
    Runtime runtime;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) AddButton(Vec2(column * 3.5f, row * 2));
    }
    FrameStats stats;
    const auto play = [&] {
        for (int i = 0; i < kFrames; ++i) {
            runtime.Step(kFrame);
            stats = Global<Window>().Draw();
        }
    };
    // A warm-up of 300 frames, 5 seconds of play, so that allocations made only at first stay out
    // of the count. The counter is read after it, and 600 more over the second round would report
    // 2 a frame.
    play();
    const std::uint64_t before = Allocations();
    play();
    Report("allocations_per_steady_frame", static_cast<double>(Allocations() - before) / kFrames);
    Report("draw_calls_25_buttons", stats.drawCalls);
}

const Measurement kIdle("idle", MeasureIdle);
const Measurement kAllocations("allocations", MeasureAllocations);

}  // namespace
}  // namespace bench
