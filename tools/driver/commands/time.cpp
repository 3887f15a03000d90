#include <fmt/format.h>

#include <algorithm>

#include "core/text/parse.h"
#include "driver/command.h"
#include "driver/inspect.h"
#include "platform/platform.h"

namespace vantorel::driver {
namespace {

constexpr float kUsualPatience = 30;
constexpr double kLongestJump = 100. * 365 * 24 * 60 * 60;
/// A button that never comes to rest counts as ready after this long.
constexpr float kSettleSeconds = 0.6f;

// A button is waited for until it can be tapped and has stopped sliding, so that a tap on the next line lands.
void Until(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const float seconds = arguments.SecondsOr(kUsualPatience);
    const auto isReady = [&] {
        const std::vector<Object*> shown = FindShown(name);
        const auto isPassive = [](const Object* object) { return !IsMeantForTaps(*object); };
        return std::ranges::any_of(shown, isPassive) || TapPointOf(name);
    };
    if (!driver.WaitUntil(isReady, seconds)) {
        throw DriverError(FindShown(name).empty() ? "it did not appear" : "it is shown, but no tap reaches it");
    }
    std::optional<Vec2> last;
    driver.WaitUntil(
        [&] {
            const std::optional<Vec2> now = TapPointOf(name);
            const std::optional<Vec2> before = std::exchange(last, now);
            return !now || (before && glm::length(*now - *before) < 0.5f);
        },
        kSettleSeconds);
}

void Gone(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!driver.WaitUntil([&] { return FindShown(name).empty(); }, arguments.SecondsOr(kUsualPatience))) {
        throw DriverError("it is still shown");
    }
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Seconds());
}

void MoveClock(Driver&, Arguments& arguments) {
    const auto seconds = TryParseDouble(arguments.Word());  // A float would lose seconds within a year.
    if (!seconds || std::abs(*seconds) > kLongestJump) throw DriverError("it takes seconds, up to a hundred years");
    platform::Simulated<platform::FixedClock, platform::Clock>().Advance(*seconds);
}

const Command kWait{"wait", "SECONDS", "lets time pass", Wait};
const Command kUntil{"until", "NAME [SECONDS]", "waits until it is shown and, if it takes taps, can be tapped", Until};
const Command kGone{"gone", "NAME [SECONDS]", "waits until it is no longer shown", Gone};
const Command kClock{"clock", "SECONDS", "moves the wall clock", MoveClock};

}  // namespace
}  // namespace vantorel::driver
