#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/owner.h"
#include "engine/tween/tween.h"

namespace engine {

/// The state behind a Tween: one pass of `duration` seconds, which drives a value or other timelines, and its loops.
class Timeline {
public:
    struct Child {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    /// Makes a timeline and starts playing it.
    static std::shared_ptr<Timeline> Play(const Owner& target, float duration, Ease ease);
    /// Every timeline of this target that has not ended, oldest first.
    static std::vector<std::shared_ptr<Timeline>> AllOf(const Owner& target);

    bool IsActive() const { return !ended && target.IsAlive() && secondOwner.IsAlive(); }
    /// With the delay and the loops; an endless timeline counts one pass.
    float TotalLength() const;
    void Advance(float seconds);
    void Complete(bool withCallbacks);
    void Kill();
    /// Kills it and drops its callbacks, which may hold a handle to it. None of them may be running.
    void Release();
    void Adopt(float start, std::shared_ptr<Timeline> child);

    Life target;
    Life secondOwner;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    bool reachedEnd = false;
    /// Where Join puts a tween.
    float lastAppendTime = 0;

    /// Reads the start value, once.
    std::function<void()> begin;
    /// Takes the eased share of the way.
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

private:
    /// Moves to a time counted from before the delay.
    void Seek(double time, bool withCallbacks);
    void SeekInPass(float time, bool withCallbacks);

    std::vector<Child> children;
    double elapsed = 0;
    float passTime = 0;
    long long pass = 0;
    bool begun = false;
    bool atEnd = false;
    bool ended = false;
    bool completing = false;
};

}  // namespace engine
