#pragma once

// The renovation's part of the save store.

#include <string>
#include <string_view>

namespace vantorel {

namespace RoomProgressDataHelper {

/// Such as "R1_T4".
std::string GetTaskStateKey(std::string_view roomId, int taskId);
bool IsTaskCompleted(std::string_view roomId, int taskId);

}  // namespace RoomProgressDataHelper

/// Room tasks done in total.
namespace TasksDone {

int Count(int defaultCount = 0);
void Set(int count);
/// Counts one more renovation task done.
void CountOne();

}  // namespace TasksDone

/// She comes with a task of the lounge, and stays for every room after it.
bool HasRuvizaveduArrived();

/// The stars of the task under way. They are noted in the save until the task is done, so that neither quitting nor
/// a task that fails can lose them.
namespace TaskPayment {

/// Takes the stars from the wallet and counts the task in TasksDone. Call it just before
/// RoomController::RoomTask.
void Pay(int stars);
/// The task is done, and the stars are spent for good.
void Settle();
/// Gives back what has been paid and not settled, if anything, and takes its count back.
void Refund();

}  // namespace TaskPayment

}  // namespace vantorel
