/*
 * Plays timelines and moves them through delay, loops and children. Play hands a new timeline to
 * the one TweenPlayer, which advances it in each Animate phase; a nested one is moved by its
 * parent instead. Advance and Complete go through Seek, which turns a total time into a pass and a
 * time within it, and SeekInPass applies the value and seeks the children. Callbacks may start,
 * kill or extend timelines at almost any point, which explains the order of many steps here. Ended
 * timelines are released only after the whole step, when none of their callbacks is running.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Thirty steps of 1/60 s must finish half a second, however the floats round.
constexpr float kTolerance = 1e-5f;

class TweenPlayer : public Owner {
public:
    TweenPlayer() { Runtime::Current().On(Phase::Animate).Subscribe(this, &TweenPlayer::Step); }
    ~TweenPlayer() {
        // Destroying a callback may start another timeline, which lands in the emptied list, so
        // this repeats until none is left.
        while (!timelines.empty()) {
            for (const auto& timeline : std::exchange(timelines, {})) timeline->Release();
        }
    }

    std::vector<std::shared_ptr<Timeline>> timelines;

private:
    void Step() {
        const float scaled = Time::Delta();
        const float real = Time::RealDelta();
        // By index, and only those already there: a callback may start more.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            // The reference is to the timeline and not to its slot, so it stays valid when a
            // callback makes the list grow.
            Timeline& timeline = *timelines[i];
            if (timeline.nested) continue;
            try {
                timeline.Advance(timeline.unscaled ? real : scaled);
            } catch (...) {
                ReportFault(std::current_exception());
                timeline.Kill();
            }
        }
        DropEnded();
    }

    // The list is whole again before any callback is destroyed: what it captured may start a tween then.
    void DropEnded() {
        std::vector<std::shared_ptr<Timeline>> ended;
        for (auto& timeline : timelines) {
            if (!timeline->IsActive()) ended.push_back(std::move(timeline));
        }
        // Moved entries are null by now. Erasing them keeps the order of the rest, on which AllOf
        // relies for oldest first.
        std::erase(timelines, nullptr);
        for (const auto& timeline : ended) timeline->Release();
    }
};

}  // namespace

std::shared_ptr<Timeline> Timeline::Play(const Owner& target, float duration, Ease ease) {
    auto timeline = std::make_shared<Timeline>();
    timeline->target = timeline->secondOwner = target.GetLife();
    // A duration that is negative, infinite or not a number becomes 0.
    timeline->duration = std::isfinite(duration) ? std::max(duration, 0.f) : 0;
    timeline->ease = ease;
    Global<TweenPlayer>().timelines.push_back(timeline);
    return timeline;
}

std::vector<std::shared_ptr<Timeline>> Timeline::AllOf(const Owner& target) {
    std::vector<std::shared_ptr<Timeline>> found;
    for (const auto& timeline : Global<TweenPlayer>().timelines) {
        if (timeline->target == target.GetLife() && timeline->IsActive()) found.push_back(timeline);
    }
    return found;
}

float Timeline::TotalLength() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void Timeline::Adopt(float start, std::shared_ptr<Timeline> child) {
    // From here on the player skips the child. Its length is read just once, below, so its delay
    // and loops must be set before it is added.
    child->nested = true;
    duration = std::max(duration, start + child->TotalLength());
    // A child goes after those with the same start, so callbacks at one time run in the order they
    // were added.
    const auto place = std::ranges::upper_bound(children, start, {}, &Child::start);
    children.insert(place, {start, std::move(child)});
}

void Timeline::Advance(float seconds) {
    if (!IsActive()) return Kill();
    // A step of no time changes nothing, except for a timeline of no length, which can finish at
    // once.
    if (paused || (seconds == 0 && TotalLength() > 0)) return;
    Seek(elapsed + seconds, true);
}

void Timeline::Complete(bool withCallbacks) {
    // The flag stops a callback that runs during the completion from starting it again.
    if (!IsActive() || std::exchange(completing, true)) return;
    if (loops == kForever) {
        // An endless timeline has no end to jump to, so it goes back to the start of its pass.
        if (begun) SeekInPass(0, false);
    } else {
        Seek(TotalLength(), withCallbacks);
    }
    Kill();
}

void Timeline::Kill() {
    ended = true;
    // The callbacks are kept here, since one of them may be the caller; Release drops them later.
    for (const Child& child : children) child.timeline->Kill();
}

void Timeline::Release() {
    Kill();
    begin = nullptr;
    apply = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void Timeline::Seek(double time, bool withCallbacks) {
    elapsed = time;
    if (!IsActive() || (time < delay - kTolerance && !begun)) return;
    // The start value is read when the delay is over, not when the timeline is made. The flag is
    // set first, so it happens once.
    if (!std::exchange(begun, true) && begin) begin();

    const double played = std::max(time - delay, 0.0);
    const bool isOver = loops != kForever && time >= TotalLength() - kTolerance;
    // At the end the last pass is kept: three loops of 1 s at time 3 give pass 2, not 3. A
    // duration of 0 also takes this way and avoids the division.
    const auto newPass = isOver || duration == 0 ? std::max(loops, 1) - 1LL : static_cast<long long>(played / duration);
    const bool yoyo = loopType == LoopType::Yoyo;
    if (newPass > pass) {
        // Finish the old pass, so that nothing at its end is skipped.
        SeekInPass(yoyo && pass % 2 == 1 ? 0 : duration, withCallbacks);
        // Rewinds the children so that they can play again. A yoyo needs no rewind, as its next
        // pass begins where this one stopped.
        if (!yoyo) SeekInPass(-1, false);
    }
    pass = newPass;
    const float inPass = isOver ? duration : static_cast<float>(played - static_cast<double>(pass) * duration);
    // Odd yoyo passes run backwards: with a duration of 2 and no delay, time 3.5 is pass 1 at 1.5,
    // which becomes 0.5.
    SeekInPass(yoyo && pass % 2 == 1 ? duration - inPass : inPass, withCallbacks);
    if (onUpdate && IsActive()) onUpdate();

    const bool isStillOver = isOver && time >= TotalLength() - kTolerance;  // A callback may have added steps.
    // The end counts once, on arrival; seeking back clears atEnd, and a nested timeline can arrive
    // again.
    const bool arrives = isStillOver && !atEnd && IsActive();
    atEnd = isStillOver && time >= 0;
    if (!arrives) return;
    reachedEnd = true;
    if (!nested) Kill();                                                  // A sequence may play it again.
    if (withCallbacks && onComplete) Guarded(std::function(onComplete));  // A copy: it may replace itself.
}

// A time below zero rewinds to before the start, so that callbacks at zero run again.
void Timeline::SeekInPass(float time, bool withCallbacks) {
    if (!IsActive()) return;
    const float eased = duration > 0 ? Eased(ease, time / duration) : 1;
    if (apply) apply(eased);

    const float from = passTime;
    // Children follow the eased time, so the ease of a sequence bends the pace of all its steps.
    passTime = time < 0 ? time : eased * duration;
    if (passTime >= from) {
        // By index, since a callback may add steps.
        for (std::size_t i = 0; i < children.size(); ++i) {
            Timeline& child = *children[i].timeline;
            const float start = children[i].start;
            if (!child.atEnd && start <= passTime + kTolerance) child.Seek(passTime - start, withCallbacks);
        }
    } else {
        // Going back, later children are undone first, so where several drive one value the
        // earliest has the last word. Children not yet begun or already rewound are left alone,
        // and no callbacks run.
        for (const Child& child : children | std::views::reverse) {
            const bool hasMoved = child.timeline->begun && child.timeline->elapsed >= 0;
            if (hasMoved && passTime < child.start + child.timeline->TotalLength()) {
                child.timeline->Seek(passTime - child.start, false);
            }
        }
    }
}

}  // namespace engine
