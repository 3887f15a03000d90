/*
 * Keeps enabled cameras in a shared list whose last entry is the main one, and works out the view
 * afresh on each call from size, fit, headroom and the screen's aspect. The screen transform and
 * the UI scale both derive from that view.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 16.f / 9;

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    Ref<Camera> fallback;
};

/// How much taller than at 16:9 a view must be to keep its width.
float Narrowness() {
    return std::max(1.f, kDesignAspect / Screen::Aspect());
}

}  // namespace

Camera& Camera::Main() {
    auto& cameras = Global<Cameras>();
    if (!cameras.enabled.empty()) return *cameras.enabled.back();
    if (!cameras.fallback) {
        Object& object = Scenes().Persistent().AddChild("DefaultCamera");
        object.SetActive(false);
        cameras.fallback = object.Add<Camera>();
    }
    return *cameras.fallback;
}

Rect Camera::View() const {
    const float fitted = fit == CameraFit::KeepWidth ? Narrowness() : 1;
    const float height = size * std::max(2 * fitted, 2 + headroom);
    // Headroom extends the top alone: with size 5, headroom 0.2 and `fitted` 1, the height is 11
    // and the top is 6 above the object, so the lower edge stays 5 below it.
    const float above = size * std::max(fitted, 1 + headroom);
    const Vec2 center = GetObject().WorldPosition() + Vec2(0, above - height / 2);
    return Rect::Around(center, {height * Screen::Aspect(), height});
}

Affine Camera::WorldToScreen() const {
    const Rect view = View();
    const float scale = Screen::Size().y / view.Size().y;
    // World y points up and pixel y down, so view.max.y lands on row 0.
    return {{scale, 0}, {0, -scale}, {-view.min.x * scale, view.max.y * scale}};
}

float Camera::UiScale() const {
    return View().Size().y / (2 * kDefaultSize * Narrowness());
}

void Camera::OnEnable() {
    Global<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<Cameras>().enabled, Ref(this));
}

}  // namespace engine
