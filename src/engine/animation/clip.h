#pragma once

// Animation clips as they are read from assets/clips/. docs/animation.md describes the files.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

class DataLine;

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Opacity, Active, Picture };

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;  ///< Of the way to this key.
};

/// One property of every object of one name, over time.
struct Track {
    std::string target;
    Property property = Property::X;
    std::vector<Keyframe> keys;
    std::vector<std::string> pictures;  ///< What the values of a Picture track number.
    float period = 0;                   ///< The time after which it repeats; 0 if it does not.
    float phase = 0;                    ///< How far into its period it starts, in seconds.
    std::vector<Track> addedWaves;      ///< Further waves, each of a period of its own, added to its value.

    float ValueAt(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string key;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    float blend = 0;   ///< Seconds over which it takes over from the pose before.
    std::string next;  ///< The clip that follows it, if any.
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// "While `parameter` has `value`, play `clip`." A rule without a parameter always holds.
struct ClipRule {
    std::string parameter;
    int value = 0;
    std::string clip;
};

/// The content of one file.
struct ClipSet {
    /// The file "clips/<name>.clips", read once a run.
    static std::shared_ptr<const ClipSet> Load(const std::string& name);
    /// Throws an AssetError that names the line of a mistake.
    static std::shared_ptr<const ClipSet> Parse(std::string_view text, std::string name);

    const Clip* Find(std::string_view clipName) const;

    std::string name;
    std::vector<Clip> clips;
    std::vector<ClipRule> rules;
};

}  // namespace engine
