#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/prelude.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "platform/files.h"

namespace platform {
class LocalAdvertising;
}

namespace engine {
class Label;
}

namespace vantorel {

/// The whole game, played by taps on a data folder of its own. A command that fails ends the test, and any fault in
/// the game fails it. Change `options` and call Set before the first Play, which starts the game.
class Journey : public ::testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Runs driver commands, one a line or divided by ";", and returns what they printed.
    std::string Play(std::string script);
    /// Plays until the condition holds; the test ends if that takes more than five minutes of game time.
    void Await(const std::function<bool()>& condition);
    /// Quits in order. The next Play starts again on the same folder, at the time at which this run ended.
    void Restart();
    /// Writes a value to the save store at the next start.
    void Set(std::string_view key, std::string_view value);
    /// Keeps the daily calendar and the mystery gift from opening by themselves.
    void QuietLiveEvents();
    /// Starts the game if need be, without running a frame.
    driver::Driver& GetDriver();
    /// The advertising services of this run, to be scripted. Starts the game likewise.
    platform::LocalAdvertising& Adverts();

    bool IsShown(std::string_view name);
    bool CanTap(std::string_view name);
    /// What the frontmost label of that name, or the first one inside the object of that name, says.
    std::string TextOf(std::string_view name);
    /// Fails for each text on the screen that does not fit its box, in any language.
    void ExpectTextsFit();
    /// Runs `check` on every shape of window, from 4:3 to 21:9, in each language; then goes back to 16:9 in English.
    void OnEachShape(const std::function<void()>& check);
    /// Fails for each shown object of that name over which something else is drawn, naming what covers it.
    void ExpectUncovered(std::string_view name);
    /// Fails unless the lobby's wallet counters are in sight, as what flies to them must be.
    void ExpectCountersInSight();
    /// How large a label's letters are drawn, in the design pixels of its canvas.
    static float DrawnTextSize(const engine::Label& label);

    platform::TemporaryFolder folder;
    /// Clear `skipsLessons` to meet the prologue and the lessons.
    driver::DriverOptions options;
    /// Unless this is set, the question about usage data is declined before the main menu can ask it.
    bool asksForConsent = false;
    /// Unless this is set, an interstitial is watched and closed as soon as it comes.
    bool showsInterstitials = false;
    /// Everything logged so far, a line each.
    std::vector<std::string> log;

private:
    LogRedirect redirect{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
    std::ostringstream printed;
    std::unique_ptr<driver::Driver> running;
};

}  // namespace vantorel
