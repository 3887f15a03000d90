#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

// What a level's earnings look like. All of it is pooled; `parent` is on a canvas, and positions are in the world.
namespace vantorel {

class GameplayPools;

inline constexpr Color kEarningColor = Color::Hex(0xffe65c);

/// Prize is the coins of the result screen.
enum class EarningKind { Coins, Dish, Like, Prize };

struct EarningFlight {
    EarningKind kind;
    Vec2 from;
    Vec2 to;
    /// Shown as "+N" where the pieces set off, unless it is 0.
    int amount = 0;
    /// For each piece that lands.
    std::function<void()> hit;
    /// Once, when the counter should move: as the last coin sets off, or as a dish or a like lands. May be empty.
    std::function<void()> counted;
};

/// What a flight's "+N" covers around where it sets off, in the pixels of its canvas, and for how long.
inline constexpr Rect kEarningAmountFootprint{{-160, -45}, {160, 45}};
inline constexpr float kEarningAmountSeconds = 1.35f;

void FlyEarning(GameplayPools& pools, Object& parent, EarningFlight flight);
/// What a tip covers around its position, in the pixels of its canvas, as it rises and fades.
inline constexpr Rect kTipFootprint{{-115, -45}, {170, 150}};

struct TipFlight {
    int amount;
    Vec2 from;
    /// Where its coin goes: the wallet's counter.
    Vec2 to;
    /// As the coin gets there. May be empty.
    std::function<void()> arrived;
};

/// A coin and "+N" rise a little; the coin flies on to the counter and "+N" fades, and then `action` runs. A tip of 0
/// does nothing at all.
void AnimateTip(GameplayPools& pools, Object& parent, TipFlight flight, std::function<void()> action);
/// A coin, with a text to its right for the amount. Together they are centred on `parent`.
Label& AddCoinAmount(Object& parent, float textSize);

}  // namespace vantorel
