/*
 * Runs scripts against the game and turns their taps and waits into input events and fixed steps.
 * Run passes each line to RunLine, which finds the command, and the command calls back into the
 * Driver. Waits, taps and drags all advance the game through Frames, which checks for faults after
 * each step. Posted input needs such a step to follow it, so the gestures step frames between
 * their events.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <thread>

#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/text/parse.h"
#include "core/ui/spending_guard.h"
#include "driver/command.h"
#include "driver/inspect.h"
#include "driver/lessons.h"
#include "engine/base/fault.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "platform/http.h"

namespace vantorel::driver {
namespace {

constexpr int kPressFrames = 2;
/// How long a tap by name waits for a control that spends to take it.
constexpr float kLongestAim = 2;

/// The control that a tap there would reach, if it spends.
ui::SpendingGuard* SpendingControlAt(Vec2 screen) {
    Collider* hit = HitTest(screen);
    // The collider that is hit may belong to a part of the control, so the guard is looked up on
    // the object that receives the press.
    Object* receiver = hit ? PressReceiver(hit->GetObject()) : nullptr;
    return receiver ? receiver->Get<ui::SpendingGuard>() : nullptr;
}
constexpr int kDragFrames = 15;

void ThrowOnFault() {
    const std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) throw DriverError(fmt::format("fault in the game: {}", fmt::join(faults, "; ")));
}

void Post(PointerAction action, Vec2 screen) {
    Global<Input>().Post({.action = action, .screen = screen});
}

}  // namespace

Driver::Driver(const DriverOptions& options, std::ostream& out)
    : game(options.game), out(out), dice(options.game.seed), keepsPaceWithRequests(options.keepsPaceWithRequests) {
    // Loaded first, so that the given values are laid over the saved ones and not the other way
    // round.
    if (!options.savedValues.empty()) Global<GPrefsSaveUtility>().Load();
    for (const auto& [key, value] : options.savedValues) GPrefs::SetString(key, value);
    if (options.skipsLessons) SkipLessonsInEveryLobby();
}

void Driver::Run(std::string_view script) {
    int number = 0;
    // Blank lines and comments are counted too, so that an error gives the line's place in the
    // script.
    for (const std::string& line : Split(script, "\n")) RunLine(line, ++number);
}

void Driver::RunLine(std::string_view line, int number) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    try {
        Arguments arguments(line);
        FindCommand(arguments.Word()).run(*this, arguments);
        // Surplus words are found only after the command has run: `wait 5 6` waits five seconds
        // and then fails on the 6.
        arguments.ExpectEnd();
        ThrowOnFault();
    } catch (const std::exception& error) {
        throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
}

void Driver::Quit() {
    game.Quit();
    // No frame follows that could report a fault raised while quitting.
    ThrowOnFault();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        KeepPace();
        game.Step();
        ThrowOnFault();
    }
}

void Driver::KeepPace() {
    using Clock = std::chrono::steady_clock;
    // A frame's step of game time takes at least as long on the machine, so a limit of ten seconds lasts ten.
    constexpr auto kFrame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Game::kFrameSeconds));
    const auto* http = FindGlobal<platform::Http>();
    if (keepsPaceWithRequests && http && http->CallsUnderWay() > 0) {
        std::this_thread::sleep_until(lastFrame + kFrame);
    }
    // Noted on every frame, so that the first one with a request under way is timed from the frame
    // before it.
    lastFrame = Clock::now();
}

void Driver::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / Game::kFrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last. With two frames left
    // that makes two steps and up to three tests, and with 0 seconds still one test.
    for (long left = std::lround(seconds / Game::kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::Tap(Vec2 screen) {
    Post(PointerAction::Down, screen);
    Frames(kPressFrames);
    Post(PointerAction::Up, screen);
    Frames();
}

bool Driver::TapNamed(std::string_view name) {
    // A control that spends may still be waiting for its screen to settle, and a player waits with it.
    const std::vector<Object*> shown = FindShown(name);
    const Ref<ui::SpendingGuard> guard = shown.empty() ? nullptr : shown.front()->Get<ui::SpendingGuard>();
    if (guard) {
        // The frames stepped here may destroy the control, hence the test of `guard` each time.
        // Running out of time is no failure in itself: the tap goes ahead if a point can still be
        // found.
        WaitUntil([&] { return !guard || (TapPointOf(name) && Time::RealNow() >= guard->TakesTapsFrom()); },
                  kLongestAim);
    }
    std::optional<Vec2> point = TapPointOf(name);
    if (!point) return false;
    // The name may belong to something inside a control that spends, or the tap may land on
    // another one. That guard is waited for as well, and the point is sought again because things
    // may have moved meanwhile.
    if (const Ref<ui::SpendingGuard> reached = SpendingControlAt(*point); reached && reached != guard) {
        WaitUntil([&] { return !reached || Time::RealNow() >= reached->TakesTapsFrom(); }, kLongestAim);
        point = TapPointOf(name);
        if (!point) return false;
    }
    Tap(*point);
    return true;
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Post(PointerAction::Down, from);
    Frames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The cast avoids a whole-number division, which would give 0 until the last frame. A drag
        // of 300 pixels moves 20 a frame, and the last move lands on `to`.
        Post(PointerAction::Move, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        Frames();
    }
    Post(PointerAction::Up, to);
    Frames();
}

}  // namespace vantorel::driver
