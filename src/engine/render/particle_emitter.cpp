/*
 * Simulates and draws the particles of one effect, with a stream for each layer. Play only sets
 * flags; LateUpdate then moves the living particles, emits new ones and decides whether emission
 * goes on. Particles are born at a world position and keep it, so they stay behind when the object
 * moves. Their offsets are in design pixels and become world units in Draw.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/particle_effects.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Reached through Global and drawn from once by each emitter, as the seed of its own generator.
struct ParticleSeeds {
    Random random;
};

/// `progress` runs from 0 at birth to 1 at death.
float Opacity(const ParticleLayer& layer, float progress) {
    // A share of 0 means no fade at that end and avoids the division. With fade (0, 0.3) a
    // particle at progress 0.85 has 0.15 / 0.3, half its opacity.
    const float rising = layer.fade.x > 0 ? progress / layer.fade.x : 1;
    const float falling = layer.fade.y > 0 ? (1 - progress) / layer.fade.y : 1;
    return std::min({1.f, rising, falling});
}

/// Growing starts quickly and shrinking ends quickly, so a particle is large for most of its life.
float Growth(const ParticleLayer& layer, float progress) {
    // With grow 3 the size at half life is already 2.5 times the first; with grow 0 it is still
    // 0.75.
    return glm::mix(1.f, layer.grow, layer.grow > 1 ? progress * (2 - progress) : progress * progress);
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view effectName)
    : effect(Global<ParticleEffects>().Get(effectName)), random(Global<ParticleSeeds>().random.Next()) {
    // The streams point into the effect's layers, so that vector must not grow while an emitter
    // uses it.
    for (const ParticleLayer& layer : effect.layers) {
        Stream& stream = streams.emplace_back(&layer);
        // Room for the burst and for what the rate keeps alive at once: burst 10, rate 20 and
        // lifetimes up to 1.5 reserve 42.
        stream.particles.reserve(std::max(0, layer.burst + static_cast<int>(layer.rate * layer.lifetime.y) + 2));
    }
}

void ParticleEmitter::Play() {
    emitting = true;
    starting = true;
    elapsed = 0;
}

int ParticleEmitter::ParticleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : streams) count += stream.particles.size();
    return static_cast<int>(count);
}

void ParticleEmitter::LateUpdate() {
    const float seconds = Time::Delta();
    // Moving comes before emitting, so a new particle is first drawn at age 0. It also runs after
    // Stop, which lets the rest die out.
    for (Stream& stream : streams) Move(stream, seconds);
    if (!emitting) return;
    // Without this the first frame would spread particles from wherever the emitter last was.
    if (starting) lastPosition = GetObject().WorldPosition();
    for (Stream& stream : streams) Emit(stream, seconds);
    lastPosition = GetObject().WorldPosition();
    starting = false;
    elapsed += seconds;
    // One looping layer keeps the whole emitter going; the others stop by their own duration in
    // Emit. A duration of 0 leaves one frame, enough for the burst.
    emitting = effect.IsLooping() || elapsed < effect.Duration();
}

void ParticleEmitter::OnDisable() {
    for (Stream& stream : streams) stream.particles.clear();
    emitting = emitting && effect.IsLooping();
    // A looping effect that is enabled again bursts anew and takes its position afresh, so no
    // trail joins the two places.
    starting = true;
}

void ParticleEmitter::Emit(Stream& stream, float seconds) {
    const ParticleLayer& layer = *stream.layer;
    const Vec2 position = GetObject().WorldPosition();
    for (int i = 0; starting && i < layer.burst; ++i) Spawn(stream, position);
    // Fractions carry over between frames: rate 30 at 60 frames a second earns 0.5 each time,
    // hence one particle every second frame.
    if (layer.loop || elapsed < layer.duration) stream.owed += layer.rate * seconds;
    // Spread along the way that the emitter came, so that a quick flight leaves an unbroken trail.
    for (; stream.owed >= 1; --stream.owed) Spawn(stream, glm::mix(lastPosition, position, random.Value()));
}

void ParticleEmitter::Spawn(Stream& stream, Vec2 origin) {
    const ParticleLayer& layer = *stream.layer;
    const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
    const float direction = Radians(within(layer.direction));
    stream.particles.push_back({
        .sprite = random.Pick(layer.sprites),
        .color = random.Pick(layer.colors),
        .origin = origin,
        .offset = layer.area * (Vec2{random.Value(), random.Value()} - 0.5f),
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * within(layer.speed),
        .size = within(layer.size),
        .rotation = within(layer.rotation),
        .spin = within(layer.spin),
        .lifetime = within(layer.lifetime),
        .age = 0,
    });
}

void ParticleEmitter::Move(Stream& stream, float seconds) {
    if (stream.particles.empty()) return;
    // The exponential makes the slowing independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float keptSpeed = std::exp(-stream.layer->drag * seconds);
    for (Particle& particle : stream.particles) {
        particle.velocity.y -= stream.layer->gravity * seconds;
        particle.velocity *= keptSpeed;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Draw(Painter& painter) const {
    // The root of the determinant is the object's mean scale, 2 for an object doubled both ways.
    // The absolute value keeps mirrored objects from giving the root of a negative number.
    const float scale = std::sqrt(std::abs(GetObject().LocalToWorld().Determinant())) / kPixelsPerUnit;
    for (const Stream& stream : streams) {
        const ParticleLayer& layer = *stream.layer;
        for (const Particle& particle : stream.particles) {
            // The floor avoids dividing by zero for a lifetime of 0; such a particle is drawn once
            // and goes at the next Move.
            const float progress = particle.age / std::max(particle.lifetime, 0.001f);
            const float turn = particle.rotation + particle.spin * particle.age;
            // The particle's size is its width and the height follows the sprite's shape: a 64 by
            // 32 sprite at size 32 becomes 32 by 16.
            Vec2 size = particle.sprite.Size() * (particle.size * Growth(layer, progress) / particle.sprite.Size().x);
            // Squashing the height by a cosine looks like tumbling, `flutter` turns a second;
            // below zero the sprite is upside down. The particle's rotation shifts the start, so
            // that a group does not flip in step.
            if (layer.flutter > 0) size.y *= std::cos(Radians(particle.rotation + 360 * layer.flutter * particle.age));
            Color color = particle.color * GetColor();
            color.a *= Opacity(layer, progress);

            painter.SetSpace(Affine::From(particle.origin + particle.offset * scale, turn, size * scale));
            Polygon quad(Rect::Around({0, 0}, {1, 1}), TextureArea(particle.sprite), painter.Tint(color, layer.glow));
            painter.Paint(particle.sprite, quad);
        }
    }
}

}  // namespace engine
