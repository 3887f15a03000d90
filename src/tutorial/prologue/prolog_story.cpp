/*
 * Runs the prologue step by step. DoStep saves a step and starts RunStep, which either says the
 * step's line or closes the panel and lets Act set something going. The story moves on through
 * NextStep, called by the panel's button, by the event that OnNextStepEvent filters, or by a
 * callback at the end of an action. Resume enters the same path after loading and after a level,
 * with the step that ResumeStep makes of the stored one. DoStep puts the tap blocker up each time,
 * and the steps that leave the player to act take it down.
 */
#include "tutorial/prologue/prolog_story.h"

#include "core/events/prolog_events.h"
#include "core/model/lesson_flags.h"
#include "core/model/progress.h"
#include "core/save/prolog_data_utils.h"
#include "core/save/tutorial_type.h"
#include "core/scenes/scene_management.h"
#include "core/ui/elements.h"
#include "core/wallet/lives.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"
#include "level/preparation/restaurant_preparing.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/characters/story_panel.h"
#include "lobby/characters/tobrin.h"
#include "lobby/lobby_controller.h"
#include "lobby/reference_holder.h"
#include "tutorial/prologue/blocked_entrance.h"

namespace vantorel {
namespace {

using namespace PrologConsts;
using enum PrologStep;

/// A save whose first restaurant is beyond this level needs no prologue.
constexpr int kLastPrologueLevel = 2;
constexpr float kStepDelay = 0.5f;
constexpr float kCameraMoveSeconds = 3;
constexpr float kCameraSizeSeconds = 1;
/// From the first sight of the house to the chef's hello.
constexpr float kOpeningSeconds = 1.5f;
/// From the chef's last line at the fallen tree to the screen closing over it.
constexpr float kBeforeBlackPanel = 4;
constexpr float kWalkInSpeed = 2;

PrologStep StoredStep() {
    return static_cast<PrologStep>(PrologDataUtils::GetPrologStep());
}

bool NeedsNoPrologue() {
    // Besides a finished prologue, a first restaurant whose next level is 3 or more ends the
    // story, and so does a stored number outside the enum.
    return PrologDataUtils::IsPrologComplete() || Progress::FirstRestaurantNextLevel() > kLastPrologueLevel ||
           StoredStep() < Hello || StoredStep() > End;
}

/// The view in which a step is told.
RoomCameraPosition ViewOf(PrologStep step) {
    // The comparisons rely on the order of the enum: Dream comes after Introduction and so has the
    // tree view, and BehindBlackPanel to WalkIn share the second position.
    if (step <= Introduction) return CameraFirstPosition;
    if (step <= CutTree) return CameraTreePosition;
    return step == End ? CameraLastPosition : CameraSecondPosition;
}

Vec2 ChefPlaceOf(PrologStep step) {
    if (step <= CutTree) return TobrinStartPosition;
    return step == End ? TobrinOnEndPosition : TobrinOnStairsPosition;
}

}  // namespace

void PrologStory::AddTo(Object& parent, ReferenceHolder& lobby) {
    if (!PrologDataUtils::IsPrologComplete()) parent.AddChild("Prologue").Add<PrologStory>(lobby);
}

PrologStory::PrologStory(ReferenceHolder& lobby) : lobby(lobby) {}

void PrologStory::Start() {
    // The lobby is still loading, and shows its menu itself if it finds the prologue complete.
    if (NeedsNoPrologue()) return DoOnPrologComplete();
    blocker = ui::MakeCanvas(GetObject(), "Blocker", layer::kUI);
    blocker->Add<Collider>();
    panel = StoryPanel::Create(GetObject());
    panel->pressed.Subscribe(this, &PrologStory::NextStep);
    // After CutTree the way is open and `entrance` stays empty. Saw and ClearEntrance, which use
    // it, are reached only from the CutTree step.
    if (StoredStep() <= CutTree) entrance = lobby->World().AddChild("BlockedEntrance").Add<BlockedEntrance>();
    GetEvent<PrologNextStepGameEvent>().Subscribe(this, &PrologStory::OnNextStepEvent);
    Begin();
}

Routine PrologStory::Begin() {
    co_await Until([this] { return lobby->IsLoaded(); });
    Resume();
}

void PrologStory::LobbyRestored() {
    if (IsActiveAndEnabled()) Resume();
}

void PrologStory::Resume() {
    // Has to come first, because it sets `step`, which the chef's place and the view below are
    // taken from.
    DoStep(ResumeStep(StoredStep()));
    PlaceChef();
    lobby->LobbyCameraHandler()->SetView(step == Hello ? CameraOpeningPosition : ViewOf(step));
}

// The name page, the black panel and the first task each say so when they are done.
void PrologStory::OnNextStepEvent() {
    // In any other step the event is passed over, or it would skip a line that the chef is still
    // saying.
    if (step == AskName || step == BehindBlackPanel || step == FirstTask) NextStep();
}

void PrologStory::NextStep() {
    // RunStep waits at least half a second before it touches the panel, and a second tap in that
    // time would skip a step.
    panel->SetButton(StoryButton::None);
    DoStep(static_cast<PrologStep>(static_cast<int>(step) + 1));
}

void PrologStory::DoStep(PrologStep next) {
    step = next;
    PrologDataUtils::SetPrologStep(static_cast<int>(step));
    blocker->SetActive(true);
    lobby->CanControlCamera(false);
    // Resume can arrive while RunStep is still waiting. Without the stop, both runs would go on to
    // speak or act.
    running.Stop();
    running = RunStep();
}

Routine PrologStory::RunStep() {
    co_await Until([] { return !Global<SceneManagement>().IsScreenCovered(); });
    co_await Seconds(kStepDelay);
    // From a lost level the player may have gone straight on to the shop.
    co_await Until([this] { return &Scenes().Active() == &GetObject().GetScene(); });
    // At End the chef has just walked to his place. After a restart, Resume has put him there.
    if (step != End) PlaceChef();
    if (step == Hello || step == Dream) {
        lobby->LobbyCameraHandler()->Glide(ViewOf(step), kCameraMoveSeconds, kCameraMoveSeconds);
    }
    // With the step delay, the hello comes two seconds after the screen is uncovered, while the
    // camera is still gliding in from the opening view.
    if (step == Hello) co_await Seconds(kOpeningSeconds);
    if (const std::string_view line = LineOf(step); !line.empty()) co_return Say(line);
    const Task<> hiding = panel->Close();
    co_await hiding;
    Act();
}

void PrologStory::PlaceChef() {
    Tobrin& chef = lobby->Chef();
    chef.ReplaceToNewPosition(ChefPlaceOf(step));
    chef.ChangeTobrinView(Tobrin::View::Front);
    // Both animations are set in every step, on or off, so that one begun in an earlier step
    // stops.
    chef.PlayAndStopWaveAnim(step == Hello || step == Dream);
    chef.PlayAndStopWorriedAnim(step == FallenTree);
}

void PrologStory::Say(std::string_view key) {
    TypingPace pace;
    if (panel->IsOpen()) pace.firstTimeGap = 0;
    panel->Say(Speaker::Tobrin, key, pace);
    panel->SetButton(StoryButton::Next);
    if (step == AmazingStart) lobby->Chef()->PlayAndStopApplauseAnimation();
}

void PrologStory::Act() {
    switch (step) {
        case AskName:
            return LobbyController::instance()->EnableSpecificPage(lobby_pages::kFillYourName);
        case CutTree:
            return GoToTree();
        case FirstLevel:
            return LoadFirstRestaurantLevelOnTutorial();
        case FirstTask:
            return HandOver();
        case WalkIn:
            return WalkInside();
        case End:
            GetEvent<LobbyFullyPreparedEvent>().Subscribe(this, &PrologStory::DoOnPrologComplete);
            return HandOver();
        // BehindBlackPanel comes here: it has no line and nothing to start, and waits for
        // OnNextStepEvent.
        default:
            return;
    }
}

void PrologStory::GoToTree() {
    // The screen closes on time however long the chef takes, so every later step keeps its time.
    After(this, kBeforeBlackPanel, [this] {
        // The callback runs later, when the story may be gone, so it holds a Ref and checks it
        // instead of using `this`.
        lobby->Chef()->ScaleInBlackPanel([story = Ref(this)] {
            if (story) story->ClearEntrance();
        });
    });
    lobby->LobbyCameraHandler()->Glide(CameraSawWorkPosition, kCameraMoveSeconds, kCameraMoveSeconds);
    // The cut starts as the panel goes, with the chef already at the saw, so the tree is down well before the screen
    // closes.
    lobby->Chef()->ReplaceToNewPosition(TobrinTimbersawPosition);
    // The cutting takes three times 0.9 seconds, 2.7 in all, against the 4 seconds until the black
    // panel starts to close.
    Saw();
}

Routine PrologStory::Saw() {
    Tobrin& chef = lobby->Chef();
    chef.ChangeTobrinView(Tobrin::View::Front);
    chef.PlayAndStopSawAnim(true);
    const Routine cutting = entrance->CutTree();
    co_await cutting;
    chef.PlayAndStopSawAnim(false);
    chef.PlayAndStopApplauseAnimation();
}

void PrologStory::ClearEntrance() {
    // Door and wall are recorded before NextStep saves BehindBlackPanel, since from that step on
    // Start no longer puts up the entrance. A story left before this point plays CutTree again.
    PrologDataUtils::SetEntranceDoorOpen();
    PrologDataUtils::SetEntranceWallDisabled();
    entrance->GetObject().Destroy();
    lobby->LobbyCameraHandler()->SetView(CameraSecondPosition);
    NextStep();
}

void PrologStory::LoadFirstRestaurantLevelOnTutorial() {
    blocker->SetActive(false);
    // A player who comes back without a win is led from Interior to this step again, so the lesson
    // is made due and the hearts are filled on each try.
    LessonFlags::SetShown(TutorialType::FirstLevel, false);
    Global<Lives>().RefillDefaultHearts();
    RestaurantPreparing().PlayRestaurant();
}

void PrologStory::WalkInside() {
    lobby->LobbyCameraHandler()->Glide(CameraLastPosition, kCameraMoveSeconds, kCameraSizeSeconds, kCameraMoveSeconds);
    const auto arrived = [story = Ref(this)] {
        if (!story) return;
        story->lobby->Chef()->ChangeTobrinView(Tobrin::View::Front);
        story->NextStep();
    };
    lobby->Chef()->MoveAndStopForStory(TobrinOnEndPosition, arrived, kWalkInSpeed);
}

void PrologStory::HandOver() {
    blocker->SetActive(false);
    lobby->HideTopMenu(false);
}

void PrologStory::DoOnPrologComplete() {
    // Saved before the event goes out, so that a listener that asks already finds the prologue
    // complete.
    PrologDataUtils::SetPrologComplete();
    GetEvent<PrologCompleteGameEvent>().InvokeForGlobal();
    // The entrance hangs in the lobby's world and not under this object, so it would outlive the
    // story. It is still there if the story ends before the tree is cleared.
    if (entrance) entrance->GetObject().Destroy();
    GetObject().SetActive(false);
    GetObject().Destroy();
}

}  // namespace vantorel
