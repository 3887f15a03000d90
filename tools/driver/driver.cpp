#include "driver/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <thread>

#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/text/parse.h"
#include "driver/command.h"
#include "driver/lessons.h"
#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/runtime/global.h"
#include "platform/http.h"

namespace vantorel::driver {
namespace {

constexpr int kPressFrames = 2;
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
    if (!options.savedValues.empty()) Global<GPrefsSaveUtility>().Load();
    for (const auto& [key, value] : options.savedValues) GPrefs::SetString(key, value);
    if (options.skipsLessons) SkipLessonsInEveryLobby();
}

void Driver::Run(std::string_view script) {
    int number = 0;
    for (const std::string& line : Split(script, "\n")) RunLine(line, ++number);
}

void Driver::RunLine(std::string_view line, int number) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    try {
        Arguments arguments(line);
        FindCommand(arguments.Word()).run(*this, arguments);
        arguments.ExpectEnd();
        ThrowOnFault();
    } catch (const std::exception& error) {
        throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
}

void Driver::Quit() {
    game.Quit();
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
    lastFrame = Clock::now();
}

void Driver::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / Game::kFrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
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

void Driver::Drag(Vec2 from, Vec2 to) {
    Post(PointerAction::Down, from);
    Frames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Post(PointerAction::Move, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        Frames();
    }
    Post(PointerAction::Up, to);
    Frames();
}

}  // namespace vantorel::driver
