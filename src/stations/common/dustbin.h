#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "stations/common/feedback.h"

namespace vantorel {

/// What food sounds like as it is thrown away, unless its station says otherwise.
inline constexpr std::string_view kThrowSound = "ThrowAway";

/// Where thrown food goes. Every kitchen has one.
class Dustbin : public Component {
public:
    /// The dustbin of the kitchen that holds `object`.
    static Dustbin& Of(const Object& object);

    /// Tosses `food` in, and destroys it when it lands, with `sound` as it sets off; an empty name tosses it in
    /// silence.
    void Swallow(Object& food, float seconds, std::string_view sound = kThrowSound);
    void Smoke();

private:
    void Awake() override;

    Ref<ParticleEmitter> blackSmoke;
};

}  // namespace vantorel
