/*
 * Gives callers light handles to timelines and builds sequences from them. Tween's methods pass
 * settings on to the shared timeline and do nothing on an empty handle. Sequence places other
 * tweens on its own timeline, where lastAppendTime remembers the start of the latest appended step
 * for Join. The functions at the end act on the timelines that Timeline::AllOf finds for a target.
 */
#include "engine/tween/tween.h"

#include "engine/runtime/runtime.h"
#include "engine/tween/timeline.h"

namespace engine {

const Tween& Tween::SetEase(Ease ease) const {
    if (timeline) timeline->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (timeline) timeline->delay = seconds;
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    if (timeline) {
        timeline->loops = count;
        timeline->loopType = type;
    }
    return *this;
}

const Tween& Tween::SetUnscaled(bool unscaled) const {
    if (timeline) timeline->unscaled = unscaled;
    return *this;
}

const Tween& Tween::EndWith(const Owner* owner) const {
    // Replaces the second owner, which is the target until then; the tween now ends when either of
    // the two is gone. The pointer must not be null.
    if (timeline) timeline->secondOwner = owner->GetLife();
    return *this;
}

const Tween& Tween::OnUpdate(std::function<void()> callback) const {
    // An ended timeline would never call it, but could keep alive what it captured.
    if (IsActive()) timeline->onUpdate = std::move(callback);
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) timeline->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return timeline && timeline->IsActive();
}

void Tween::SetPaused(bool paused) const {
    if (timeline) timeline->paused = paused;
}

void Tween::Kill() const {
    if (timeline) timeline->Kill();
}

void Tween::Complete(bool withCallbacks) const {
    // The copy keeps the timeline alive if a callback destroys or reassigns this handle.
    if (const auto kept = timeline) kept->Complete(withCallbacks);
}

Tween::Awaiter::Awaiter(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

Tween::Awaiter::~Awaiter() = default;

bool Tween::Awaiter::IsMet() {
    return !timeline || !timeline->IsActive();
}

bool Tween::Awaiter::await_resume() const {
    // Tells a tween that reached its end from one that was killed first; an empty handle counts as
    // finished.
    return !timeline || timeline->reachedEnd;
}

Sequence::Sequence(const Owner& target) : Tween(Timeline::Play(target, 0, Ease::Linear)) {}

const Sequence& Sequence::Append(const Tween& tween) const {
    // Taken before the duration grows. After appending 1 s and then 2 s, this is 1, so a joined
    // tween starts together with the second step.
    timeline->lastAppendTime = timeline->duration;
    return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
    return Insert(timeline->lastAppendTime, tween);
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
    if (tween.timeline) timeline->Adopt(time, tween.timeline);
    // A sequence that has ended will not move its steps, and the player skips nested ones, so the
    // tween is ended too.
    if (!IsActive()) tween.Kill();
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    timeline->lastAppendTime = timeline->duration;
    // The gap is only added length: the next appended step starts after it.
    timeline->duration += seconds;
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    timeline->lastAppendTime = timeline->duration;
    return InsertCallback(timeline->duration, std::move(callback));
}

// The step has no target of its own: it ends with the sequence.
const Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) const {
    // A timeline of no length arrives as soon as the sequence reaches it, so its completion serves
    // as the callback.
    return Insert(time, Tween(Timeline::Play(Runtime::Current(), 0, Ease::Linear)).OnComplete(std::move(callback)));
}

void KillTweens(const Owner& target) {
    for (const auto& timeline : Timeline::AllOf(target)) timeline->Kill();
}

void CompleteTweens(const Owner& target, bool withCallbacks) {
    // AllOf returns a list of its own, so callbacks may start or end tweens during the loop.
    // Tweens they start are not completed here.
    for (const auto& timeline : Timeline::AllOf(target)) timeline->Complete(withCallbacks);
}

void SetTweensPaused(const Owner& target, bool paused) {
    for (const auto& timeline : Timeline::AllOf(target)) timeline->paused = paused;
}

bool IsTweening(const Owner& target) {
    return !Timeline::AllOf(target).empty();
}

}  // namespace engine
