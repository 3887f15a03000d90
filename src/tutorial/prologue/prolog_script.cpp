/*
 * Finds the chef's line for a step, and the step at which a stored story goes on. Neither function
 * changes the save; resuming also depends on the levels won and the tasks done.
 */
#include "tutorial/prologue/prolog_script.h"

#include <utility>

#include "core/model/progress.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel {
namespace {

using enum PrologStep;

constexpr std::pair<PrologStep, std::string_view> kLines[] = {
    {Hello, "newdialog1_hello"},
    {Introduction, "newdialog2_mynameistobrin_1"},
    {Dream, "newdialog2_mynameistobrin_2"},
    {FallenTree, "newdialog2_mynameistobrin_3"},
    {Interior, "newdialog3_interior_1"},
    {FirstCustomers, "newdialog3_interior_2"},
    {WellDone, "newdialog4_welldone_1"},
    {FirstStar, "newdialog4_welldone_2"},
    {AmazingStart, "newdialog6_amazingstart_1"},
    {ComeIn, "newdialog6_amazingstart_2"},
};

}  // namespace

std::string_view LineOf(PrologStep step) {
    for (const auto& [owner, key] : kLines) {
        if (owner == step) return key;
    }
    // Steps such as AskName and CutTree have no entry and end up here.
    return {};
}

PrologStep ResumeStep(PrologStep stored) {
    const int wins = Progress::LevelsWon();
    // Relies on the order of the enum. A stored FirstCustomers goes back to Interior without a
    // win, and on to WellDone with one.
    if (stored >= BehindBlackPanel && stored <= FirstLevel) return wins > 0 ? WellDone : Interior;
    // A player who would rather go on cooking is not held to the first task.
    if (stored == FirstTask && (wins > 1 || RoomProgressDataHelper::IsTaskCompleted("R1", 1))) return AmazingStart;
    return stored;
}

}  // namespace vantorel
