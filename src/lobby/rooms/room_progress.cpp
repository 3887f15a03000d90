#include "lobby/rooms/room_progress.h"

#include <fmt/core.h>

#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/wallet/hearts.h"

namespace vantorel {

namespace {

constexpr char kUnsettledStarsKey[] = "UnsettledTaskStars";
constexpr int kArrivalTask = 3;

}  // namespace

std::string RoomProgressDataHelper::GetTaskStateKey(std::string_view roomId, int taskId) {
    return fmt::format("{}_T{}", roomId, taskId);
}

bool RoomProgressDataHelper::IsTaskCompleted(std::string_view roomId, int taskId) {
    return GPrefs::GetInt(GetTaskStateKey(roomId, taskId)) == 1;
}

bool HasRuvizaveduArrived() {
    return RoomProgressDataHelper::IsTaskCompleted("R2", kArrivalTask);
}

void TaskPayment::Pay(int stars) {
    Refund();  // One task runs at a time, so a second payment is a double tap.
    Hearts& wallet = Global<Hearts>();
    const int before = wallet.TotalStar();
    wallet.AddStars(-stars);
    GPrefs::SetInt(kUnsettledStarsKey, before - wallet.TotalStar());
}

void TaskPayment::Settle() {
    GPrefs::DeleteKey(kUnsettledStarsKey);
    // Counted when done and not when paid, so that a task interrupted by quitting and done again counts once.
    DataUtils::CountTaskDone();
}

void TaskPayment::Refund() {
    const int stars = GPrefs::GetInt(kUnsettledStarsKey);
    if (stars <= 0) return;
    GPrefs::DeleteKey(kUnsettledStarsKey);
    Global<Hearts>().AddStars(stars);
}

}  // namespace vantorel
