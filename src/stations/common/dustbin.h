#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "stations/common/feedback.h"

namespace vantorel {

/// Where thrown food goes. Every kitchen has one.
class Dustbin : public Component {
public:
    /// The dustbin of the kitchen that holds `object`.
    static Dustbin& Of(const Object& object);

    /// Tosses `food` in, and destroys it when it lands; `sounds` off tosses it without the throw sound.
    void Swallow(Object& food, float seconds, bool sounds = true);
    void Smoke();

private:
    void Awake() override;

    Ref<ParticleEmitter> blackSmoke;
};

}  // namespace vantorel
