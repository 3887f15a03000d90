/*
 * Script commands that open a level or a lobby, or hand the play to the bot. The handlers check
 * their arguments and leave the work to the functions they call, and the constants at the end
 * register them on construction.
 */
#include <fmt/format.h>

#include <ostream>

#include "driver/bot/bot.h"
#include "driver/command.h"
#include "engine/runtime/time.h"

namespace vantorel::driver {
namespace {

void Level(Driver& driver, Arguments& arguments) {
    const std::string scene = arguments.Word();
    const int number = arguments.Count();
    // Word throws at the end of the line, so the optional word is read only if something is left.
    const bool withLessons = !arguments.AtEnd();
    if (withLessons && arguments.Word() != "lessons") throw DriverError("only \"lessons\" may follow the number");
    OpenLevel(driver, scene, number, withLessons ? Lessons::Keep : Lessons::Skip);
}

void Lobby(Driver& driver, Arguments& arguments) {
    const std::string scene = arguments.Word();
    OpenLobbyBefore(driver, scene, arguments.Count());
}

void PlayToEnd(Driver& driver, Arguments& arguments) {
    const float tapsPerSecond = arguments.NumberOr(kMostTapsPerSecond);
    // The default is the upper limit itself, which this check lets through.
    if (tapsPerSecond <= 0 || tapsPerSecond > kMostTapsPerSecond) throw DriverError("the bot cannot tap at that rate");
    const LevelScore result = Autoplay(driver, tapsPerSecond);
    driver.Out() << fmt::format("{} {}/{}\n", result.won ? "won" : "lost", result.score, result.goal);
}

void Cook(Driver& driver, Arguments& arguments) {
    // The clock is read only between steps, so the last step may run past the end, and 0 seconds
    // plays none.
    const double end = Time::RealNow() + arguments.Seconds();
    while (Time::RealNow() < end) CookOneStep(driver);
}

const Command kLevel{"level", "SCENE N [lessons]", "opens that level, with the equipment recommended by then", Level};
const Command kLobby{"lobby", "SCENE N", "opens the lobby before that level, past the prologue and the lessons", Lobby};
const Command kAutoplay{"autoplay", "[TAPS_A_SECOND]",
                        "lets the bot play the level to its end; prints won or lost, score/goal", PlayToEnd};
const Command kCook{"cook", "SECONDS", "lets the bot play for that long", Cook};

}  // namespace
}  // namespace vantorel::driver
