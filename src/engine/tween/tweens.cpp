/*
 * Builds tweens by hanging two callbacks on a Timeline: `begin` reads the start value when
 * movement begins, and `apply` writes the value for a given share of the way. Drive does this for
 * whatever can be read and written, and the other helpers reach the Timeline through it. Animate
 * narrows it to a getter and setter of Transform, and MoveTo, MoveAlongAxis and Wobble each supply
 * a different curve from start value and share. Shakes and punches work out their offsets when the
 * tween is made, but add them to the start value that is read later.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/random.h"
#include "engine/runtime/global.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

template <class Value>
Value Mix(Value from, Value to, float share) {
    // Weighting both ends gives exactly `from` at share 0 and exactly `to` at share 1. The share
    // is not clamped, so an ease that overshoots carries on past the end: 10 to 20 at share 1.1
    // gives 21.
    return from * (1 - share) + to * share;
}

/// Calls `apply(start, share)`, where `start` is what `read` answered when the tween began to move.
template <class Read, class Apply>
Tween Drive(const Owner& target, float seconds, Ease ease, Read read, Apply apply) {
    // Both callbacks hold this one slot, which keeps it alive as long as either exists. It is
    // empty until `begin` fills it, so `apply` must not run earlier. If `begin` runs again, the
    // new start value replaces the old one. The optional also allows start types without a default
    // constructor.
    const auto start = std::make_shared<std::optional<decltype(read())>>();
    auto timeline = Timeline::Play(target, seconds, ease);
    timeline->begin = [start, read = std::move(read)] { start->emplace(read()); };
    timeline->apply = [start, apply = std::move(apply)](float share) { apply(**start, share); };
    return Tween(std::move(timeline));
}

/// A property of an object's transform.
template <class Value>
struct Property {
    Value (Transform::*get)() const;
    void (Transform::*set)(Value);
};

constexpr Property<Vec2> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec2> kScale{&Transform::Scale, &Transform::SetScale};
constexpr Property<float> kRotation{&Transform::Rotation, &Transform::SetRotation};

/// Sets the property to `valueAt(start, share)`.
template <class Value, class Curve>
Tween Animate(Object& object, Property<Value> property, float seconds, Ease ease, Curve valueAt) {
    // The property's member pointers belong to Transform, so the object is captured as one. The
    // raw pointer is enough because the object is also the tween's target, and the tween ends with
    // it.
    Transform* transform = &object;
    return Drive(
        object, seconds, ease, [=] { return (transform->*property.get)(); },
        [=](Value start, float share) { (transform->*property.set)(valueAt(start, share)); });
}

template <class Value>
Tween MoveTo(Object& object, Property<Value> property, Value to, float seconds, Ease ease) {
    return Animate(object, property, seconds, ease, [to](Value from, float share) { return Mix(from, to, share); });
}

// `axis` is 0 for x and 1 for y. The position is read afresh at every step and only one coordinate
// is replaced, so an x tween and a y tween can run together and move the object diagonally.
// Starting from the whole stored `from` would undo the other tween's work.
Tween MoveAlongAxis(Object& object, int axis, float to, float seconds, Ease ease) {
    return Animate(object, kPosition, seconds, ease, [&object, axis, to](Vec2 from, float share) {
        Vec2 position = object.Position();
        position[axis] = Mix(from[axis], to, share);
        return position;
    });
}

/// Visits the start value plus each offset in turn, and then the start value again.
template <class Value>
Tween Wobble(Object& object, Property<Value> property, std::vector<Value> offsets, float seconds) {
    // The zero at each end makes the movement begin and finish on the start value. The two also
    // guarantee at least two entries, which the index arithmetic below needs.
    offsets.insert(offsets.begin(), Value(0));
    offsets.push_back(Value(0));
    return Animate(object, property, seconds, Ease::Linear, [offsets](Value start, float share) {
        // `place` counts legs between neighbouring offsets. Three offsets become five entries and
        // four legs, so share 0.3 gives place 1.2: a fifth of the time into the leg from the first
        // offset to the second.
        const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
        // At share 1 `place` is the last index, which has no next entry. The cap keeps it in the
        // last leg with a fraction of 1, so the result is the closing zero.
        const auto from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        // The timeline runs linearly and each leg is eased by itself, so every swing starts fast
        // and slows as it reaches its offset. The sum is based on the stored start value and not
        // on the present one, so it does not add to another tween of the same property.
        return start + Mix(offsets[from], offsets[from + 1], Eased(Ease::OutQuad, place - static_cast<float>(from)));
    });
}

/// The strength of each swing, fading from 1.
std::vector<float> Swings(float seconds, int vibrato) {
    // One is taken off because Wobble adds a last leg back to the start. Half a second at 10 a
    // second gives 4 swings, thus 5 legs of 0.1 seconds. Even a very short time gets one swing.
    const int count = std::max(static_cast<int>(seconds * static_cast<float>(vibrato)) - 1, 1);
    std::vector<float> swings;
    // Four swings get the strengths 1, 0.75, 0.5 and 0.25. None is 0, as the closing zero in
    // Wobble brings the movement to rest.
    for (int i = 0; i < count; ++i) swings.push_back(1 - static_cast<float>(i) / static_cast<float>(count));
    return swings;
}

/// Shakes are only for show, so they leave the game's own random numbers alone.
struct ShakeRandom : Random {};

std::vector<Vec2> Jolts(float seconds, float strength, int vibrato, float randomness) {
    Random& random = Global<ShakeRandom>();
    float degrees = random.Range(0.f, 360.f);
    std::vector<Vec2> jolts;
    for (const float swing : Swings(seconds, vibrato)) {
        jolts.push_back(Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * strength * swing);
        // Half a turn sends the next jolt to the opposite side, and the random part keeps it off a
        // single line. The angle may grow past 360, which sine and cosine do not mind.
        degrees += 180 + random.Range(-randomness, randomness);
    }
    return jolts;
}

template <class Value>
std::vector<Value> Punches(Value punch, float seconds, int vibrato, float elasticity) {
    std::vector<Value> punches;
    for (const float swing : Swings(seconds, vibrato)) {
        // The number of punches so far tells the direction: even ones go out, odd ones swing back
        // past the start. A punch of 10 with four swings and elasticity 0.5 gives 10, -3.75, 5 and
        // -1.25. With elasticity 0 the odd ones are zero, so it only returns to the start.
        punches.push_back(punch * (punches.size() % 2 == 0 ? swing : -swing * elasticity));
    }
    return punches;
}

}  // namespace

Tween TweenPosition(Object& object, Vec2 to, float seconds, Ease ease) {
    return MoveTo(object, kPosition, to, seconds, ease);
}

Tween TweenPositionX(Object& object, float to, float seconds, Ease ease) {
    return MoveAlongAxis(object, 0, to, seconds, ease);
}

Tween TweenPositionY(Object& object, float to, float seconds, Ease ease) {
    return MoveAlongAxis(object, 1, to, seconds, ease);
}

Tween TweenWorldPosition(Object& object, Vec2 to, float seconds, Ease ease) {
    // The start value is read in world space as well, so both ends of the mix are in the same
    // space. A parent that moves meanwhile does not carry the object off its line, since each step
    // sets the world position anew.
    return MoveTo(object, {&Transform::WorldPosition, &Transform::SetWorldPosition}, to, seconds, ease);
}

Tween TweenPath(Object& object, std::vector<Vec2> points, PathType type, float seconds, Ease ease) {
    // Runs as the `read` of Drive, so the path begins where the object stands when the tween
    // starts to move, and not where it stood when the tween was made.
    const auto layOut = [&object, points = std::move(points), type] {
        std::vector<Vec2> all{object.WorldPosition()};
        all.insert(all.end(), points.begin(), points.end());
        return Path(all, type);
    };
    // The start value here is the whole path, built once and then only looked up. It is taken by
    // reference so that its points are not copied at every step.
    return Drive(object, seconds, ease, layOut,
                 [&object](const Path& path, float share) { object.SetWorldPosition(path.At(share)); });
}

Tween TweenScale(Object& object, Vec2 to, float seconds, Ease ease) {
    return MoveTo(object, kScale, to, seconds, ease);
}

Tween TweenScale(Object& object, float to, float seconds, Ease ease) {
    return TweenScale(object, Vec2(to), seconds, ease);
}

Tween TweenRotation(Object& object, float toDegrees, float seconds, Ease ease) {
    // Degrees are mixed as plain numbers with no search for the shorter way round: from 350 to 10
    // it turns back through 180.
    return MoveTo(object, kRotation, toDegrees, seconds, ease);
}

Tween TweenSize(Object& object, Vec2 to, float seconds, Ease ease) {
    return MoveTo(object, {&Transform::Size, &Transform::SetSize}, to, seconds, ease);
}

Tween TweenOpacity(Object& object, float to, float seconds, Ease ease) {
    return MoveTo(object, {&Transform::Opacity, &Transform::SetOpacity}, to, seconds, ease);
}

Tween TweenValue(const Owner& target, std::function<float()> get, float to, float seconds,
                 std::function<void(float)> set, Ease ease) {
    return Drive(target, seconds, ease, std::move(get),
                 [to, set = std::move(set)](float from, float share) { set(Mix(from, to, share)); });
}

Tween TweenValue(const Owner& target, float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
    // Wraps the fixed number as a getter, so both overloads share one way through Drive.
    const auto get = [from] { return from; };
    return TweenValue(target, get, to, seconds, std::move(set), ease);
}

// In doubles, since a float cannot hold every large count.
Tween TweenInt(const Owner& target, int from, int to, float seconds, std::function<void(int)> set, Ease ease) {
    // Cut toward the start: a number that is shown has been passed, and the end shows only when it is reached.
    const auto setShare = [from, to, set = std::move(set)](float share) {
        set(from + static_cast<int>(std::trunc(double(to - from) * double(share))));
    };
    // The tweened value is the share itself, from 0 to 1, and `setShare` turns it into a whole
    // number. Counting 0 to 10, share 0.99 shows 9; counting 10 to 0, it shows 1.
    return TweenValue(target, 0.f, 1.f, seconds, setShare, ease);
}

Tween TweenColor(const Owner& target, std::function<Color()> get, Color to, float seconds,
                 std::function<void(Color)> set, Ease ease) {
    // The qualified name picks the Mix declared directly in the namespace over the template above,
    // which an unqualified call would also consider.
    return Drive(target, seconds, ease, std::move(get),
                 [to, set = std::move(set)](const Color& from, float share) { set(engine::Mix(from, to, share)); });
}

// `seconds` is used twice: Jolts derives the number of swings from it, and Wobble spreads them
// evenly over it.
Tween ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
    return Wobble(object, kScale, Jolts(seconds, strength, vibrato, randomness), seconds);
}

Tween ShakePosition(Object& object, float seconds, float strength, int vibrato, float randomness) {
    return Wobble(object, kPosition, Jolts(seconds, strength, vibrato, randomness), seconds);
}

Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(object, kScale, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(object, kPosition, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato, float elasticity) {
    return Wobble(object, kRotation, Punches(degrees, seconds, vibrato, elasticity), seconds);
}

}  // namespace engine
