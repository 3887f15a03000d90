/*
 * Moves objects to the values of a clip and back to rest. Bind keeps the values on show as the
 * start of a blend and ties the clip's tracks to channels, one for each object and property; Apply
 * then blends from there by its share. Positions, rotation and scale are relative to a rest value
 * taken when the channel is made. Channels point at the tracks of the bound Clip, so it must
 * outlive the binding.
 */
#include "engine/animation/pose.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/rig.h"
#include "engine/assets/asset_files.h"
#include "engine/render/sprite_graphic.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

using enum Property;

/// The value of a track that changes nothing.
float Neutral(Property property, float rest) {
    // Opacity is absolute in a clip, so its neutral value is the rest value itself; offsets use 0
    // and scale factors 1.
    if (property == Opacity) return rest;
    return property == ScaleX || property == ScaleY ? 1 : 0;
}

float Get(const Object& object, Property property) {
    switch (property) {
        case X:
            return object.Position().x;
        case Y:
            return object.Position().y;
        case Rotation:
            return object.Rotation();
        case ScaleX:
            return object.Scale().x;
        case ScaleY:
            return object.Scale().y;
        case Opacity:
            return object.Opacity();
        case Active:
            return object.IsActiveSelf();
        default:
            return 0;
    }
}

void Set(Object& object, Property property, float rest, float value) {
    switch (property) {
        case X:
            return object.SetPosition({rest + value, object.Position().y});
        case Y:
            return object.SetPosition({object.Position().x, rest + value});
        case Rotation:
            return object.SetRotation(rest + value);
        case ScaleX:
            return object.SetScale({rest * value, object.Scale().y});
        case ScaleY:
            return object.SetScale({object.Scale().x, rest * value});
        // Only Opacity gets here: Apply deals with Picture and Active without calling Set.
        default:
            return object.SetOpacity(value);
    }
}

Sprite LookUp(const Object& object, const std::string& picture) {
    if (picture == "-") return {};
    const Rig* rig = FindInParents<Rig>(object);
    return rig ? rig->Picture(picture) : Sprite(picture);
}

std::vector<Object*> Targets(Object& root, const Clip& clip, const std::string& name) {
    if (name == ".") return {&root};
    std::vector<Object*> found;
    // Returning false keeps the search going, so it gathers every match. Inactive objects count,
    // since an Active track may have to switch them on.
    FindObject(&root, Inactive::Include, [&](Object& object) {
        if (object.Name() == name) found.push_back(&object);
        return false;
    });
    if (found.empty())
        throw AssetError(fmt::format("Clip '{}' moves '{}', which {} lacks", clip.name, name, root.Path()));
    return found;
}

}  // namespace

void Pose::Bind(Object& root, const Clip* clip) {
    for (Channel& channel : channels) {
        channel.track = nullptr;
        // A change of clip in mid-blend starts from the value on show, so the movement does not
        // jump.
        channel.blendFrom = channel.value;
    }
    if (!clip) return;
    for (const Track& track : clip->tracks) {
        for (Object* object : Targets(root, *clip, track.target)) {
            Channel& channel = ChannelOf(*object, track.property);
            channel.pictures.clear();
            for (const std::string& picture : track.pictures) channel.pictures.push_back(LookUp(*object, picture));
            channel.track = &track;
        }
    }
}

Pose::Channel& Pose::ChannelOf(Object& object, Property property) {
    for (Channel& channel : channels) {
        if (channel.object.Get() == &object && channel.property == property) return channel;
    }
    // Rest is read only here. Reading it again while a clip moves the object would turn an
    // animated value into the new rest.
    Channel channel{.object = object, .property = property, .rest = Get(object, property)};
    channel.value = channel.blendFrom = Neutral(property, channel.rest);
    if (property == Picture) channel.restPicture = object.Require<SpriteGraphic>().GetSprite();
    return channels.emplace_back(std::move(channel));
}

void Pose::Apply(float time, float share) {
    // By index: switching an object on or off runs hooks, which may start another clip.
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].object) Apply(channels[i], time, share);
    }
    // At full share a channel without a track is back at rest. Once it is dropped, the next clip
    // that needs it reads a fresh rest value.
    if (share >= 1) std::erase_if(channels, [](const Channel& channel) { return !channel.track; });
}

void Pose::Apply(Channel& channel, float time, float share) {
    const Track* track = channel.track;
    if (channel.property == Picture) {
        // Pictures cannot be mixed, so the share plays no part, and ValueAt returns the key's
        // index without interpolating.
        const Sprite picture =
            track ? channel.pictures[static_cast<size_t>(track->ValueAt(time))] : channel.restPicture;
        channel.object->Require<SpriteGraphic>().SetSprite(picture);
    } else if (channel.property == Active) {
        // Nothing may use the channel after SetActive: its hooks may start a clip that grows the
        // vector, which would leave the reference dangling.
        channel.object->SetActive((track ? track->ValueAt(time) : channel.rest) != 0);
    } else {
        const float atRest = Neutral(channel.property, channel.rest);
        // With blendFrom 0, a track value of 10 and share 0.25, the value is 2.5; for X with rest
        // 2, the object stands at 4.5.
        channel.value = std::lerp(channel.blendFrom, track ? track->ValueAt(time) : atRest, share);
        Set(channel.object, channel.property, channel.rest, channel.value);
    }
}

}  // namespace engine
