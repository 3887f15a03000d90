/*
 * Restores a room from the save, runs its tasks one at a time and brings the menu and camera back
 * afterwards. RoomTask starts DoTask, which plays the step and then either settles the payment and
 * saves the task, or refunds it. While the step plays, its hooks can call ActivateTopMenu or
 * DoNextStep; these leave sceneAhead and chained for DoTask to read and clear. The way back to the
 * menu therefore waits in ActiveTopManu until the task is over. pendingZoom holds the one delayed
 * zoom, which a new task or a hidden menu stops.
 */
#include "lobby/rooms/room_controller.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "core/save/gprefs.h"
#include "core/services/database_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/room_analytics.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/room_upgrade_step.h"
#include "lobby/rooms/rooms_config.h"
#include "lobby/steps/hooks.h"

namespace vantorel {

namespace {

constexpr float kOverviewDelay = 2;
constexpr float kCelebrationSeconds = 7;

// The O keeps the style apart from the task state of the same number: step 4 of R1 has its style
// under R1_O4 and its state under R1_T4.
std::string GetObjectSkinKey(std::string_view roomId, int stepId) {
    return fmt::format("{}_O{}", roomId, stepId);
}

}  // namespace

RoomController::RoomController(const RoomConfig& config, const RoomEntry& entry, RoomServices services)
    : config(config), entry(entry), services(std::move(services)) {
    MyCSVReader::FillTasks("CSV/" + config.roomId, roomTasks, config.tasksCount);
}

void RoomController::Init() {
    SetupSteps();
    RestoreRoomStateStepsBased();
}

// Works in two passes, because a completed step can affect others: the first collects what
// completed steps prepare or clear, the second restores what is left, one step a frame. If step 2
// is done and clears step 1, step 1 is passed over.
Task<> RoomController::RestoreRoomStateStepsBased() {
    co_await NextFrame();
    std::set<int> cleared;
    for (const auto& [id, step] : steps) {
        if (!IsTaskCompleted(id)) continue;
        for (const InitStep* hook : FindAllOn<InitStep>(step->GetObject())) {
            if (!IsTaskCompleted(hook->TargetStepId())) steps.at(hook->TargetStepId())->Init();
        }
        for (const ClearStep* hook : FindAllOn<ClearStep>(step->GetObject())) cleared.insert(hook->GetTargetStepId());
    }

    int loaded = 0;
    for (const auto& entry : steps) {
        // With four steps this gives 0, 0.25, 0.5 and 0.75. Cleared steps count too, and 1 is kept
        // for after the loop.
        loadProgress = static_cast<float>(loaded++) / static_cast<float>(steps.size());
        if (cleared.contains(entry.first)) continue;
        Guarded([&] { entry.second->RestoreState(IsTaskCompleted(entry.first)); });
        co_await NextFrame();
    }
    loadProgress = 1;
    GetEvent<RoomObjectsLoadedGameEvent>().InvokeForGlobal();
}

const std::string& RoomController::PrefsRoomPrefix() const {
    return config.roomId;
}

int RoomController::RoomNumber() const {
    return config.roomNumber;
}

Sprite RoomController::GetTaskIcon(int taskId) const {
    const RoomUpgradeStep* step = FindStep(taskId);
    return step ? step->icon : Sprite();
}

RoomUpgradeStep* RoomController::FindStep(int stepId) const {
    const auto found = steps.find(stepId);
    return found == steps.end() ? nullptr : found->second.Get();
}

std::optional<Vec2> RoomController::FindPoint(std::string_view name) const {
    const auto found = points.find(name);
    return found == points.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Vec2> RoomController::GiftBoxSpawnPoints() const {
    std::vector<Vec2> spots;
    // Counting stops at the first gap: gift1, gift2 and gift4 give two places.
    for (int i = 1; const auto spot = FindPoint(fmt::format("gift{}", i)); ++i) spots.push_back(*spot);
    return spots;
}

Vec2 RoomController::Point(std::string_view name) const {
    if (const auto point = FindPoint(name)) return *point;
    throw std::invalid_argument(fmt::format("rooms/{}.room has no point '{}'", config.roomId, name));
}

Object* RoomController::FindFixture(std::string_view name) const {
    Object* fixture = fixtures ? fixtures->Find(name) : nullptr;
    if (!fixture)
        LogWarning("rooms/{}.room: the fixture '{}' is missing; what needs it is skipped", config.roomId, name);
    return fixture;
}

bool RoomController::IsTaskCompleted(int taskId) const {
    return RoomProgressDataHelper::IsTaskCompleted(config.roomId, taskId);
}

int RoomController::GetObjectSkin(int stepId, int variantCount) const {
    const int stored = GPrefs::GetInt(GetObjectSkinKey(config.roomId, stepId));
    // With three variants a stored 2 is kept, while 3 or a negative number gives 0.
    return stored >= 0 && stored < variantCount ? stored : 0;
}

void RoomController::SaveObjectSkin(int stepId, int selectedIndex) {
    GPrefs::SetInt(GetObjectSkinKey(config.roomId, stepId), selectedIndex);
}

void RoomController::MoveCharactersIn() {
    // The qualified call bypasses an override of SetCharactersPosition, though the two position
    // lookups inside it stay virtual.
    RoomController::SetCharactersPosition();
    std::vector<Vec2> wayPoints;
    while (const auto point = FindPoint(fmt::format("walk{}", wayPoints.size() + 1))) wayPoints.push_back(*point);
    services.cast->SetTobrinPlaces(std::move(wayPoints), Point("work"));
}

void RoomController::SetCharactersPosition() {
    if (const auto point = TryGetTobrinPositionOnRoomLoad()) services.cast->Place(cast_id::kChef, *point);
    if (const auto point = TryGetRuvizaveduPositionOnRoomLoad()) services.cast->Place(cast_id::kRuvizavedu, *point);
}

void RoomController::RoomTask(int taskId) {
    if (IsTaskRunning()) return;
    // A zoom still waiting from the previous task would pull the camera away in the middle of this
    // one.
    pendingZoom.Stop();
    services.host->HideToDoInfoPanel();
    SetCharactersPosition();
    runningTask = DoTask(taskId);
}

Task<> RoomController::DoTask(int taskId) {
    services.host->CanControlCamera(false);
    bool changed = false;
    RoomUpgradeStep* step = FindStep(taskId);
    if (!step || IsTaskCompleted(taskId)) {
        LogWarning("Task {} of {} is missing or already passed", taskId, config.roomId);
    } else {
        changed = co_await step->DoTransitionAsync();
    }

    if (changed) {
        TaskPayment::Settle();
        SetTaskCompleted(taskId);
    } else {
        // A missing or already passed task ends here too, so its payment is returned as well.
        TaskPayment::Refund();
    }

    // A task that follows by itself is saved first, so that quitting cannot put a price on it.
    while (std::exchange(chained, false) && changed) {
        SetCharactersPosition();
        // After task 4 this saves 5 and then plays step 5, whose own hooks may set chained again
        // and carry on to 6.
        SetTaskCompleted(++taskId);
        TasksDone::CountOne();
        changed = co_await steps.at(taskId)->DoTransitionAsync();
        // A follower that finds nothing to change is not done: the tablet can offer it again.
        if (!changed) {
            GPrefs::SetInt(RoomProgressDataHelper::GetTaskStateKey(config.roomId, taskId), 0);
            TasksDone::Set(TasksDone::Count() - 1);
        }
    }
    // An unchanged step runs only the after-hooks marked evenIfCancelled, so the menu is brought
    // back here.
    if (!changed) ReturnToMainMenu();
    // A scene keeps the camera until its last move.
    if (!std::exchange(sceneAhead, false) || !changed) services.host->CanControlCamera(true);
}

void RoomController::SetTaskCompleted(int taskId) {
    // The key is written before the event goes out, so that listeners already find the task
    // completed.
    GPrefs::SetInt(RoomProgressDataHelper::GetTaskStateKey(config.roomId, taskId), 1);
    Guarded([] { Global<DatabaseManager>().UpdateData(); });
    GetEvent<ToDoCompletedEvent>().InvokeForGlobal();
}

void RoomController::ActivateTopMenu(std::string key) {
    const float delay = key == kNoScene ? entry.topMenuDelay : 0;
    // DoTask is what clears this flag. Set with no task running, it would last into the next task
    // and hold back the camera there.
    if (key != kNoScene && IsTaskRunning()) sceneAhead = true;
    ActiveTopManu(std::move(key), delay);
}

void RoomController::ReturnToTopMenu() {
    ActiveTopManu(kNoScene, 0);
}

// The callers do not await this. A hook runs inside the task, so if it waited here for that task
// to end, neither would finish.
Task<> RoomController::ActiveTopManu(std::string key, float delay) {
    // By then the task is saved, so the menu shows it as done.
    co_await Until([this] { return !IsTaskRunning(); });
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    if (key == kNoScene) co_return ReturnToMainMenu();
    const Task<> scene = PlayScene(key);
    co_await scene;
    // If sceneAhead made DoTask keep the camera, this zoom is what gives it back.
    ZoomOutSoon(true);
}

void RoomController::ReturnToMainMenu() {
    services.cast->TurnTobrin(false);
    services.host->HideTopMenu(false);
    ZoomOutSoon();
}

void RoomController::ZoomOutSoon(bool giveCameraBack) {
    // Stopping the earlier zoom leaves at most one waiting, and the delay starts anew.
    pendingZoom.Stop();
    pendingZoom = After(this, kOverviewDelay, [this, giveCameraBack] {
        services.host->CameraZoomInOut(overview);
        // The player's fingers wait for the zoom itself.
        if (giveCameraBack) services.host->CanControlCamera(true);
    });
}

void RoomController::HideMainMenu() {
    pendingZoom.Stop();
    services.host->HideTopMenu(true);
}

void RoomController::ZoomToDefaultPosition() {
    services.host->MoveCamera(defaultCameraPosition, {});
}

void RoomController::UseStepCamera(int stepId) {
    // An unknown step throws from at(), while a step without PrepareCamera leaves the camera where
    // it is.
    if (const auto* hook = steps.at(stepId)->GetObject().Get<PrepareCamera>()) {
        services.host->MoveCamera(hook->CameraPosition(), {});
    }
}

Task<> RoomController::RoomTasksComplete(bool isLastRoom) {
    ReportRoomFinished(config, isLastRoom);
    services.cast->ShowPose(cast_id::kChef, "Applause");
    // The sound loops through the seven-second wait and is stopped last, after the popup has been
    // asked for.
    SoundManager::PlaySoundInLoop(AllAudioType::RoomCompleteSound);
    PlayRoomEffect(GetObject(), "RoomFinished", Point("celebration"));
    co_await Seconds(kCelebrationSeconds);

    if (isLastRoom) {
        ReturnToMainMenu();
        services.host->ShowBuildingFinishedPopup();
    } else {
        services.host->ShowRoomCompletedPopup();
    }
    services.host->BlockInput(false);
    SoundManager::StopSound();
}

}  // namespace vantorel
