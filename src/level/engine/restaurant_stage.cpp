#include "level/engine/restaurant_stage.h"

#include "core/layers.h"
#include "core/ui/kit.h"
#include "engine/render/camera.h"
#include "level/engine/level_events.h"

namespace vantorel {
namespace {

/// On the counter's edge, each far enough from the next for a bubble on its right, and the last bubble clear of the
/// boosters at the screen's right edge.
constexpr float kFirstSpot = -8.25f;
constexpr float kSpotPitch = 4.55f;
constexpr Vec2 kOrderSpots[]{
    {kFirstSpot, 0}, {kFirstSpot + kSpotPitch, 0}, {kFirstSpot + 2 * kSpotPitch, 0}, {kFirstSpot + 3 * kSpotPitch, 0}};
constexpr float kSpawnDistance = 14.5f;

/// Keeps presses from the kitchen until cooking starts.
class RestaurantClickBlocker : public Component {
    void Awake() override {
        ui::Shade(GetObject(), kClear);
        GetEvent<RestaurantCookingStartedEvent>().Subscribe(this, [this] { GetObject().SetActive(false); });
    }
};

}  // namespace

RestaurantStage& BuildRestaurantStage(Object& root) {
    root.AddChild("Camera").Add<Camera>(Camera::kDefaultSize, CameraFit::KeepWidth);
    auto& stage = root.Add<RestaurantStage>();
    stage.canvas = ui::MakeCanvas(root, "Canvas", layer::kUI);
    stage.canvas->SetTag("TutorialCanvas");
    ui::Fill(stage.canvas, "ClickBlocker").Add<RestaurantClickBlocker>();
    stage.orderSpots.assign(std::begin(kOrderSpots), std::end(kOrderSpots));
    stage.leftSpawnPoint = root.AddChild("LeftSpawnPoint", {-kSpawnDistance, 0});
    stage.rightSpawnPoint = root.AddChild("RightSpawnPoint", {kSpawnDistance, 0});
    return stage;
}

}  // namespace vantorel
