/*
 * Script commands that act as the player's hand: taps, drags, the wheel, typing and random play.
 * Tap and Drag leave the posting of events and the stepping of frames to the Driver, while Wheel
 * and Type post to Input themselves and then step a frame. Monkey mixes taps and drags, with
 * AnyTapPoint to aim them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "driver/command.h"
#include "driver/inspect.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/ui/input_field.h"

namespace vantorel::driver {
namespace {

constexpr float kMonkeyAimedShare = 0.75f;
constexpr float kMonkeyDragShare = 0.15f;
constexpr int kMonkeyLongestPause = 24;

std::string WhyNotTappable(const std::string& name) {
    const std::vector<Object*> shown = FindShown(name);
    if (shown.empty()) return "nothing of that name is shown";
    // Only the frontmost object of the name is explained, by what lies at its middle.
    const Collider* hit = HitTest(Camera::Main().WorldToScreen(shown.front()->WorldRect().Center()));
    return fmt::format("no tap reaches {}; its middle hits {}", shown.front()->Path(),
                       hit ? hit->GetObject().Path() : "nothing");
}

void Tap(Driver& driver, Arguments& arguments) {
    // A leading number means a pixel, so `tap 40 60` is a position. An object whose name starts
    // with a number has to be quoted, as the quote keeps it from being read as one.
    if (arguments.NextIsNumber()) return driver.Tap(arguments.Point());
    const std::string name = arguments.Rest();
    if (!driver.TapNamed(name)) throw DriverError(WhyNotTappable(name));
}

void Drag(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, because the order in which two arguments of one call are
    // evaluated is not fixed.
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

void Wheel(Driver& driver, Arguments& arguments) {
    const Vec2 screen = arguments.Point();
    Global<Input>().PostWheel(arguments.Number(), screen);
    driver.Frames();
}

void Type(Driver& driver, Arguments& arguments) {
    // Without a focused field the command fails here, before any text is posted.
    if (std::ranges::none_of(FindAll<InputField>(nullptr), &InputField::IsFocused)) {
        throw DriverError("no field has been tapped");
    }
    Global<Input>().PostText(arguments.Rest());
    driver.Frames();
}

/// The middle of one of the things that a tap there would reach, each as likely as another. Only those drawn are hit
/// tested, and only at their middles, which in a busy scene is far quicker than finding every tappable thing.
std::optional<Vec2> AnyTapPoint(Random& dice) {
    std::vector<Object*> candidates;
    for (Object* object : Global<SceneTree>().DrawOrder()) {
        if (object->Get<PointerHandler>()) candidates.push_back(object);
    }
    while (!candidates.empty()) {
        // Used as an index, so this relies on Range leaving out its upper bound.
        const auto drawn = static_cast<std::size_t>(dice.Range(0, static_cast<int>(candidates.size())));
        const Vec2 middle = Camera::Main().WorldToScreen(candidates[drawn]->WorldRect().Center());
        // The press must go to the candidate itself. One that is covered at its middle, or whose
        // press another object receives, is passed over.
        if (Collider* hit = HitTest(middle); hit && PressReceiver(hit->GetObject()) == candidates[drawn]) return middle;
        // The last candidate takes the place of the failed one, so none is tested twice and the
        // loop ends: if A of A, B, C fails, C and B remain.
        candidates[drawn] = candidates.back();
        candidates.pop_back();
    }
    return std::nullopt;
}

void Monkey(Driver& driver, Arguments& arguments) {
    Random& dice = driver.Dice();
    // Braces evaluate from left to right, so x always takes the first draw and a seed repeats the
    // same points.
    const auto anywhere = [&] { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); };
    for (const double end = Time::RealNow() + arguments.Seconds(); Time::RealNow() < end;) {
        const std::optional<Vec2> aimed = dice.Chance(kMonkeyAimedShare) ? AnyTapPoint(dice) : std::nullopt;
        // A random point also serves when aiming was chosen but nothing could be tapped.
        const Vec2 point = aimed ? *aimed : anywhere();
        if (dice.Chance(kMonkeyDragShare)) {
            driver.Drag(point, anywhere());
        } else {
            driver.Tap(point);
        }
        driver.Frames(dice.Range(0, kMonkeyLongestPause));
    }
}

const Command kTap{"tap", "NAME | X Y", "taps an object deliberately, or a pixel counted from the top left", Tap};
const Command kDrag{"drag", "X Y X Y", "drags a finger from one pixel to another", Drag};
const Command kWheel{"wheel", "X Y NOTCHES", "turns the wheel, which stands in for a pinch", Wheel};
const Command kType{"type", "TEXT", "types into the field that was tapped", Type};
const Command kMonkey{"monkey", "SECONDS", "random taps and drags, most of them on tappable things", Monkey};

}  // namespace
}  // namespace vantorel::driver
