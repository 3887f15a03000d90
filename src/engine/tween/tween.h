#pragma once

#include <functional>
#include <memory>

#include "engine/base/owner.h"
#include "engine/tasks/job.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a running animation, made by the functions of tweens.h; dropping it does not stop anything. A tween
/// first moves in the frame's Animate phase, goes on while its target is hidden, and ends with its target. Two tweens
/// of one property both run, and the later one is seen. An empty or ended handle ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    const Tween& SetEase(Ease ease) const;
    /// The start value is read when the delay is over.
    const Tween& SetDelay(float seconds) const;
    /// `count` is the number of passes in all, or kForever.
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes it ignore the time scale.
    const Tween& SetUnscaled(bool unscaled = true) const;
    /// Makes it end with a second owner too: for a callback that uses something other than the target.
    const Tween& EndWith(const Owner* owner) const;
    const Tween& OnUpdate(std::function<void()> callback) const;
    /// Not called when the tween is killed.
    const Tween& OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the end; an endless tween returns to its start instead.
    void Complete(bool withCallbacks = false) const;

    /// `co_await tween` waits until it has ended in any way, and gives whether it reached its end.
    struct Awaiter final : Condition {
        explicit Awaiter(std::shared_ptr<Timeline> timeline);
        ~Awaiter();
        bool IsMet() override;
        bool await_ready() { return IsMet(); }
        void await_suspend(auto waiter) { waiter.promise().job->WaitFor(*this); }
        bool await_resume() const;

        std::shared_ptr<Timeline> timeline;
    };
    Awaiter operator co_await() const { return Awaiter(timeline); }

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> timeline;
};

/// Tweens laid out in time and played as one, on the sequence's clock. Fill it in the frame it is made.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target);

    /// After everything so far.
    const Sequence& Append(const Tween& tween) const;
    /// Together with what was last appended.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float time, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> callback) const;
    const Sequence& InsertCallback(float time, std::function<void()> callback) const;
};

/// These act on every tween of the target, also those inside a sequence.
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target, bool withCallbacks = false);
void SetTweensPaused(const Owner& target, bool paused);
bool IsTweening(const Owner& target);

}  // namespace engine
