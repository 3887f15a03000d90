#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/pose.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays the clips of one file (docs/animation.md) on its object and those below, one clip at a time. A clip is
/// chosen by Play, or by the file's rules from the parameters. Time stands still while the animator is disabled;
/// removing it leaves the objects as they stand. Unknown clips and parameters throw.
class Animator : public Component {
public:
    /// `clips` names the file "clips/<clips>.clips".
    explicit Animator(const std::string& clips) : Animator(ClipSet::Load(clips)) {}
    explicit Animator(std::shared_ptr<const ClipSet> clips);

    /// Starts a clip from its beginning, or `from` seconds into it, and shows that at once; this is also how a trigger
    /// is fired. At its end a clip that does not loop gives way to its successor or to the rules' choice, or else
    /// holds its last pose.
    void Play(std::string_view clipName, float from = 0);
    /// Plays the clip unless it is playing already.
    void Continue(std::string_view clipName);
    /// Puts everything back as it was before any clip.
    void Stop();

    void SetInteger(const std::string& parameter, int value);
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value); }
    int GetInteger(const std::string& parameter) const;

    /// 1 is normal, 0 holds the pose.
    void SetSpeed(float value) { speed = value; }
    void SetUnscaled(bool value) { unscaled = value; }

    const ClipSet& Clips() const { return *clips; }
    /// The clip that is playing or holding its last pose; empty if there is none.
    std::string_view CurrentClip() const { return clip ? std::string_view(clip->name) : std::string_view(); }
    bool IsPlaying() const { return playing; }

    /// With the key of each event that a clip passes.
    Signal<std::string> onEvent;
    /// With the name of a clip that has played to its end.
    Signal<std::string> onFinished;

private:
    void OnEnable() override;
    void KeepTicking();
    void Advance();
    void PublishEvents(float from, float to);
    void Finish();
    std::string_view ChosenByRules() const;

    std::shared_ptr<const ClipSet> clips;
    std::map<std::string, int> parameters;
    Pose pose;
    const Clip* clip = nullptr;
    float time = 0;
    float blend = 0;
    float speed = 1;
    int playCount = 0;  ///< Tells whether a handler has started another clip.
    bool playing = false;
    bool unscaled = false;
};

}  // namespace engine
