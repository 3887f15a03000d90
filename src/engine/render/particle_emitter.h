#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/graphic.h"

namespace engine {

struct ParticleEffect;
struct ParticleLayer;

/// Plays an effect of assets/effects at its object, in game time and at the scale of a SpriteRenderer. It has random
/// numbers of its own, so the game plays the same with or without it.
class ParticleEmitter : public Graphic {
public:
    /// Throws std::invalid_argument for an unknown effect. Nothing is emitted before Play.
    explicit ParticleEmitter(std::string_view effectName);

    /// Starts from the beginning; particles still alive go on. A looping effect outlasts being disabled.
    void Play();
    /// Emits no more, and lets the particles die out.
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const;
    const ParticleEffect& Effect() const { return effect; }

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        /// Where in the world it was born, and how many design pixels it has moved since.
        Vec2 origin;
        Vec2 offset;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };
    struct Stream {
        const ParticleLayer* layer;
        std::vector<Particle> particles;
        /// The fraction of a particle that the rate has earned so far.
        float owed = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Emit(Stream& stream, float seconds);
    void Spawn(Stream& stream, Vec2 origin);
    static void Move(Stream& stream, float seconds);

    const ParticleEffect& effect;
    std::vector<Stream> streams;
    Random random;
    Vec2 lastPosition{0, 0};
    float elapsed = 0;
    bool emitting = false;
    bool starting = false;
};

}  // namespace engine
