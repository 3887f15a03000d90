/*
 * Moves the chef about the lobby, keeps his two figures, front and back, in step, and runs the
 * sweeping and dusting of a task. Two routines drive him: `move` is a stroll begun by a tap,
 * `errand` is a walk or work for a story or task, and taps are ignored while an errand runs. A new
 * errand first goes through Interrupt, which stops both. The walks share WalkTo, and SetState
 * keeps animators, dust and step sound matched to his state.
 */
#include "lobby/characters/tobrin.h"

#include <algorithm>
#include <utility>

#include "core/events/prolog_events.h"
#include "core/model/lesson_flags.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "lobby/camera/last_save_state_manager.h"
#include "lobby/characters/black_panel.h"
#include "lobby/characters/lobby_figure.h"
#include "lobby/rooms/room_contracts.h"
#include "lobby/rooms/room_depth.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel {
namespace {

constexpr Rect kTouchArea{{-0.7f, -0.1f}, {0.7f, 2.8f}};
constexpr Vec2 kBroomHead{0.7f, 0.3f};
// He counts as arrived this near, so he may stop up to 0.05 short of the target.
constexpr float kArrivalDistance = 0.05f;

constexpr float kGreetingSeconds = 2;
constexpr float kWorkBeforeClosing = 3;
constexpr float kDustAfterClosing = 2;
constexpr float kWorkAfterDust = 5;
constexpr float kBlackSeconds = 2;
constexpr float kFirstVariationDelay = 10;
constexpr float kVariationSeconds = 30;
constexpr int kVariationCount = 3;

constexpr char kAnimationState[] = "AnimationState";

/// The head chef greets the player once a run, at the first lobby with a saved game.
struct GreetingOfTheRun {
    bool due = true;
};

}  // namespace

Tobrin& Tobrin::Create(Object& parent, IRoomHost& lobby) {
    const auto wire = [&](Object& root) {
        auto& tobrin = root.Add<Tobrin>();
        tobrin.lobby = &lobby;
        tobrin.blackPanel = BlackPanel::Create(parent);
        tobrin.Wire(root);
    };
    return Build(parent, "Tobrin", wire).Require<Tobrin>();
}

void Tobrin::Wire(Object& root) {
    root.Add<Collider>(kTouchArea);
    root.Add<SortByFeet>();
    dust = root.AddChild("DustCloud", kBroomHead).Add<ParticleEmitter>("ChefDusting");
    poses = root.AddChild("Poses");
    frontAnim = AddLobbyFigure(poses, "tobrin");
    backAnim = AddLobbyFigure(poses, "tobrin_back");
    ChangeTobrinView(View::Front);
}

void Tobrin::Start() {
    // The saved game is tested first, so a start without one leaves the greeting due for a later
    // start.
    if (!LastSaveStateManager::HasSaved() || !std::exchange(Global<GreetingOfTheRun>().due, false)) return;
    if (LessonFlags::IsLobbyLessonDone()) Log("Tobrin say hi was opened");
    PlayAndStopWaveAnim(true);
    After(this, kGreetingSeconds, [this] { PlayAndStopWaveAnim(false); });
}

void Tobrin::OnEnable() {
    if (LastSaveStateManager::HasSaved() && RoomProgressDataHelper::IsTaskCompleted("R1", 1)) PlayRandomAnimation();
}

void Tobrin::OnDisable() {
    Interrupt();
}

void Tobrin::SetPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint) {
    allWayPoints = std::move(wayPoints);
    currentWaypointIndex = 0;
    sweepAndDustPosition = sweepAndDustPoint;
}

// A tap during an errand does nothing, not even the voice. A tap during a stroll stops him but
// keeps currentWaypointIndex, so the next tap heads for the same way point again. Without way
// points he applauds.
void Tobrin::SwitchAnimation() {
    if (errand.IsRunning()) return;
    SoundManager::PlaySFXSound("VoiceTobrin");
    if (move.IsRunning()) return Interrupt();
    if (allWayPoints.empty()) return PlayAndStopApplauseAnimation();
    move = Move();
}

void Tobrin::EndStroll() {
    if (move.IsRunning()) Interrupt();
}

void Tobrin::ReplaceToNewPosition(Vec2 position) {
    // A stroll left running would walk him on from the new position to its way point.
    EndStroll();
    GetObject().SetWorldPosition(position);
}

void Tobrin::MoveAndStopForStory(Vec2 position, std::function<void()> onArrival, float unitsPerSecond) {
    Interrupt();
    errand = MoveToPosition(position, std::move(onArrival), unitsPerSecond);
}

void Tobrin::MoveToPoint(State work) {
    Interrupt();
    errand = Work(work, true);
}

void Tobrin::MoveToPointImmediately(State work) {
    Interrupt();
    errand = Work(work, false);
}

void Tobrin::Interrupt() {
    move.Stop();
    errand.Stop();
    // A stopped routine doesn't reach its own last step, so Idle is set here; that also ends the
    // dust and the step sound.
    SetState(State::Idle);
}

void Tobrin::SetState(State state) {
    currentState = state;
    // Both figures get the state, the hidden one too, so a later change of view shows the same
    // action.
    frontAnim->SetInteger("State", static_cast<int>(state));
    backAnim->SetInteger("State", static_cast<int>(state));
    if (state == State::Dusting) {
        dust->Play();
    } else {
        dust->Stop();
    }
    SoundManager::StopSFXCustomSound(this);
    if (state == State::Walk) SoundManager::PlaySFXCustomSound(this, AllAudioType::TobrinWalking, true);
}

// The side and view are chosen once, from the direction at the start: to the left is mirrored,
// upwards shows his back. If he is already there, he keeps his pose.
Routine Tobrin::WalkTo(Vec2 target, float unitsPerSecond) {
    SetState(State::Walk);
    Vec2 way = target - GetObject().WorldPosition();
    if (glm::length(way) > kArrivalDistance) {
        SetMirrored(way.x < 0);
        ChangeTobrinView(way.y > 0 ? View::Back : View::Front);
    }
    while (glm::length(way) > kArrivalDistance) {
        // The share is the part of the remaining way covered in this frame. At 0.8 units a second,
        // a frame of 0.1 seconds allows 0.08; with 2 units left that is 0.04 of the way, with 0.06
        // left it would be 1.33, and the limit of 1 puts him on the target instead of past it.
        const float share = std::min(1.f, unitsPerSecond * Time::Delta() / glm::length(way));
        GetObject().SetWorldPosition(GetObject().WorldPosition() + way * share);
        co_await NextFrame();
        way = target - GetObject().WorldPosition();
    }
    SetState(State::Idle);
}

Routine Tobrin::Move() {
    co_await WalkTo(allWayPoints[currentWaypointIndex], kSpeed);
    // The view is set before the index wraps. With three way points, arrival at the last one
    // passes 3, not 0.
    EnableTobrinView(currentWaypointIndex + 1);
    currentWaypointIndex = (currentWaypointIndex + 1) % allWayPoints.size();
}

/// How he stands while that way point is the next. After the first three he stays as he arrived.
void Tobrin::EnableTobrinView(size_t wayPointIndex) {
    if (wayPointIndex > 3) return;
    // So 1 gives a mirrored front, 2 a mirrored back and 3 an unmirrored front.
    SetMirrored(wayPointIndex != 3);
    ChangeTobrinView(wayPointIndex == 2 ? View::Back : View::Front);
}

Routine Tobrin::MoveToPosition(Vec2 position, std::function<void()> onArrival, float unitsPerSecond) {
    // Even if he already stands there, `onArrival` doesn't run inside the call that sent him.
    co_await NextFrame();
    co_await WalkTo(position, unitsPerSecond);
    if (onArrival) onArrival();
}

// Counted from the start of the work, the screen begins to close at 3 seconds, the dust ends at 5
// and he is idle at 10.
Routine Tobrin::Work(State work, bool walksThere) {
    frontAnim->SetInteger(kAnimationState, 0);
    if (walksThere) co_await WalkTo(sweepAndDustPosition, kSpeed);
    // The dust hangs on the root, 0.7 to his right, and doesn't turn with the poses, so he has to
    // stand unmirrored for it to meet the broom.
    SetMirrored(false);
    ChangeTobrinView(View::Front);
    SetState(work == State::Dusting ? State::Dusting : State::Sweep);
    SoundManager::PlaySFXSound(AllAudioType::DustingSound);
    co_await Seconds(kWorkBeforeClosing);
    ScaleInBlackPanel();
    co_await Seconds(kDustAfterClosing);
    dust->Stop();
    co_await Seconds(kWorkAfterDust);
    SetState(State::Idle);
}

void Tobrin::ScaleInBlackPanel(std::function<void()> onClosed) {
    // This task is kept in neither `move` nor `errand`, so Interrupt doesn't reach it.
    RunBlackPanel(std::move(onClosed));
}

Task<> Tobrin::RunBlackPanel(std::function<void()> onClosed) {
    co_await blackPanel->Close();
    if (onClosed) onClosed();
    co_await Seconds(kBlackSeconds);
    co_await blackPanel->Open();
    GetEvent<PrologNextStepGameEvent>().InvokeForGlobal();
}

Routine Tobrin::PlayRandomAnimation() {
    frontAnim->SetInteger(kAnimationState, 0);
    co_await Seconds(kFirstVariationDelay);
    // Turning him to the front during a walk or work would break the view chosen there.
    if (currentState == State::Idle) ChangeTobrinView(View::Front);
    while (true) {
        frontAnim->SetInteger(kAnimationState, 0);
        // A new round waits here in the plain pose until the top menu shows; then come 30 seconds
        // without a variation and 30 with one.
        co_await Until([this] { return lobby->IsTopMenuActive(); });
        co_await Seconds(kVariationSeconds);
        frontAnim->SetInteger(kAnimationState, Global<Random>().Range(1, kVariationCount + 1));
        co_await Seconds(kVariationSeconds);
    }
}

void Tobrin::ChangeTobrinView(View view) {
    currentView = view;
    frontAnim->GetObject().SetActive(view == View::Front);
    backAnim->GetObject().SetActive(view == View::Back);
}

void Tobrin::Face(Vec2 position) {
    ChangeTobrinView(View::Front);
    SetMirrored(position.x < GetObject().WorldPosition().x);
}

void Tobrin::SetMirrored(bool mirrored) {
    poses->SetScale({mirrored ? -1 : 1, 1});
}

// This and the other gestures go to the front figure alone and don't change the view, so
// ChangeTobrinView or Face has to show the front first.
void Tobrin::PlayAndStopWaveAnim(bool play) {
    frontAnim->SetBool("Wave", play);
}

void Tobrin::PlayAndStopWorriedAnim(bool play) {
    frontAnim->SetBool("Worried", play);
}

void Tobrin::PlayAndStopSawAnim(bool play) {
    frontAnim->SetBool("Saw", play);
}

void Tobrin::PlayGesture(std::string_view clip) {
    frontAnim->Play(clip);
}

}  // namespace vantorel
