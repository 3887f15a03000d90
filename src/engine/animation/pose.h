#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/sprite.h"
#include "engine/base/ref.h"

namespace engine {

class Object;

/// The properties that an Animator is moving. Each remembers the value it had before, to which a clip's values are
/// relative and to which it returns once no clip moves it.
class Pose {
public:
    /// Hands the objects from `root` down over to `clip`, or with null to no clip. Throws if a target is missing.
    void Bind(Object& root, const Clip* clip);
    /// Shows the clip at `time`. `share` runs from 0, the pose at the last Bind, to 1, the clip alone.
    void Apply(float time, float share);

private:
    struct Channel {
        Ref<Object> object;
        Property property;
        const Track* track = nullptr;  ///< Null while it returns to rest.
        float rest = 0;
        float value = 0;
        float blendFrom = 0;
        Sprite restPicture;
        std::vector<Sprite> pictures;
    };

    Channel& ChannelOf(Object& object, Property property);
    static void Apply(Channel& channel, float time, float share);

    std::vector<Channel> channels;
};

}  // namespace engine
