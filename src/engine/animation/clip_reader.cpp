/*
 * Turns the text of a clip file into a ClipSet, line by line from the top. The first word picks
 * the kind of line; if it is no keyword, it is the target of a track, which goes to the last clip
 * in the set. State carries over between lines: unit and blend hold for the lines after them, and
 * a clip can be named only once it has been read. A mistake throws, so no half-read set is
 * returned.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/animation/clip.h"
#include "engine/assets/data_lines.h"

namespace engine {
namespace {

std::vector<Property> ReadProperties(DataLine& line) {
    using enum Property;
    // The name "scale" stands for two properties, so its line becomes two tracks, and a later
    // "scale-x" replaces only one of them.
    static const std::map<std::string, std::vector<Property>> kByName = {{"x", {X}},
                                                                         {"y", {Y}},
                                                                         {"rotation", {Rotation}},
                                                                         {"scale-x", {ScaleX}},
                                                                         {"scale-y", {ScaleY}},
                                                                         {"scale", {ScaleX, ScaleY}},
                                                                         {"opacity", {Opacity}},
                                                                         {"active", {Active}},
                                                                         {"picture", {Picture}}};
    const std::string name = line.Word();
    if (!kByName.contains(name)) line.Fail(fmt::format("unknown property '{}'", name));
    return kByName.at(name);
}

/// CENTRE AMPLITUDE PERIOD [PHASE]: a sine wave, which starts at its centre and rises.
void ReadWave(DataLine& line, Track& track) {
    const float centre = line.Number();
    const float amplitude = line.Number();
    track.period = line.Number();
    if (track.period <= 0) line.Fail("a wave needs a period above zero");
    // A "wave" here starts the next wave, so it must not be read as this one's phase.
    const float shift = line.AtEnd() || line.Peek() == "wave" ? 0 : line.Number();
    if (shift < 0) line.Fail("a wave's phase is a share of its period, from 0 to 1");
    // The keys go from low to high and back, so a quarter of the period in is the centre, rising.
    // With centre 0, amplitude 10, period 2 and no shift, the phase is 0.5: time 0 gives 0 and
    // time 0.5 gives 10.
    track.phase = (0.25f + shift) * track.period;
    track.keys = {{0, centre - amplitude}, {track.period / 2, centre + amplitude}, {track.period, centre - amplitude}};
}

/// VALUE, TIME:VALUE or TIME:VALUE:EASE.
void ReadKey(DataLine& line, Track& track) {
    const bool timed = line.Peek().find(':') != std::string_view::npos;
    DataLine fields = line.Fields(':');
    Keyframe key{.time = timed ? fields.Number() : 0};
    // Strictly rising times let ValueAt search by halves and keep it from dividing by zero. A key
    // without a time counts as 0, so it is refused after a key at 0 or later.
    if (!track.keys.empty() && key.time <= track.keys.back().time) line.Fail("the times of keys must rise");
    if (track.property == Property::Picture) {
        // The value is the index of the picture that is pushed next, so these two steps must keep
        // their order.
        key.value = static_cast<float>(track.pictures.size());
        track.pictures.push_back(fields.Word());
    } else {
        key.value = fields.Number();
    }
    if (!fields.AtEnd()) {
        const auto ease = ParseEase(fields.Peek());
        if (!ease) line.Fail(fmt::format("unknown ease '{}'", fields.Peek()));
        key.ease = *ease;
    }
    track.keys.push_back(key);
}

/// A later track replaces an earlier one of the same target and property.
void AddTrack(Clip& clip, const Track& track) {
    std::erase_if(clip.tracks,
                  [&](const Track& t) { return t.target == track.target && t.property == track.property; });
    clip.tracks.push_back(track);
}

class ClipReader {
public:
    explicit ClipReader(ClipSet& set) : set(set) {}

    void Read(DataLine& line) {
        if (line.Accept("include")) {
            // Takes copies of the clips, but not the rules, and leaves the shared set of the other
            // file as it was.
            const auto included = ClipSet::Load(line.Word());
            set.clips.insert(set.clips.end(), included->clips.begin(), included->clips.end());
        } else if (line.Accept("unit")) {
            unit = line.Number();
        } else if (line.Accept("blend")) {
            blend = line.Number();
        } else if (line.Accept("clip")) {
            ReadHeading(line);
        } else if (line.Accept("with")) {
            while (!line.AtEnd()) Borrow(Known(line), OpenClip(line));
        } else if (line.Accept("event")) {
            ReadEvent(line, OpenClip(line));
        } else if (line.Accept("when")) {
            // Braces evaluate their parts from left to right, which makes the order of the words
            // parameter, value, clip.
            set.rules.push_back({line.Word(), line.Integer(), Known(line).name});
        } else if (line.Accept("default")) {
            set.rules.push_back({.clip = Known(line).name});
        } else {
            ReadTrack(line, OpenClip(line));
        }
        line.ExpectEnd();
    }

private:
    // The reference points into the set's vector, so it lasts only until a clip is added.
    const Clip& Known(DataLine& line) const {
        const std::string name = line.Word();
        const Clip* clip = set.Find(name);
        if (!clip) line.Fail(fmt::format("there is no clip '{}' above this line", name));
        return *clip;
    }

    Clip& OpenClip(const DataLine& line) const {
        if (set.clips.empty()) line.Fail("expected a line that starts with 'clip'");
        return set.clips.back();
    }

    void ReadHeading(DataLine& line) {
        Clip clip{.name = line.Word(), .length = line.Number(), .loops = line.Accept("loop"), .blend = blend};
        if (set.Find(clip.name)) line.Fail(fmt::format("there is already a clip '{}'", clip.name));
        if (clip.length <= 0) line.Fail("a clip needs a length above zero");
        // The clip is not in the set yet, so it cannot follow itself. On a looping clip "then"
        // stays unread, and ExpectEnd refuses it.
        if (!clip.loops && line.Accept("then")) clip.next = Known(line).name;
        set.clips.push_back(std::move(clip));
    }

    static void Borrow(const Clip& source, Clip& clip) {
        // Goes through a copy, since source and clip may be the same and AddTrack erases from the
        // list.
        for (const Track& track : std::vector(source.tracks)) AddTrack(clip, track);
    }

    static void ReadEvent(DataLine& line, Clip& clip) {
        const float time = line.Accept("end") ? clip.length : line.Number();
        if (time < 0 || time > clip.length) line.Fail("the event lies outside its clip");
        clip.events.push_back({time, line.Word()});
        // Stable, so events at the same time stay in the order of the file.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }

    void ReadTrack(DataLine& line, Clip& clip) const {
        const std::string target = line.Word();
        const std::vector<Property> properties = ReadProperties(line);
        // In a looping clip, keyed tracks repeat with its length; ReadWave replaces this with the
        // wave's own period.
        Track track{.target = target, .property = properties[0], .period = clip.loops ? clip.length : 0};
        if (track.property != Property::Picture && line.Accept("wave")) {
            ReadWave(line, track);
            // Further waves add to the first.
            while (line.Accept("wave")) {
                ReadWave(line, track.addedWaves.emplace_back(Track{.target = target, .property = track.property}));
            }
            if (!line.AtEnd()) line.Fail("a wave ends its line, or another wave follows it");
        } else {
            do ReadKey(line, track);
            while (!line.AtEnd());
        }
        // The unit applies to positions alone: with unit 0.5, a key of 10 becomes 5. Added waves
        // are scaled too, because ValueAt sums them in.
        if (track.property == Property::X || track.property == Property::Y) {
            for (Keyframe& key : track.keys) key.value *= unit;
            for (Track& wave : track.addedWaves) {
                for (Keyframe& key : wave.keys) key.value *= unit;
            }
        }
        for (const Property property : properties) {
            track.property = property;
            AddTrack(clip, track);
        }
    }

    ClipSet& set;
    float unit = 1;
    float blend = 0;
};

}  // namespace

std::shared_ptr<const ClipSet> ClipSet::Parse(std::string_view text, std::string name) {
    auto set = std::make_shared<ClipSet>(ClipSet{.name = std::move(name)});
    ClipReader reader(*set);
    // The name has been moved into the set, so it is read from there.
    for (DataLine& line : SplitDataLines(text, "clips/" + set->name + ".clips")) reader.Read(line);
    return set;
}

}  // namespace engine
