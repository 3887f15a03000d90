#include "level/engine/restaurant_stage.h"

#include "core/ui/kit.h"
#include "core/ui/layers.h"
#include "engine/render/camera.h"
#include "level/engine/level_events.h"

namespace vantorel {
namespace {

/// On the counter's edge, with room for a bubble on the right of each.
constexpr Vec2 kOrderSpots[]{{-7.6f, 0}, {-3.3f, 0}, {1.0f, 0}, {5.3f, 0}};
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
