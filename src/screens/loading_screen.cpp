/*
 * Wires the loading screen in two forms that share one layout: the usual one, whose backdrop
 * custom assets may replace, and start-up's, which keeps the built-in picture. The bar and its
 * text follow the fill of the LoadingScreenView on the root, while the egg moves by the clock and
 * says nothing about progress.
 */
#include "screens/loading_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/asset_packs/custom_sprite_assigner.h"
#include "core/scenes/loading_screen_view.h"
#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "screens/loading.h"

namespace vantorel {
namespace {

/// Tosses the egg over and over. It goes by the clock alone, so two loading screens that fade into each other agree.
class EggToss : public Component {
    static constexpr double kRoundSeconds = 1.3;
    /// The share of a round that the egg spends in the air.
    static constexpr float kFlight = 0.62f;
    static constexpr float kHeight = 130;
    static constexpr float kPanSwing = 7;
    static constexpr Vec2 kEggInPan{-76, 26};

    void Awake() override {
        pan = ui::Icon(GetObject(), "loading/pan").GetObject();
        pan->SetPivot(Sprite("loading/pan").Pivot());
        // Placed by its centre, so that the pan sits in the middle of the box although it turns
        // about its sprite's pivot. The pivot must be set first.
        pan->SetPosition(-pan->LocalRect().Center());
        egg = ui::Icon(GetObject(), "loading/egg", {.at = kEggInPan}).GetObject();
    }

    void Update() override {
        const auto round = static_cast<float>(std::fmod(Time::RealNow() / kRoundSeconds, 1.0));
        // A round has two parts: `flight` runs from 0 to 1 in the first 0.8 seconds and stays
        // there, then `rest` runs from 0 to 1 in the last 0.5.
        const float flight = std::min(1.f, round / kFlight);
        const float rest = std::max(0.f, (round - kFlight) / (1 - kFlight));
        // The pan flicks up behind the egg, and gives way under it when it lands.
        const float flick = std::sin(std::min(1.f, flight * 2.5f) * std::numbers::pi_v<float>);
        const float dip = std::sin(rest * std::numbers::pi_v<float>);
        pan->SetRotation(kPanSwing * (dip - flick));
        // How far the tilted pan sinks at the egg's place, so that the egg goes down with it and
        // does not hang in the air.
        const float panDrop = std::sin(Radians(kPanSwing * dip)) * (pan->Position().x - kEggInPan.x);
        // The parabola is 0 at both ends and 1 halfway: at `flight` 0.5 the egg is 130 above the
        // pan.
        egg->SetPosition(kEggInPan + Vec2{0, kHeight * 4 * flight * (1 - flight) - panDrop});
        egg->SetRotation(360 * flight + kPanSwing * dip);
    }

    Ref<Object> pan;
    Ref<Object> egg;
};

void WireWithBuiltInBackdrop(Object& root) {
    root.SetSorting(layer::kLoading);
    root.Add<Canvas>();
    root.Add<Collider>();
    ui::Backdrop(root, "loading/backdrop");
    ui::Rays(root, {.at = {0, 280}, .size = {1300, 1300}}).SetOpacity(0.45f);
    ui::Icon(root, "loading/logo", {.at = {0, 320}, .size = {1000, 360}});
    Object& toss = ui::Box(root, "EggToss", {.at = {76, -130}});
    toss.SetScale(1.3f);
    toss.Add<EggToss>();

    Object& card = ui::Panel(root, "Card", "ui/card", {.anchor = anchor::kBottom, .at = {0, 52}, .size = {1060, 176}});
    Label& text = ui::Value(card, "Percent", ui::kNumber, {.at = {0, 44}});
    ui::Bar& bar = ui::ProgressBar(card, "Bar", ui::Tint::Green, {.at = {0, -24}, .size = {980, 60}});
    // The view's fill is a share, not a percentage: 0.456 fills that part of the bar and reads
    // 45%.
    root.Add<LoadingScreenView>().Fill().Subscribe(&bar, [&bar, &text](float fill) {
        bar.SetShare(fill);
        text.SetText(LoadingText(static_cast<int>(fill * 100)));
    });
}

}  // namespace

void WireLoadingScreen(Object& root) {
    WireWithBuiltInBackdrop(root);
    root.Find("Backdrop")->Add<CustomSpriteAssigner>(CustomAssetType::LoadingScreen);
}

Object& AddStartupLoadingScreen(Object& parent) {
    // No asset pack is active yet.
    Object& screen = Build(parent, "StartupLoadingScreen", WireWithBuiltInBackdrop);
    // This must follow Build, since the wiring has just put the screen on the loading layer.
    screen.SetSorting(layer::kUI);
    return screen;
}

void ShowBackdropOnly(Object& screen, bool only) {
    for (Object* part : screen.Children()) part->SetActive(!only || part->Name() == "Backdrop");
}

}  // namespace vantorel
