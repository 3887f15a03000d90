#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace vantorel::driver {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    GameOptions game;
    /// Written to the save store before the start.
    std::vector<std::pair<std::string, std::string>> savedValues;
    /// Marks the prologue and every lesson as seen whenever the lobby loads.
    bool skipsLessons = false;
    /// While a request is under way, frames go no faster than the machine's clock, so that the game's time limits
    /// give a server as long as they would on a phone. Off, frames race on and a limit is reached at once.
    bool keepsPaceWithRequests = true;
};

/// Plays the real game without a display, at fixed steps. Whatever fails throws DriverError.
class Driver {
public:
    /// Commands print to `out`. The game starts with the first frame.
    Driver(const DriverOptions& options, std::ostream& out);

    /// Runs one command a line. An error names its line, and a fault in the game is an error.
    void Run(std::string_view script);
    void RunLine(std::string_view line, int number);
    /// Ends the game in order, which saves it.
    void Quit();

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Steps until the condition holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // Positions are screen pixels from the top left corner, as in a screenshot.
    void Tap(Vec2 screen);
    /// Taps the named object as a player who means to: on a control that spends, once it would take the tap.
    /// False if no tap reaches it.
    bool TapNamed(std::string_view name);
    void Drag(Vec2 from, Vec2 to);

    std::ostream& Out() { return out; }
    /// Apart from the game's own generator, so that drawing from it changes nothing there.
    Random& Dice() { return dice; }

private:
    /// Lets the machine's clock catch up with the frames while a request is under way.
    void KeepPace();

    Game game;
    std::ostream& out;
    Random dice;
    bool keepsPaceWithRequests;
    std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace vantorel::driver
