/*
 * Samples a track's keys at a given time, and keeps parsed clip files in a global map, so that
 * callers of Load share one unchangeable ClipSet for each name.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/asset_files.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

struct LoadedClipSets {
    std::map<std::string, std::shared_ptr<const ClipSet>> byName;
};

}  // namespace

float Track::ValueAt(float time) const {
    float added = 0;
    // Added waves get the time as it came in, before it is wrapped below, since each wraps by its
    // own period.
    for (const Track& wave : addedWaves) added += wave.ValueAt(time);
    if (period > 0) time = std::fmod(time + phase, period);
    // The first key later than the time: with keys at 0 and 2, time 0.5 lies a quarter of the way,
    // before easing.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (to == keys.begin()) return to->value + added;
    const Keyframe& from = *std::prev(to);
    if (to == keys.end() || property == Property::Active || property == Property::Picture) return from.value + added;
    return std::lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time))) + added;
}

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& name) {
    // References into a map survive the inserts that an include makes while this entry is being
    // parsed.
    auto& loaded = Global<LoadedClipSets>().byName[name];
    if (!loaded) loaded = Parse(ReadAsset("clips/" + name + ".clips"), name);
    return loaded;
}

const Clip* ClipSet::Find(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
