/*
 * Turns presses into single and double taps, and lifts items off their place. Where no double tap
 * is wanted a press acts at once; otherwise `pendingTap` holds the first one until a second press
 * or the end of the wait. `TakeOff` sets the flight state that ends all tapping, and
 * `FlyToDustbin` builds on it. `DoubleTapHandler` stands apart and only compares times.
 */
#include "stations/common/input_detection.h"

#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "stations/common/dustbin.h"

namespace vantorel {
namespace {

constexpr const char* kPictureName = "Picture";
constexpr float kDoubleClickDelay = 0.2f;
constexpr float kRefusedDishWindow = 0.5f;
constexpr float kPressScale = 0.93f;
constexpr float kSquashScale = 0.85f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kDustbinFlightSeconds = 0.75f;

void Squash(Object& picture, float scale) {
    // A tween begun halfway through another would take the half-changed scale as the one to return
    // to.
    CompleteTweens(picture);
    TweenScale(picture, scale, kSquashSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void InputDetection::OnPointerDown(const PointerEvent&) {
    if (IsInFlight()) return;
    if (!canDoDoubleClick) {
        SingleClick();
    } else if (pendingTap.IsRunning()) {
        pendingTap.Stop();
        DoubleClick();
    } else {
        // The tap acts only later, but the finger is answered now.
        Squash(Picture(), kPressScale);
        // A pause that comes within the wait drops the tap, so nothing acts behind the menu or a lesson.
        Level().pauseTimer.Subscribe(this, &InputDetection::DropPendingTap);
        pendingTap = After(this, kDoubleClickDelay, [this] {
            // The item may have taken off during the wait. Disabling the collider stops new
            // presses, but not a tap that is already pending.
            if (!IsInFlight()) SingleClick();
        });
    }
}

void InputDetection::DropPendingTap(bool paused) {
    if (paused) pendingTap.Stop();
}

void InputDetection::SingleClick() {
    kTapShake.Play(Picture());
}

void InputDetection::DoubleClick() {
    Squash(Picture(), kSquashScale);
}

IMainRestaurant& InputDetection::Level() const {
    return GetObject().GetScene().Root().Require<IMainRestaurant>();
}

void InputDetection::ShowPicture(Sprite sprite) const {
    Picture().Require<SpriteRenderer>().SetSprite(sprite);
}

void InputDetection::TakeOff(CookedState flight) {
    cookedType = flight;
    Object& object = GetObject();
    object.Require<Collider>().SetEnabled(false);
    object.SetParent(object.GetScene().Root());
}

void InputDetection::FlyToDustbin(bool smokes, std::string_view sound) {
    TakeOff(CookedState::trashed);
    Dustbin& dustbin = Dustbin::Of(GetObject());
    dustbin.Swallow(GetObject(), kDustbinFlightSeconds, sound);
    if (smokes) dustbin.Smoke();
}

void MakeTappable(Object& object, Sprite sprite, Vec2 tapSize) {
    object.Add<Collider>(Rect::Around({0, 0}, tapSize));
    object.AddChild(kPictureName).Add<SpriteRenderer>(sprite);
}

Object& PictureOf(const Object& tappable) {
    return *Ref(tappable.Find(kPictureName));
}

bool DoubleTapHandler::Tap() {
    // Taps at 10.0, 10.3 and 10.4 seconds give false, true, false: the second closes the window,
    // so the third counts as a first tap again and opens a new one.
    const bool second = Time::Now() < windowEnd;
    windowEnd = second ? 0 : Time::Now() + kRefusedDishWindow;
    return second;
}

bool DoubleTapHandler::IsPending() const {
    return Time::Now() < windowEnd;
}

}  // namespace vantorel
