/*
 * Shows one customer from the way in to the way out. After SetPath, MoveFromSpawnPoint walks the
 * figure to its place, where the bubble opens and OnReachWaitPoint is published; UpdateTimer then
 * switches the mood until a completed or failed order calls Leave, which ends with
 * OnReachedExitPoint. The tween in `motion` moves the root, while `characterAnimation` holds the
 * one timed routine, so starting a new one first stops the old. OnStore clears all this for the
 * next use.
 */
#include "level/characters/character_view.h"

#include "core/catalog/boost_type.h"
#include "core/layers.h"
#include "core/model/app_model.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/rig.h"
#include "engine/base/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility_notifier.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/characters/order_popup.h"
#include "level/characters/skin_data.h"

namespace vantorel {
namespace {

// From the waist, which the counter's edge crosses.
constexpr Vec2 kFeet{0, -1.68f};
/// Four customers, each with a bubble on their right, share the width that every screen shows: the figures are drawn
/// a little under their art's size, and the bubble's tail touches the shoulder.
constexpr float kFigureScale = 0.94f;
constexpr Vec2 kBubbleTail{0.9f, 1.84f};
constexpr Vec2 kCoinsFrom{0, 0.3f};
constexpr Vec2 kLikesFrom{0.9f, 2.4f};
/// On the chest, below the face and left of the bubble, which may still show the ticks.
constexpr Vec2 kTipsFrom{0, 0.5f};
constexpr Vec2 kHeart{0, 1.2f};

// A share of the waiting time: at 0.4 the customer is still calm, just below it impatient.
constexpr float kImpatientBelow = 0.4f;
// How long a served customer's bubble stays, and how long the customer does after it.
constexpr float kHappyBubbleSeconds = 1;
constexpr float kComboBubbleSeconds = 1.2f;
constexpr float kLingerSeconds = 0.8f;
// A failed order runs through the same routine as a served one, so its two waits are made tiny
// instead of being left out.
constexpr float kAtOnce = 0.01f;
constexpr float kVariationDelay = 5;
constexpr float kVariationLength = 10;

/// Shared by all customers, so that no two overlap in the same order and those who leave pass behind the others. One
/// on its way in passes in front of them all, and of their bubbles (`layer::kArrivingCustomers`).
struct SortingCounters {
    // The counters run apart from zero: those who come get 16, 32, 48, those who leave get -16,
    // -32, -48. Anyone leaving is therefore behind everyone waiting in the same layer.
    static constexpr int kStep = 16;
    int toCome = 0;
    int toReturn = 0;
};

ParticleEmitter& AddEffect(Object& root, const char* name) {
    Object& object = root.AddChild(name, kHeart);
    object.SetSorting(layer::kOrderBubbles, -1);
    return object.Add<ParticleEmitter>(name);
}

}  // namespace

CharacterView& CharacterView::Create(Object& parent, CharacterType type, const std::string& skinKey) {
    const auto wire = [&](Object& root) { root.Add<CharacterView>(type).Wire(root, skinKey); };
    return Build(parent, EnumName(type), wire).Require<CharacterView>();
}

// The rig and the walking animator sit on the "Bobbing" child, while the bubble and the effects
// hang on the root. The figure can so be scaled and bob without shaking the bubble, and all of
// them follow when the root is moved.
void CharacterView::Wire(Object& root, const std::string& skinKey) {
    Object& bobbing = root.AddChild("Bobbing", kFeet);
    figure = bobbing;
    bobbing.SetScale(kFigureScale);
    skeletonAnimation = AddRig(bobbing, RigName(type), skinKey).GetAnimator();
    moveByYAnimation = bobbing.Add<Animator>("customer_walk");
    bobbing.Add<VisibilityNotifier>().becameVisible.Subscribe(this, [this] { OnViewBecomeVisible.Publish(); });
    orderPopUpPanel = OrderPopup::Create(root, kBubbleTail);
    serveAllParticles = AddEffect(root, "CustomerServedAll");
    timerFillParticles = AddEffect(root, "CustomerRefilled");
}

// Each call takes a new, higher place in the drawing order, so a reused view never shares the
// place of one still in use.
void CharacterView::SetDefaults() {
    skeletonAnimation->Continue("Idle");
    GetObject().SetSorting(layer::kCustomers, Global<SortingCounters>().toCome += SortingCounters::kStep);
    movementPaused = false;
}

// The tween and the routine are stopped first, or one of them could still move the customer or
// hide the bubble after it is put away. The timer is set back to full for the next order.
void CharacterView::OnStore() {
    motion.Kill();
    characterAnimation.Stop();
    isWaiting = false;
    Bubble().GetObject().SetActive(false);
    Bubble().SetTimerProgress(1);
    moveByYAnimation->Stop();
    timerFillParticles->Stop();
    SetDefaults();
}

void CharacterView::SetPath(const CharacterMovePath& path) {
    waiterPath = path;
    GetObject().SetWorldPosition(path.SpawnPoint);
}

// The customer walks in the arriving layer, and ArriveAtWaitPoint puts it back among the others.
void CharacterView::MoveFromSpawnPoint() {
    skeletonAnimation->Continue("Idle");
    SetLayer(layer::kArrivingCustomers);
    MoveCharacter(waiterPath.WaitPoint.x, [this] { ArriveAtWaitPoint(); });
}

// Moves along x only and keeps the height. The duration follows from the distance: 6 units at a
// speed of 3 take 2 seconds. The speed must not be zero. Any earlier walk is killed, so its
// arrival cannot fire as well.
void CharacterView::MoveCharacter(float targetX, std::function<void()> onArrival) {
    const Vec2 from = GetObject().WorldPosition();
    motion.Kill();
    motion =
        TweenWorldPosition(GetObject(), {targetX, from.y}, std::abs(targetX - from.x) / waiterPath.Speed, Ease::Linear);
    motion.OnComplete([this, onArrival] {
        moveByYAnimation->Play("Stand");
        onArrival();
    });
    moveByYAnimation->Play(targetX > from.x ? "MoveInY" : "MoveInYLeftwards");
    // A new tween knows nothing of a pause set earlier, so the kept state is applied to it here.
    PauseCharacter(movementPaused);
}

// Changes the layer alone; the order given by SetDefaults stays.
void CharacterView::SetLayer(int layer) {
    GetObject().SetSorting(layer, GetObject().EffectiveSorting().order);
}

// The state is remembered even when nobody is walking, for the next MoveCharacter. The bobbing
// freezes only during a walk; a standing customer keeps its normal speed.
void CharacterView::PauseCharacter(bool isPaused) {
    movementPaused = isPaused;
    motion.SetPaused(isPaused);
    moveByYAnimation->SetSpeed(isPaused && motion.IsActive() ? 0 : 1);
}

// The mood is reset before listeners hear of the arrival, so that the first UpdateTimer compares
// with a calm customer.
void CharacterView::ArriveAtWaitPoint() {
    SetLayer(layer::kCustomers);
    isWaiting = true;
    isImpatient = false;
    Bubble().Show();
    SoundManager::PlaySFXSound(AllAudioType::ShowOrder);
    characterAnimation.Stop();
    characterAnimation = PlayFunnyAnimation();
    OnReachWaitPoint.Publish();
}

// One variation per visit: it starts 5 seconds after the arrival and gives way to "Idle" 10
// seconds later. A change of mood or Leave stops the routine, so that its last line cannot
// overwrite their animation.
Routine CharacterView::PlayFunnyAnimation() {
    co_await Seconds(kVariationDelay);
    skeletonAnimation->Play(Global<Random>().Chance(0.5f) ? "Animation_1" : "Animation_2");
    co_await Seconds(kVariationLength);
    skeletonAnimation->Play("Idle");
}

void CharacterView::UpdateTimer(float share) {
    Bubble().SetTimerProgress(share);
    // Acts only when the mood changes. A fall from 0.41 to 0.39 starts "Impatient", further falls
    // return here, and a refill to 1 brings "Idle" back. Without this the animation would restart
    // on every update.
    if (!isWaiting || isImpatient == (share < kImpatientBelow)) return;
    isImpatient = !isImpatient;
    characterAnimation.Stop();
    skeletonAnimation->Play(isImpatient ? "Impatient" : "Idle");
}

// The walk out begins 1.8 seconds after serving, or 2 seconds when the bubble waits for a combo.
void CharacterView::AnimateCompletedOrder(bool waitForCombo) {
    SoundManager::PlaySFXSound(AllAudioType::ServeDone);
    Leave("Happy", waitForCombo ? kComboBubbleSeconds : kHappyBubbleSeconds, kLingerSeconds);
}

void CharacterView::AnimateFailedOrder() {
    SoundManager::PlaySFXSound(AllAudioType::ServeFailed);
    Leave("Sad", kAtOnce, kAtOnce);
}

// Clearing isWaiting comes first: from then on UpdateTimer still moves the bubble's timer but can
// no longer replace the feeling.
void CharacterView::Leave(std::string_view feeling, float delayPopup, float delayToGo) {
    isWaiting = false;
    skeletonAnimation->Play(feeling);
    GetObject().SetSorting(layer::kCustomers, Global<SortingCounters>().toReturn -= SortingCounters::kStep);
    characterAnimation.Stop();
    characterAnimation = MoveCharacterAfterDelay(delayPopup, delayToGo);
}

Routine CharacterView::MoveCharacterAfterDelay(float delayPopup, float delayToGo) {
    co_await Seconds(delayPopup);
    Bubble().Hide();
    co_await Seconds(delayToGo);
    // Stops the refill effect for a customer who leaves before OnBoosterEffectFinished is called.
    timerFillParticles->Stop();
    MoveCharacter(waiterPath.ExitPoint.x, [this] { OnReachedExitPoint.Publish(); });
}

void CharacterView::OnBoosterApplied(BoostType boost) {
    if (boost == BoostType::ServeAll) serveAllParticles->Play();
    if (boost == BoostType::RefillTime) timerFillParticles->Play();
}

void CharacterView::OnBoosterEffectFinished(BoostType boost) {
    if (boost == BoostType::RefillTime) timerFillParticles->Stop();
}

// Needs a loaded level, since `value()` throws without one. Dishes start from the item last
// delivered in the bubble, likes from above the shoulder, and other goals from the body.
Vec2 CharacterView::GetGoalAnimationStartPosition() const {
    const MainLevelGoalType goal = Global<AppModel>().LevelData.value().MainGoalType;
    if (goal == MainLevelGoalType::Dishes) return Bubble().LastDeliveredItemPosition();
    return GetObject().ToWorld(goal == MainLevelGoalType::Likes ? kLikesFrom : kCoinsFrom);
}

// Joins the world bounds of the sprites that hang anywhere below a bone named "head". Empty while
// the figure is hidden or when no sprite has such a parent.
std::optional<Rect> CharacterView::HeadRect() const {
    if (!figure->IsActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> covered;
    for (const SpriteRenderer* piece : FindAll<SpriteRenderer>(figure.Get())) {
        // Climbs from the sprite towards the figure, which is itself not tested. The break at the
        // first match counts each sprite once.
        for (const Object* bone = &piece->GetObject(); bone != figure.Get(); bone = bone->Parent()) {
            if (bone->Name() != "head") continue;
            const Rect bounds = piece->WorldBounds();
            covered = covered ? Rect{glm::min(covered->min, bounds.min), glm::max(covered->max, bounds.max)} : bounds;
            break;
        }
    }
    return covered;
}

Vec2 CharacterView::GetTipAnimationStartPosition() const {
    return GetObject().ToWorld(kTipsFrom);
}

}  // namespace vantorel
