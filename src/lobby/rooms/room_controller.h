#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/room_tasks.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "lobby/rooms/room_contracts.h"
#include "lobby/rooms/room_entry.h"

namespace vantorel {

class RoomUpgradeStep;
struct RoomConfig;

/// The renovation of one room: restores its steps, runs a paid task and keeps what is saved of it. Task n is carried
/// out by step n. The room's content is its file (docs/rooms.md); a room with scenes of its own derives from this, and
/// every room has its entry in the room table (lobby/steps/room_table.h).
class RoomController : public Component {
public:
    /// The key of ActivateTopMenu that plays no scene.
    static constexpr char kNoScene[] = "none";

    RoomController(const RoomConfig& config, const RoomEntry& entry, RoomServices services);

    /// Starts the restore, one step a frame, which ends with RoomObjectsLoadedGameEvent.
    void Init();
    float LoadProgress() const { return loadProgress; }

    const std::string& PrefsRoomPrefix() const;
    int RoomNumber() const;
    const RoomTaskGroups& Tasks() const { return roomTasks; }
    Sprite GetTaskIcon(int taskId) const;
    bool IsTaskCompleted(int taskId) const;
    /// A named place of the room file, in the world. An unknown name throws.
    Vec2 Point(std::string_view name) const;
    /// The places of the room's gift box, in the world: its points named "gift1", "gift2"... A room without them has
    /// no gift box.
    std::vector<Vec2> GiftBoxSpawnPoints() const;
    /// Makes this the room in which the chef and Ruvizavedu stand, stroll and work.
    void MoveCharactersIn();

    /// Carries out a task that has been paid through TaskPayment. If the room does not change, the stars go back and
    /// the top menu returns. Does nothing while another task runs.
    void RoomTask(int taskId);
    bool IsTaskRunning() const { return runningTask.IsRunning(); }
    /// The way back from a task: kNoScene shows the top menu after the delay of the room's entry, other keys play a
    /// room's own scenes.
    void ActivateTopMenu(std::string key);
    /// The way back from anything else, such as a restyle: the top menu, a frame after the running task has ended.
    void ReturnToTopMenu();
    /// Instead of a way back: once the running task is saved, the next one follows it for nothing.
    void DoNextStep() { chained = true; }
    void HideMainMenu();
    Task<> RoomTasksComplete(bool isLastRoom);

    void ZoomToDefaultPosition();
    void UseStepCamera(int stepId);

    /// The style stored for a step's object, or 0 if that is not one of `variantCount`.
    int GetObjectSkin(int stepId, int variantCount) const;
    void SaveObjectSkin(int stepId, int selectedIndex);

    RoomUpgradeStep* FindStep(int stepId) const;
    /// The parent of the objects that belong to no step.
    Object& Fixtures() const { return fixtures; }
    const RoomServices& Services() const { return services; }

    // Set by the room file.
    RoomCameraPosition defaultCameraPosition;
    /// Where the camera returns to after a task.
    RoomCameraPosition overview;
    std::map<std::string, Vec2, std::less<>> points;
    std::map<int, Ref<RoomUpgradeStep>> steps;
    Ref<Object> fixtures;

protected:
    /// Runs once, before the restore.
    virtual void SetupSteps() {}
    /// Where the two stand in this room; none leaves them where they are.
    virtual std::optional<Vec2> TryGetTobrinPositionOnRoomLoad() const { return FindPoint("chef"); }
    virtual std::optional<Vec2> TryGetRuvizaveduPositionOnRoomLoad() const { return FindPoint("ruvizavedu"); }
    /// Runs as a task starts.
    virtual void SetCharactersPosition();
    /// The scene of a key other than kNoScene. The camera returns to the overview 2 seconds after it has ended.
    virtual Task<> PlayScene(std::string /*key*/) { return {}; }

    std::optional<Vec2> FindPoint(std::string_view name) const;
    /// A fixture that the room's code names. The reader makes sure that the room file has it; one that is gone all
    /// the same is logged and gives null, and the code that wanted it does without.
    Object* FindFixture(std::string_view name) const;

private:
    Task<> RestoreRoomStateStepsBased();
    Task<> DoTask(int taskId);
    void SetTaskCompleted(int taskId);
    Task<> ActiveTopManu(std::string key, float delay);
    void ReturnToMainMenu();
    void ZoomOutSoon(bool giveCameraBack = false);

    const RoomConfig& config;
    const RoomEntry& entry;
    RoomServices services;
    RoomTaskGroups roomTasks;
    float loadProgress = 0;
    Task<> runningTask;
    bool chained = false;
    /// The running task leads back through a scene, which gives the camera back when it has zoomed out.
    bool sceneAhead = false;
    Task<> pendingZoom;
};

}  // namespace vantorel
