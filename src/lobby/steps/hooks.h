#pragma once

// What a step can do before and after its change. Delays are in game time unless they say otherwise.

#include <string>

#include "lobby/rooms/room_contracts.h"
#include "lobby/rooms/room_upgrade_step.h"

namespace vantorel {

/// Sends the camera to the work, and does not wait for it. A restyle of the step's object uses the same view.
class PrepareCamera : public BeforeStepStarted {
public:
    explicit PrepareCamera(RoomCameraPosition view) : view(view) {}
    Task<> Execute(RoomController& room) override;
    RoomCameraPosition CameraPosition() const { return view; }

private:
    RoomCameraPosition view;
};

/// Leaves the camera to the prologue while that runs.
class PrepareCameraProlog : public PrepareCamera {
public:
    using PrepareCamera::PrepareCamera;
    Task<> Execute(RoomController& room) override;
};

/// Both times are real.
class ShowObjectsForSeconds : public BeforeStepStarted {
public:
    ShowObjectsForSeconds(const ObjectTemplate& animated, float lifetime, float initDelay)
        : animated(animated), lifetime(lifetime), initDelay(initDelay) {}
    Task<> Execute(RoomController& room) override;

private:
    const ObjectTemplate& animated;
    float lifetime;
    float initDelay;
};

/// Sets the head chef to work, and does not wait for him.
class MoveTobrin : public BeforeStepStarted {
public:
    MoveTobrin(ChefWork work, bool immediateMovement) : work(work), immediateMovement(immediateMovement) {}
    Task<> Execute(RoomController& room) override;

private:
    ChefWork work;
    bool immediateMovement;
};

/// Turns the head chef's back to the player.
class ChangeTobrinView : public BeforeStepStarted {
public:
    Task<> Execute(RoomController& room) override;
};

/// Hides the room's gift box while the step plays; ends a frame later.
class HideGiftBox : public BeforeStepStarted {
public:
    Task<> Execute(RoomController& room) override;
};

/// Shows the room's gift box again, a frame after the step.
class ShowGiftBox : public AfterStepPassed {
public:
    Task<> Execute(RoomController& room) override;
};

/// Shows what a later step will remove.
class InitStep : public AfterStepPassed {
public:
    explicit InitStep(int targetStepId) : target(targetStepId) {}
    Task<> Execute(RoomController& room) override;
    int TargetStepId() const { return target; }

private:
    int target;
};

/// Takes away for good what an earlier step shows.
class ClearStep : public AfterStepPassed {
public:
    explicit ClearStep(int targetStepId) : target(targetStepId) {}
    Task<> Execute(RoomController& room) override;
    int GetTargetStepId() const { return target; }

private:
    int target;
};

/// Takes away the pieces of that name among the room's fixtures. The room file must have such pieces; if they are
/// gone by the time it runs, it logs that and does nothing.
class ClearObjectFromScene : public AfterStepPassed {
public:
    explicit ClearObjectFromScene(std::string objectName) : objectName(std::move(objectName)) {}
    Task<> Execute(RoomController& room) override;
    const std::string& ObjectName() const { return objectName; }

private:
    std::string objectName;
};

/// Hides a fixture of the room after `wait` seconds: an effect stops emitting and lets its particles die out, anything
/// else goes at once. The room file must have the fixture, and gives it an `until` so that a restart agrees; if it is
/// gone by the time the hook runs, it logs that and does nothing.
class HideFixture : public AfterStepPassed {
public:
    HideFixture(std::string fixtureName, float wait) : fixtureName(std::move(fixtureName)), wait(wait) {}
    Task<> Execute(RoomController& room) override;
    const std::string& FixtureName() const { return fixtureName; }

private:
    std::string fixtureName;
    float wait;
};

class RestoreCamera : public AfterStepPassed {
public:
    explicit RestoreCamera(float restoreDelay) : restoreDelay(restoreDelay) {}
    Task<> Execute(RoomController& room) override;

private:
    float restoreDelay;
};

class ActivateTopMenu : public ReturnFromUpgrade {
public:
    ActivateTopMenu(std::string key, float delay) : key(std::move(key)), delay(delay) {}
    Task<> Execute(RoomController& room) override;
    const std::string& Key() const { return key; }

private:
    std::string key;
    float delay;
};

class ShowStoryAfterWork : public ReturnFromUpgrade {
public:
    ShowStoryAfterWork(int conversationId, float startDelay) : conversationId(conversationId), startDelay(startDelay) {}
    Task<> Execute(RoomController& room) override;
    int ConversationId() const { return conversationId; }

private:
    int conversationId;
    float startDelay;
};

class CustomStoryAfterWorkEmma : public ReturnFromUpgrade {
public:
    Task<> Execute(RoomController& room) override;
};

/// Moves the prologue on or, once that is over, shows the top menu.
class ActivatePrologNextStep : public ReturnFromUpgrade {
public:
    Task<> Execute(RoomController& room) override;
};

/// Goes straight on to the step with the next number, which then leads back to the lobby.
class DoNextStep : public ReturnFromUpgrade {
public:
    Task<> Execute(RoomController& room) override;
};

/// Shows the finished room and celebrates it once the camera is there, or once its move would have ended if the move
/// is skipped or cancelled. The timeout is real.
class RoomTaskComplete : public ReturnFromUpgrade {
public:
    RoomTaskComplete(RoomCameraPosition view, float cameraMovementTimeout, bool lastRoom)
        : view(view), cameraMovementTimeout(cameraMovementTimeout), lastRoom(lastRoom) {}
    Task<> Execute(RoomController& room) override;

private:
    RoomCameraPosition view;
    float cameraMovementTimeout;
    bool lastRoom;
};

}  // namespace vantorel
