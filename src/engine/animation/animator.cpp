/*
 * Plays one clip at a time by advancing a time and applying the bound pose at it. Clips start
 * through Play, called directly, by a changed parameter or at the end of another clip. Advance is
 * subscribed to the frame signal only while there is something to play. Handlers may start or stop
 * clips in the middle of a step, so playCount, raised by both, tells the step to leave off.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_files.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace engine {

Animator::Animator(std::shared_ptr<const ClipSet> clipSet) : clips(std::move(clipSet)) {
    // Each parameter named by a rule starts at 0, so the lookup in ChosenByRules can't fail and
    // GetInteger can reject other names.
    for (const ClipRule& rule : clips->rules) parameters[rule.parameter] = 0;
}

void Animator::OnEnable() {
    // A clip that is already set is kept, so enabling again resumes it where it stood.
    if (!clip && !ChosenByRules().empty()) Play(ChosenByRules());
    KeepTicking();
}

void Animator::Play(std::string_view clipName, float from) {
    const Clip* next = clips->Find(clipName);
    // Thrown before anything changes, so an unknown name leaves the current clip running.
    if (!next) throw AssetError(fmt::format("clips/{}.clips has no clip '{}'", clips->name, clipName));
    pose.Bind(GetObject(), next);
    // Without a clip to blend from, or while inactive, the new pose shows at full weight at once.
    blend = clip && IsActiveAndEnabled() ? next->blend : 0;
    clip = next;
    time = from;
    playing = true;
    ++playCount;
    KeepTicking();
    pose.Apply(time, blend > 0 ? 0 : 1);
}

void Animator::Continue(std::string_view clipName) {
    if (!playing || clip->name != clipName) Play(clipName);
}

void Animator::Stop() {
    clip = nullptr;
    playing = false;
    ++playCount;
    KeepTicking();
    pose.Bind(GetObject(), nullptr);
    pose.Apply(0, 1);
}

void Animator::SetInteger(const std::string& parameter, int value) {
    if (GetInteger(parameter) == value) return;
    const std::string_view before = ChosenByRules();
    parameters[parameter] = value;
    const std::string_view after = ChosenByRules();
    // Only a changed choice acts, so a clip started by Play goes on when the parameter doesn't
    // alter what the rules pick.
    if (after == before) return;
    if (after.empty()) {
        Stop();
    } else {
        Play(after);
    }
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    if (found != parameters.end()) return found->second;
    throw AssetError(fmt::format("clips/{}.clips has no rule for '{}'", clips->name, parameter));
}

std::string_view Animator::ChosenByRules() const {
    // The first matching rule wins, so the order in the file is the priority.
    for (const ClipRule& rule : clips->rules) {
        if (parameters.at(rule.parameter) == rule.value) return rule.clip;
    }
    return {};
}

/// An animator with nothing to play costs nothing per frame.
void Animator::KeepTicking() {
    Signal<>& frames = Runtime::Current().On(Phase::Animate);
    if (playing && IsActiveAndEnabled()) {
        frames.Subscribe(this, &Animator::Advance);
    } else {
        frames.Unsubscribe(this);
    }
}

void Animator::Advance() {
    if (!playing || !IsActiveAndEnabled()) return KeepTicking();
    const int started = playCount;
    const float before = time;
    time += speed * (unscaled ? Time::RealDelta() : Time::Delta());
    const bool ended = !clip->loops && time >= clip->length;
    // The weight rises over the blend: at 0.05 of 0.2 seconds it is the eased value of 0.25. A
    // blend of 0 takes the first branch, which also avoids dividing by zero.
    pose.Apply(ended ? clip->length : time, ended || time >= blend ? 1 : Eased(Ease::InOutSine, time / blend));
    if (playCount == started) PublishEvents(before, time);
    // If a handler has started another clip, finishing now would end that one instead.
    if (playCount == started && ended) Finish();
}

void Animator::PublishEvents(float from, float to) {
    // Held by reference, because a handler that calls Stop sets `clip` to null during the loop.
    const Clip& passing = *clip;
    const int started = playCount;
    const int lastPass = passing.loops ? static_cast<int>(to / passing.length) : 0;
    for (int pass = passing.loops ? static_cast<int>(from / passing.length) : 0; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : passing.events) {
            const float at = static_cast<float>(pass) * passing.length + event.time;
            // The start of the step is excluded, as the previous step published it, except at 0,
            // where an event at time 0 would otherwise be missed. For a loop of 2 seconds with an
            // event at 0.5, a step from 1.9 to 2.6 publishes it once, at 2.5. A step that doesn't
            // move forward publishes nothing.
            const bool passed = (at > from || from == 0) && at <= to && to > from;
            if (passed && playCount == started) onEvent.Publish(event.key);
        }
    }
}

void Animator::Finish() {
    const Clip& ended = *clip;
    playing = false;
    const std::string_view next = ended.next.empty() ? ChosenByRules() : ended.next;
    // If the choice is the clip that just ended, it isn't restarted and its last pose holds.
    if (!next.empty() && next != ended.name) Play(next);
    KeepTicking();
    // Published last, so a clip that a handler starts isn't replaced by the successor.
    onFinished.Publish(ended.name);
}

}  // namespace engine
