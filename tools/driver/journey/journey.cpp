/*
 * Plays the game by going through one list of moves again and again and making the first that
 * fits. Each Move adds itself to that list in its constructor. PlayJourney and PlayJourneyUntil
 * step a Traveller, which makes at most one move a step and throws when neither a win nor a task
 * has come for too long; they decide when to stop and whether levels are still wanted.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <tuple>

#include "core/model/progress.h"
#include "driver/command.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "engine/runtime/time.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel::driver {
namespace {

constexpr float kGlanceSeconds = 0.25f;
constexpr float kAfterTapSeconds = 0.4f;
/// How long the lobby must have asked for nothing before the journey ends.
constexpr double kQuietSeconds = 1.5;
/// Time enough to lose a level several times.
constexpr double kPatienceSeconds = 900;

/// In the order in which they are tried. Filled before main, and only read afterwards.
std::vector<const Move*>& Moves() {
    // Built on the first call, since moves at namespace scope in other files register before main
    // in no fixed order.
    static std::vector<const Move*> moves;
    return moves;
}

const Move* MakeMove(Driver& driver, bool wantsLevels) {
    for (const Move* move : Moves()) {
        // Each step searches from the top, so a lesson that appears goes before an errand.
        // Unwanted level moves are not even attempted, because an attempt already taps.
        if ((wantsLevels || move->turn != Turn::Level) && move->attempt(driver)) return move;
    }
    return nullptr;
}

int Achievements() {
    return Progress::LevelsWon() + TasksDone::Count();
}

[[noreturn]] void ThrowStuck(std::string_view lastMove) {
    std::string tappable;
    for (const Tappable& thing : Tappables()) tappable += "\n  " + thing.object->Path();
    throw DriverError(fmt::format("stuck with {} levels won; the last move was \"{}\", and a tap can reach:{}",
                                  Progress::LevelsWon(), lastMove, tappable));
}

/// Makes one move after another, and notices when they lead nowhere.
class Traveller {
public:
    explicit Traveller(Driver& driver) : driver(driver) {
        driver.Frames();
        achievements = Achievements();
        progressTime = Time::RealNow();
    }

    /// Says whether there was a move to make; if not, it lets a moment pass.
    bool Step(bool wantsLevels) {
        const Move* move = MakeMove(driver, wantsLevels);
        if (move) {
            lastMove = move->name;
        } else {
            driver.Wait(kGlanceSeconds);
        }
        // The exchange stores the new sum and returns the old one: 19 against 20 restarts the
        // patience, 20 against 20 does not.
        if (std::exchange(achievements, Achievements()) != Achievements()) progressTime = Time::RealNow();
        if (Time::RealNow() - progressTime > kPatienceSeconds) ThrowStuck(lastMove);
        return move != nullptr;
    }

private:
    Driver& driver;
    std::string_view lastMove = "none";
    int achievements = 0;
    double progressTime = 0;
};

void RunJourney(Driver& driver, Arguments& arguments) {
    PlayJourney(driver, arguments.Count());
    driver.Out() << fmt::format("{} levels won, {} tasks done\n", Progress::LevelsWon(), TasksDone::Count());
}

const Command kJourney{"journey", "N", "plays on by taps, doing tasks on the way, until N levels are won", RunJourney};

}  // namespace

Move::Move(Turn turn, std::string_view name, Attempt attempt) : turn(turn), name(name), attempt(attempt) {
    Moves().push_back(this);
    // Sorted at each registration, so the order does not depend on which file came first. Within
    // Turn::Level the names decide: "cook" is tried before "open the next level".
    std::ranges::sort(Moves(), {}, [](const Move* move) { return std::tie(move->turn, move->name); });
}

bool TryTap(Driver& driver, std::string_view name) {
    if (!driver.TapNamed(name)) return false;
    driver.Wait(kAfterTapSeconds);
    return true;
}

void PlayJourney(Driver& driver, int levelsToWin) {
    Traveller traveller(driver);
    double busyTime = Time::RealNow();
    while (Time::RealNow() - busyTime < kQuietSeconds) {
        const bool wantsLevels = Progress::LevelsWon() < levelsToWin;
        const bool moved = traveller.Step(wantsLevels);
        // Quiet time adds up only while no move fits, no level is wanted and a tap can reach the
        // lobby's button; otherwise it starts again from zero.
        if (moved || wantsLevels || !TapPointOf("TopMenu/Jobs")) busyTime = Time::RealNow();
    }
}

void PlayJourneyUntil(Driver& driver, const std::function<bool()>& isDone) {
    for (Traveller traveller(driver); !isDone();) traveller.Step(true);
}

}  // namespace vantorel::driver
