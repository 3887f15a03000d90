#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "level/characters/character_type.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace vantorel {

class OrderPopup;
enum class BoostType;

/// A visit's way, in the world. Customers walk along x only, with their waist at the spawn point's height.
struct CharacterMovePath {
    Vec2 SpawnPoint{};
    Vec2 WaitPoint{};
    Vec2 ExitPoint{};
    /// Units a second: the restaurant's team speed.
    float Speed = 4;
};

/// A customer on screen: the figure, its walk and moods, and its order bubble. It serves one visit after another.
class CharacterView : public Component {
public:
    static CharacterView& Create(Object& parent, CharacterType type, const std::string& skinKey);
    explicit CharacterView(CharacterType type) : type(type) {}

    CharacterType Type() const { return type; }
    OrderPopup& Bubble() const { return orderPopUpPanel; }
    /// What the head, its hair and its hat cover in the world, if the customer is on show.
    std::optional<Rect> HeadRect() const;

    /// Also puts the customer at the spawn point.
    void SetPath(const CharacterMovePath& path);
    void MoveFromSpawnPoint();
    /// Each shows a feeling, and then the customer walks out.
    void AnimateCompletedOrder(bool waitForCombo);
    void AnimateFailedOrder();
    void PauseCharacter(bool isPaused);
    /// Makes it ready for the next visit.
    void SetDefaults();
    /// Drops whatever the visit was doing.
    void OnStore();

    /// The share of patience left shows in the bubble and in the customer's face.
    void UpdateTimer(float share);
    void OnBoosterApplied(BoostType boost);
    void OnBoosterEffectFinished(BoostType boost);

    /// Where earnings start their flight, in the world.
    Vec2 GetGoalAnimationStartPosition() const;
    Vec2 GetTipAnimationStartPosition() const;

    Signal<> OnReachWaitPoint;
    Signal<> OnReachedExitPoint;
    Signal<> OnViewBecomeVisible;

private:
    void Wire(Object& root, const std::string& skinKey);
    void Awake() override { SetDefaults(); }
    void MoveCharacter(float targetX, std::function<void()> onArrival);
    void ArriveAtWaitPoint();
    /// Keeps the customer's place among the others.
    void SetLayer(int layer);
    void Leave(std::string_view feeling, float delayPopup, float delayToGo);
    Routine MoveCharacterAfterDelay(float delayPopup, float delayToGo);
    Routine PlayFunnyAnimation();

    CharacterType type;
    CharacterMovePath waiterPath;
    Ref<Object> figure;
    Ref<Animator> skeletonAnimation;
    Ref<Animator> moveByYAnimation;
    Ref<OrderPopup> orderPopUpPanel;
    Ref<ParticleEmitter> serveAllParticles;
    Ref<ParticleEmitter> timerFillParticles;
    Tween motion;
    Routine characterAnimation;
    bool movementPaused = false;
    bool isWaiting = false;
    bool isImpatient = false;
};

}  // namespace vantorel
