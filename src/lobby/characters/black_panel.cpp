/*
 * Covers the lobby with a dark sheet and animates one round hole in it. Close shrinks the hole to
 * nothing and Open widens it again, both through MoveRing, which they share with a single tween.
 */
#include "lobby/characters/black_panel.h"

#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/render/dimmer.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kCloseSeconds = 1.2f;
constexpr float kOpenSeconds = 1.5f;
constexpr Color kBlackout = Color::Hex(0x1c0f0c);

}  // namespace

BlackPanel& BlackPanel::Create(Object& parent) {
    Object& canvas = ui::MakeCanvas(parent, "BlackPanel", layer::kCoinLayer, 1);
    Object& cover = ui::Fill(canvas, "Cover");
    cover.SetActive(false);
    cover.Add<Dimmer>(kBlackout);
    cover.Add<Collider>();
    return canvas.Add<BlackPanel>(cover);
}

Task<> BlackPanel::Close() {
    cover->SetActive(true);
    const bool finished = co_await MoveRing(1, 0, kCloseSeconds);
    // An interrupted motion skips this step and leaves the cover to the motion that replaced it.
    if (finished) cover->Require<Dimmer>().holes.clear();
}

Task<> BlackPanel::Open() {
    const bool finished = co_await MoveRing(0, 1, kOpenSeconds);
    if (finished) cover->SetActive(false);
}

/// At an opening of 1 the ring touches the corners of the screen.
Tween BlackPanel::MoveRing(float from, float to, float seconds) {
    const auto setOpening = [this](float opening) {
        const Rect& screen = cover->LocalRect();
        // On a screen of 1600 by 1200 the diagonal is 2000, so an opening of 0.5 gives a radius of
        // 500.
        cover->Require<Dimmer>().holes = {Hole::Circle(screen.Center(), opening * glm::length(screen.Size()) / 2)};
    };
    setOpening(from);
    // Two running tweens would both write the hole.
    ring.Kill();
    return ring = TweenValue(*this, from, to, seconds, setOpening, Ease::InOutQuad);
}

}  // namespace vantorel
