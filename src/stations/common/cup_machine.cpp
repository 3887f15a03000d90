/*
 * Runs a machine that fills its cup spots in one go and shows its progress. Taps, the start of
 * play, a taken cup and the per-frame retry all pass through `TryStartCooking`, which alone starts
 * the timer. When a run ends, `ShareOut` fills the spots or keeps the batch, and `ShowState`
 * brings the look up to date.
 */
#include "stations/common/cup_machine.h"

#include <algorithm>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

constexpr Shake kMachineShake{1, 0.12f};

}  // namespace

void CupMachine::Awake() {
    MealCreator::Awake();
    ShowState();
    if (traits.firstRun == CupMachineTraits::FirstRun::ByItself) {
        After(this, kSelfStartDelay, [this] { TryStartCooking(); });
    }
}

void CupMachine::OnGamePlayStarted() {
    if (traits.firstRun == CupMachineTraits::FirstRun::WithPlay) TryStartCooking();
}

void CupMachine::SingleClick() {
    kMachineShake.Play(Picture());
    if (!CanProduce()) PlayRefusal();
    // Called even after a refusal, as it checks `CanProduce` again and then starts nothing.
    TryStartCooking();
}

bool CupMachine::CanProduce() const {
    return !IsTimerActive() && !hasWaitingBatch && (traits.keepsBatch || HasFreeSpot());
}

void CupMachine::TryStartCooking() {
    // Worked out afresh on each attempt: while it stays true `Update` tries again every frame, and
    // the run begins once the level lets customers in.
    heldBack = traits.waitsForCustomers && Level().CharacterCreationPaused();
    if (heldBack || !CanProduce()) return;
    StartCookTimer();
    ShowState();
}

void CupMachine::Update() {
    if (heldBack) TryStartCooking();
    if (look.gauge && IsTimerActive()) look.gauge->SetScale({1, TimerProgress()});
    if (look.pour && IsTimerActive()) ShowPour();
}

float CupMachine::CookSeconds() {
    const float seconds = traits.station ? traits.station->CookTime() : 0;
    return seconds > 0 ? seconds : traits.fixedSeconds;
}

void CupMachine::OnCooked() {
    ShareOut();
    if (traits.chewsWhenDone) SoundManager::PlaySFXSound(AllAudioType::ChewSound);
}

void CupMachine::OnCupTaken() {
    // The kept batch goes out first, because `CanProduce` is false while one is waiting and the
    // restart below would do nothing.
    if (hasWaitingBatch) ShareOut();
    if (traits.restartsWhenCupTaken) TryStartCooking();
}

void CupMachine::ShareOut() {
    // This must be decided before `CreateCups` takes the free spots; asked afterwards, a batch
    // just served could pass for one still waiting.
    hasWaitingBatch = traits.keepsBatch && !HasFreeSpot();
    CreateCups();
    ShowState();
}

void CupMachine::ShowState() {
    const bool running = IsTimerActive();
    const bool idle = !running && !hasWaitingBatch;
    if (look.whileRunning) look.whileRunning->SetActive(running);
    if (look.whileIdle) look.whileIdle->SetActive(idle);
    if (look.gauge) look.gauge->SetScale({1, 0});
    if (look.pour) ShowPour();
    if (!look.steam) return;
    if (idle) {
        look.steam->Stop();
    } else {
        look.steam->Play();
    }
}

void CupMachine::ShowPour() {
    const CupMachinePour& pour = *look.pour;
    const int frames = static_cast<int>(pour.frames.size());
    // The step counts the frames shown so far; the one that reaches the last ends the pour.
    const int step = std::min(static_cast<int>(TimerProgress() * static_cast<float>(frames)), frames - 1);
    // With 5 frames, progress 0.5 gives step 2 and pours; from about 0.8 the step is 4, the last,
    // and the handle shuts. A single frame never pours.
    const bool pouring = IsTimerActive() && step < frames - 1;
    pour.handleOpen->SetActive(pouring);
    pour.handleShut->SetActive(!pouring);
    pour.stream->SetActive(pouring);
    if (pouring) pour.stream->Require<SpriteRenderer>().SetSprite(pour.frames[static_cast<std::size_t>(step)]);
}

}  // namespace vantorel
