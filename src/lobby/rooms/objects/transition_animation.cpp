/*
 * Brings the pieces of a room object in or takes them out one after another, with particles and
 * sound. Animate sorts the pictures and starts an AnimatePiece for each with a growing delay; its
 * task ends when the last piece is done. Departing pieces are only faded out here, so destroying
 * the object is left to the caller, while each particle effect destroys itself.
 */
#include "lobby/rooms/objects/transition_animation.h"

#include <algorithm>

#include "core/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "lobby/rooms/room_depth.h"

namespace vantorel {

namespace {

constexpr float kLongestWave = 1.1f;
constexpr float kPieceGap = 0.14f;
constexpr float kDropHeight = 1.1f;
constexpr float kDropSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kFlightSeconds = 1.5f;
constexpr Vec2 kFlight{9, 8};

Task<> DestroyWhenSpent(Object& effect) {
    const auto& particles = effect.Require<ParticleEmitter>();
    co_await NextFrame();
    // Both tests are needed: particles can outlive the emission, and an emitter still at work can
    // be empty for a moment.
    co_await Until([&] { return !particles.IsEmitting() && particles.ParticleCount() == 0; });
    effect.Destroy();
}

/// Played beside the room object, which may be gone before the particles are.
void PlayAt(Object& piece, std::string_view effect) {
    const Vec2 middle = piece.Require<SpriteRenderer>().WorldBounds().Center();
    PlayRoomEffect(*piece.Parent()->Parent(), effect, middle);
}

Task<> DropIn(Object& piece) {
    // Read before the piece is lifted, as this is the height it falls back to.
    const float restY = piece.Position().y;
    PlayAt(piece, "Sparkle");
    piece.SetPosition(piece.Position() + Vec2(0, kDropHeight));
    TweenOpacity(piece, 1, kDropSeconds / 3);
    // A third of 0.6 is 0.2 seconds, close to the first touch of the bounce, so the sound fits the
    // landing.
    After(&piece, kDropSeconds / 3, [] { SoundManager::PlaySFXSound("PlaceItem"); });
    co_await TweenPositionY(piece, restY, kDropSeconds, Ease::OutBounce);
}

Task<> Shrink(Object& piece) {
    PlayAt(piece, "Dust");
    TweenScale(piece, piece.Scale() * 0.3f, kShrinkSeconds, Ease::InBack);
    // Waiting for the fade alone is enough, since the scaling above takes equally long.
    co_await TweenOpacity(piece, 0, kShrinkSeconds, Ease::InCubic);
}

Task<> FlyOff(Object& piece) {
    const bool facesRight = piece.Require<SpriteRenderer>().IsFlippedX();
    // An unflipped picture leaves to the upper left, by (-9, 8), and a flipped one to the upper
    // right.
    const Vec2 target = piece.Position() + kFlight * Vec2(facesRight ? 1 : -1, 1);
    PlayAt(piece, "Dust");
    SortInRoom(piece, RoomLayer::overhead, 0);
    // Loops forever, so it must not be awaited; the flight below decides when the task ends.
    TweenScale(piece, piece.Scale() * Vec2(1.15f, 0.7f), 0.09f).SetLoops(kForever, LoopType::Yoyo);
    TweenOpacity(piece, 0, kFlightSeconds, Ease::InExpo);
    co_await TweenPosition(piece, target, kFlightSeconds, Ease::InSine);
}

Task<> AnimatePiece(Object& piece, Transition trigger, float delay) {
    auto* idle = piece.Get<Animator>();
    // The idle clip would otherwise work against the tweens. Only a piece that appears gets it
    // back.
    if (idle) idle->SetEnabled(false);
    // Hidden before the delay, or the piece would be seen at rest while it waits for its turn.
    if (trigger == Transition::Appear) piece.SetOpacity(0);
    co_await Seconds(delay);

    if (trigger == Transition::Disappear) {
        co_await Shrink(piece);
    } else if (trigger == Transition::FlyAway) {
        co_await FlyOff(piece);
    } else {
        co_await DropIn(piece);
        if (idle) idle->SetEnabled(true);
    }
}

}  // namespace

Task<> TransitionAnimation::Animate(Object& instance, Transition trigger) {
    std::vector<SpriteRenderer*> pictures = FindAll<SpriteRenderer>(&instance);
    std::ranges::stable_sort(pictures, {}, [](const SpriteRenderer* p) { return p->GetObject().EffectiveSorting(); });

    // Four pictures start 0.14 seconds apart, but 21 start 1.1 / 22 = 0.05 apart, so the last one
    // begins after 1 second. The added 1 keeps the last delay below 1.1 and the divisor above zero
    // when there are no pictures.
    const float gap = std::min(kPieceGap, kLongestWave / static_cast<float>(pictures.size() + 1));
    std::vector<Task<>> moves;
    for (const SpriteRenderer* picture : pictures) {
        moves.push_back(AnimatePiece(picture->GetObject(), trigger, gap * static_cast<float>(moves.size())));
    }
    return WhenAll(std::move(moves));
}

void PlayRoomEffect(Object& parent, std::string_view effect, Vec2 position) {
    Object& object = parent.AddChild(std::string(effect), position);
    object.SetSorting(layer::kRoomEffects);
    object.Add<ParticleEmitter>(effect).Play();
    DestroyWhenSpent(object);
}

}  // namespace vantorel
