#pragma once

#include <string_view>

#include "driver/driver.h"

namespace vantorel::driver {

/// The order in which a player on a journey attends to things.
enum class Turn {
    /// What a lesson or a story asks for.
    Lesson,
    /// What is worth doing between levels: tasks, shopping.
    Errand,
    /// Answering whatever else asks for it.
    Popup,
    /// Going on to the next level. Left out once the journey has won enough.
    Level,
    /// Closing what nothing above had a use for.
    Last,
};

/// Something that a player on a journey knows how to do. Defining one in any file of journey/ adds it:
///
///     const Move kTakeGift{Turn::Errand, "take gift", [](Driver& driver) { return TryTap(driver, "Gift"); }};
struct Move {
    /// Looks at the screen and, if the move fits, makes it by taps and answers true.
    using Attempt = bool (*)(Driver&);
    Move(Turn turn, std::string_view name, Attempt attempt);

    Turn turn;
    /// Orders the moves of one turn, and tells what a stuck journey did last.
    std::string_view name;
    Attempt attempt;
};

/// Taps the object of that name if a tap can reach it, and lets a moment pass.
bool TryTap(Driver& driver, std::string_view name);

/// Plays on from wherever the game stands until that many levels are won in all and the lobby is quiet.
/// Throws DriverError when a long time brings neither a win nor a task.
void PlayJourney(Driver& driver, int levelsToWin);
/// The same, until `isDone`, which is asked before each move.
void PlayJourneyUntil(Driver& driver, const std::function<bool()>& isDone);

}  // namespace vantorel::driver
