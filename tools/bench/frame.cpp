// The engine's whole frame of moving sprites, against SDL alone drawing the same triangles.

#include <cmath>

#include "bench.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 200;

// Circles its home at a radius of one unit, one radian a second, and turns by the same angle, so
// no sprite keeps its place or rotation from one frame to the next.
class Drifter : public Component {
public:
    Drifter(Vec2 home, float phase) : home(home), phase(phase) {}

private:
    void Update() override {
        // The phase is in radians: a step of 1/60 s adds about 0.017, nearly one degree.
        phase += Time::Delta();
        GetObject().SetPosition(home + Vec2{std::cos(phase), std::sin(phase)});
        GetObject().SetRotation(Degrees(phase));
    }

    Vec2 home;
    float phase;
};

void AddSprites() {
    const std::array<Sprite, 4> sprites = {"ui/coin", "ui/gem", "ui/star", "ui/heart"};
    // Negative growth shrinks the view, which leaves room for the circle around each home.
    const Rect field = Camera::Main().View().Grown({-1, -1});
    Random random;
    for (int i = 0; i < kSprites; ++i) {
        Object& object = Scenes().Active().Root().AddChild("Sprite");
        object.SetScale(0.5f);
        object.Add<SpriteRenderer>(random.Pick(sprites));
        // Random starting phases keep the sprites from moving in step.
        object.Add<Drifter>(field.At({random.Value(), random.Value()}), random.Range(0.f, Radians(360)));
    }
}

/// Reading a pixel waits until the driver has really drawn.
void Finish(SDL_Renderer* target) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(target, &corner, kPixelFormat, &pixel, sizeof pixel);
}

void MeasureFrame() {
    Runtime runtime;
    AddSprites();
    Display display(DisplayKind::OffScreen, "");
    const auto wholeFrame = [&] {
        // A fixed step, not the clock, so the motion doesn't depend on how fast the machine draws.
        runtime.Step(1.f / 60);
        display.GetRenderer().Draw(PageLoading::Wait);
        Finish(display.Target());
    };
    // Draws the batches that the last whole frame left in the renderer, without stepping the
    // runtime. It has to run after wholeFrame, or there would be no matching triangles to draw.
    const auto bareFrame = [&] {
        SDL_RenderClear(display.Target());
        for (const Batch& batch : display.GetRenderer().Batches()) DrawBatch(display.Target(), batch);
        Finish(display.Target());
    };
    // These frames go untimed, and leave batches for the first bare frame.
    for (int i = 0; i < kWarmUpFrames; ++i) wholeFrame();

    // In turns, so that other work on the machine weighs on both alike.
    std::vector<double> whole;
    std::vector<double> bare;
    for (int i = 0; i < kFrames; ++i) {
        whole.push_back(Milliseconds(wholeFrame));
        bare.push_back(Milliseconds(bareFrame));
    }
    Report("frame_ms", Median(whole));
    Report("bare_sdl_ms", Median(bare));
    // Whole over bare: medians of 6 ms and 4 ms would give 1.5.
    Report("frame_vs_bare_sdl", Median(whole) / Median(bare));
}

const Measurement kMeasurement("frame", MeasureFrame);

}  // namespace
}  // namespace bench
