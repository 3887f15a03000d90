#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/hub/mono_singleton.h"
#include "engine/input/pointer.h"
#include "engine/tasks/task.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace vantorel {

class BlackPanel;
class IRoomHost;

/// The head chef, who lives in the lobby. A tap sends him one leg along his way points, or stops him.
class Tobrin : public Component, public PointerHandler, public SceneSingleton<Tobrin> {
public:
    /// Also the values of his animators' parameter "State".
    enum class State { Idle, Walk, Sweep, Dusting };
    enum class View { Front, Back };

    /// Makes him, with his feet at the object's position, and his black panel beside him.
    static Tobrin& Create(Object& parent, IRoomHost& lobby);

    /// The room that he is in gives both, in the world. Without way points he stays where he is.
    void SetPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint);

    /// Stops a walk that a tap began, but not one of a story or a task.
    void EndStroll();
    /// Also ends a stroll.
    void ReplaceToNewPosition(Vec2 position);
    /// Walks there whatever he was doing; no tap stops him. `onArrival` finds him idle.
    void MoveAndStopForStory(Vec2 position, std::function<void()> onArrival = {}, float unitsPerSecond = kSpeed);

    /// He sweeps or dusts, at the room's point or where he stands; 3 seconds into it the screen closes and opens.
    void MoveToPoint(State work);
    void MoveToPointImmediately(State work);
    /// Closes the screen, calls `onClosed`, opens it 2 seconds later and then publishes PrologNextStepGameEvent.
    void ScaleInBlackPanel(std::function<void()> onClosed = {});

    void ChangeTobrinView(View view);
    /// Shows his front, turned to that side.
    void Face(Vec2 position);
    void PlayAndStopWaveAnim(bool play);
    void PlayAndStopWorriedAnim(bool play);
    void PlayAndStopSawAnim(bool play);
    void PlayAndStopApplauseAnimation() { PlayGesture("Applause"); }
    void PlayGesture(std::string_view clip);

    State CurrentState() const { return currentState; }
    View CurrentView() const { return currentView; }

private:
    static constexpr float kSpeed = 0.8f;

    void Wire(Object& root);
    void Awake() override { PublishInstance(); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { SwitchAnimation(); }

    void SwitchAnimation();
    void EnableTobrinView(size_t wayPointIndex);
    void SetState(State state);
    void SetMirrored(bool mirrored);
    void Interrupt();
    Routine WalkTo(Vec2 target, float unitsPerSecond);
    Routine Move();
    Routine MoveToPosition(Vec2 position, std::function<void()> onArrival, float unitsPerSecond);
    Routine Work(State work, bool walksThere);
    Task<> RunBlackPanel(std::function<void()> onClosed);
    Routine PlayRandomAnimation();

    Ref<IRoomHost> lobby;
    State currentState = State::Idle;
    View currentView = View::Front;
    std::vector<Vec2> allWayPoints;
    size_t currentWaypointIndex = 0;
    Vec2 sweepAndDustPosition{0, 0};
    Ref<Object> poses;
    Ref<Animator> frontAnim;
    Ref<Animator> backAnim;
    Ref<ParticleEmitter> dust;
    Ref<BlackPanel> blackPanel;
    Routine move;
    Routine errand;  ///< A story's walk, or a task's walk and work.
};

}  // namespace vantorel
