/*
 * Puts together the picture behind the menu's buttons: the sky, the clouds and the balloon, then
 * the town with its props and guests, and last the logo. The tables at the top hold the layout, so
 * a prop, guest or cloud is added there without new code. After AddMenuStreet returns, everything
 * moves by its own component, animator or tween, and nothing here has to be called again.
 */
#include "screens/menu_street.h"

#include <cmath>
#include <vector>

#include "core/asset_packs/custom_sprite_assigner.h"
#include "core/motion/bezier_curve.h"
#include "core/ui/elements.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr Vec2 kTownSize{2560, 940};
constexpr float kTownTop = 220;
constexpr float kKerb = -350;
constexpr Vec2 kLogoPlace{0, 352};
/// The loading screen has faded by then.
constexpr float kLogoDelay = 0.7f;

/// Something that stands with its sprite's pivot on `foot`.
struct Prop {
    const char* sprite;
    Vec2 foot;
};

// The x of each prop is measured from the middle of the street. The shops stand on the kerb, the
// lamps 14 below it and the tables lower still.
constexpr Prop kProps[] = {
    {"menu/restaurant", {0, kKerb}},   {"menu/donut_shop", {-720, kKerb}}, {"menu/fish_shop", {720, kKerb}},
    {"menu/lamp", {-490, kKerb - 14}}, {"menu/lamp", {490, kKerb - 14}},   {"menu/table_red", {-1116, -470}},
    {"menu/table_teal", {1116, -470}},
};

struct Guest {
    const char* rig;
    const char* clip;
    Vec2 foot;
};

constexpr Guest kGuests[] = {
    {"louie", "Hum", {-840, -470}},
    {"mia", "Wave", {-640, -500}},
    {"flynn", "Idle", {-450, -480}},
    {"jenny", "Cheer", {860, -500}},
};
constexpr float kGuestScale = 0.6f;

struct Flyer {
    const char* sprite;
    Vec2 start;
    float scale;
    /// Design pixels a second.
    float speed;
};

constexpr Flyer kFlyers[] = {
    {"menu/cloud", {-700, 330}, 0.9f, 14}, {"menu/cloud", {760, 440}, 0.7f, 10},  {"menu/cloud", {-1200, 520}, 0.6f, 8},
    {"menu/cloud", {200, 630}, 1, 16},     {"menu/cloud", {1250, 280}, 0.8f, 12},
};

/// The balloon rides the wind round a loop between the sign and the settings: up, over to the right, down and back to
/// where it began.
constexpr Vec2 kBalloonWay[] = {{690, 300}, {630, 420}, {760, 390}, {810, 220}, {690, 300}};
constexpr float kBalloonScale = 0.7f;
constexpr float kBalloonLoopSeconds = 26;

/// Carries its object across the sky, and round again.
class Drift : public Component {
public:
    explicit Drift(float speed) : speed(speed) {}

private:
    // Half the width of the way. At a speed of 14 the whole 3000 takes about 214 seconds.
    static constexpr float kReach = 1500;

    void Update() override {
        const Vec2 position = GetObject().Position();
        // The remainder lies between -1500 and 1500, so a cloud that comes to 1505 goes on from
        // -1495 and keeps the 5 it had overshot. The height never changes.
        GetObject().SetPosition({std::remainder(position.x + speed * Time::Delta(), 2 * kReach), position.y});
    }

    float speed;
};

void AddFlyers(Object& street) {
    for (const Flyer& flyer : kFlyers) {
        Object& object = ui::Icon(street, flyer.sprite, {.at = flyer.start}).GetObject();
        object.SetScale(flyer.scale);
        object.Add<Drift>(flyer.speed);
    }
    // The curve takes objects rather than points, so each point of the way becomes an empty child
    // of the street. The last point equals the first, which closes the loop without a jump.
    std::vector<Ref<Object>> way;
    for (const Vec2 point : kBalloonWay) way.emplace_back(street.AddChild("BalloonWay", point));
    Object& balloon = ui::Icon(street, "menu/balloon", {.at = kBalloonWay[0]}).GetObject();
    balloon.SetName("Balloon");
    balloon.SetScale(kBalloonScale);
    balloon.Add<BezierCurveScript>(std::move(way), kBalloonLoopSeconds);
}

void AddTown(Object& street) {
    // Given by its top edge: the centre lies at 220 - 940 / 2 = -250.
    ui::Icon(street, "menu/town", {.at = {0, kTownTop - kTownSize.y / 2}})
        .GetObject()
        .Add<CustomSpriteAssigner>(CustomAssetType::MenuCoverScreen);
    for (const Prop& prop : kProps) {
        // With the sprite's own pivot in place, `foot` is where the prop touches the ground and
        // not the middle of its picture.
        ui::Icon(street, prop.sprite, {.at = prop.foot}).GetObject().SetPivot(Sprite(prop.sprite).Pivot());
    }
    for (const Guest& guest : kGuests) {
        Object& stand = street.AddChild("Guest", guest.foot);
        // The scale goes on the stand, so the rig under it keeps its own and its clips play as
        // they are.
        stand.SetScale(kPixelsPerUnit * kGuestScale);
        AddRig(stand, guest.rig).GetAnimator().Play(guest.clip);
    }
}

void AddLogo(Object& canvas, bool animated) {
    // The entrance scales the holder while the bobbing moves the logo inside it, so the two tweens
    // never work on the same object.
    Object& holder = ui::Box(canvas, "Logo", {.at = kLogoPlace});
    Object& logo = ui::Icon(holder, "loading/logo", {.size = {1000, 360}}).GetObject();
    // Two seconds to -10 and two back, for as long as the logo exists, with or without the
    // entrance.
    TweenPositionY(logo, -10, 2, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    if (!animated) return;
    // Zero at once, not when the delay ends, or the logo would stand there in full for 0.7 seconds
    // before it popped in.
    holder.SetScale(0);
    TweenScale(holder, 1, 1.1f, Ease::OutElastic).SetDelay(kLogoDelay);
}

}  // namespace

void AddMenuStreet(Object& canvas, bool logoAnimation) {
    ui::Fill(canvas, "Sky").Add<Image>("menu/morning_sky");
    Object& street = ui::Box(canvas, "Street");
    AddFlyers(street);
    AddTown(street);
    AddLogo(canvas, logoAnimation);
}

}  // namespace vantorel
