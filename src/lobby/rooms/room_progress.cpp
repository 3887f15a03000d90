#include "lobby/rooms/room_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/wallet/wallet.h"

namespace vantorel {

namespace {

constexpr char kUnsettledStarsKey[] = "UnsettledTaskStars";
constexpr int kArrivalTask = 3;
constexpr auto kTaskCount = "TotalTasks";

}  // namespace

std::string RoomProgressDataHelper::GetTaskStateKey(std::string_view roomId, int taskId) {
    return fmt::format("{}_T{}", roomId, taskId);
}

bool RoomProgressDataHelper::IsTaskCompleted(std::string_view roomId, int taskId) {
    return GPrefs::GetInt(GetTaskStateKey(roomId, taskId)) == 1;
}

int TasksDone::Count(int defaultCount) {
    return GPrefs::GetInt(kTaskCount, defaultCount);
}

void TasksDone::Set(int count) {
    GPrefs::SetInt(kTaskCount, count);
}

void TasksDone::CountOne() {
    CountUp(kTaskCount);
}

bool HasRuvizaveduArrived() {
    return RoomProgressDataHelper::IsTaskCompleted("R2", kArrivalTask);
}

void TaskPayment::Pay(int stars) {
    Refund();  // One task runs at a time, so a second payment is a double tap.
    Wallet& wallet = Global<Wallet>();
    const int before = wallet.TotalStar();
    wallet.AddStars(-stars);
    // Noted even for a free task, so that its count is taken back with it.
    GPrefs::SetInt(kUnsettledStarsKey, before - wallet.TotalStar());
    TasksDone::CountOne();
}

void TaskPayment::Settle() {
    GPrefs::DeleteKey(kUnsettledStarsKey);
}

void TaskPayment::Refund() {
    if (!GPrefs::HasKey(kUnsettledStarsKey)) return;
    const int stars = GPrefs::GetInt(kUnsettledStarsKey);
    GPrefs::DeleteKey(kUnsettledStarsKey);
    if (stars > 0) Global<Wallet>().AddStars(stars);
    // The task was counted when it was confirmed; one interrupted and done again counts once.
    TasksDone::Set(std::max(0, TasksDone::Count() - 1));
}

}  // namespace vantorel
