#include <fmt/format.h>

#include <algorithm>

#include "driver/command.h"
#include "driver/inspect.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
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
    const Collider* hit = HitTest(Camera::Main().WorldToScreen(shown.front()->WorldRect().Center()));
    return fmt::format("no tap reaches {}; its middle hits {}", shown.front()->Path(),
                       hit ? hit->GetObject().Path() : "nothing");
}

void Tap(Driver& driver, Arguments& arguments) {
    if (arguments.NextIsNumber()) return driver.Tap(arguments.Point());
    const std::string name = arguments.Rest();
    const std::optional<Vec2> point = TapPointOf(name);
    if (!point) throw DriverError(WhyNotTappable(name));
    driver.Tap(*point);
}

void Drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

void Wheel(Driver& driver, Arguments& arguments) {
    const Vec2 screen = arguments.Point();
    Global<Input>().PostWheel(arguments.Number(), screen);
    driver.Frames();
}

void Type(Driver& driver, Arguments& arguments) {
    if (std::ranges::none_of(FindAll<InputField>(nullptr), &InputField::IsFocused)) {
        throw DriverError("no field has been tapped");
    }
    Global<Input>().PostText(arguments.Rest());
    driver.Frames();
}

void Monkey(Driver& driver, Arguments& arguments) {
    Random& dice = driver.Dice();
    const auto anywhere = [&] { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); };
    for (const double end = Time::RealNow() + arguments.Seconds(); Time::RealNow() < end;) {
        const std::vector<Tappable> targets = Tappables();
        const Vec2 point = !targets.empty() && dice.Chance(kMonkeyAimedShare) ? dice.Pick(targets).screen : anywhere();
        if (dice.Chance(kMonkeyDragShare)) {
            driver.Drag(point, anywhere());
        } else {
            driver.Tap(point);
        }
        driver.Frames(dice.Range(0, kMonkeyLongestPause));
    }
}

const Command kTap{"tap", "NAME | X Y", "taps an object, or a pixel counted from the top left", Tap};
const Command kDrag{"drag", "X Y X Y", "drags a finger from one pixel to another", Drag};
const Command kWheel{"wheel", "X Y NOTCHES", "turns the wheel, which stands in for a pinch", Wheel};
const Command kType{"type", "TEXT", "types into the field that was tapped", Type};
const Command kMonkey{"monkey", "SECONDS", "random taps and drags, most of them on tappable things", Monkey};

}  // namespace
}  // namespace vantorel::driver
