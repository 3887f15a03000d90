/*
 * Asks a text placer for room on a fixed view and checks the rectangles it hands out against
 * obstacles, the view's edges and each other. A placed or reserved room stays taken until its id
 * is released, so later requests depend on earlier ones.
 */
#include "level_rules/hud/text_placer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorel {
namespace {

// Relative to the text's position: 2 wide and 1 high, centred on it.
constexpr Rect kFootprint{{-1, -0.5f}, {1, 0.5f}};
constexpr Rect kView{{-9.6f, -5.4f}, {9.6f, 5.4f}};

Rect At(Vec2 position) {
    return {kFootprint.min + position, kFootprint.max + position};
}

/// Overlapping by more than touching.
bool Overlap(const Rect& a, const Rect& b) {
    // Each side is drawn in by 0.0001, so edges that meet, or cross by a rounding error, still
    // count as clear.
    return a.Grown({-1e-4f, -1e-4f}).Overlaps(b.Grown({-1e-4f, -1e-4f}));
}

class Placer : public testing::Test {
protected:
    Placer() { placer.SetArea(kView); }
    TextPlacer placer;
};

TEST_F(Placer, ATextStaysWhereItIsWantedWhenNothingIsThereAndMovesOnlyAsFarAsItMust) {
    const std::vector<Rect> bubble{{{0.5f, -1}, {2.5f, 1}}};
    EXPECT_EQ(placer.Place({-5, 0}, kFootprint, bubble).at, Vec2(-5, 0));

    // At (1, 0) the text spans x 0 to 2 and cuts into the bubble, which starts at 0.5. Moving 1.5
    // left or 1.5 up clears it.
    const Vec2 wanted{1, 0};
    const Vec2 at = placer.Place(wanted, kFootprint, bubble).at;
    EXPECT_FALSE(Overlap(At(at), bubble[0]));
    // The nearest clear place is a step above, below or left: never farther than the bubble's own size.
    EXPECT_LE(glm::distance(at, wanted), 2.f);
}

TEST_F(Placer, TextsShownAtOnceNeverCoverOneAnotherNorTheHudAndGiveTheirRoomBack) {
    const std::vector<Rect> hud{{{-9.6f, 4}, {9.6f, 5.4f}}};
    std::vector<TextPlacer::Placement> placed;
    // Wanted at 3.8 the text reaches up to 4.3, into the HUD that begins at 4, so even the first
    // one has to move.
    for (int i = 0; i < 5; ++i) placed.push_back(placer.Place({0, 3.8f}, kFootprint, hud));
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Overlap(At(placed[i].at), hud[0]));
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(At(placed[i].at), At(placed[j].at))) << j;
    }
    for (const TextPlacer::Placement& place : placed) placer.Release(place.id);
    EXPECT_EQ(placer.ShownCount(), 0u);
    // This spot ends at 3.9, just under the HUD, and is free again if the five rooms were really
    // given back.
    EXPECT_EQ(placer.Place({0, 3.4f}, kFootprint, hud).at, Vec2(0, 3.4f));
}

TEST_F(Placer, ARoomReservedForAFixedTextIsAvoidedUntilReleased) {
    const int coins = placer.Reserve(At({0, 0}));
    EXPECT_FALSE(Overlap(At(placer.Place({0, 0}, kFootprint, {}).at), At({0, 0})));
    placer.Release(coins);
    EXPECT_EQ(placer.Place({0, 0}, kFootprint, {}).at, Vec2(0, 0));
}

TEST_F(Placer, ATextWantedAtTheEdgeOfTheScreenIsMovedOntoIt) {
    // At x 9.5 the text would reach 10.5, beyond the edge at 9.6.
    for (const Vec2 wanted : {Vec2{9.5f, 0}, Vec2{-9.5f, 5.3f}, Vec2{0, -5.4f}}) {
        const Rect room = At(placer.Place(wanted, kFootprint, {}).at);
        EXPECT_TRUE(kView.Contains(room.min) && kView.Contains(room.max)) << wanted.x << " " << wanted.y;
    }
}

TEST_F(Placer, WithNoClearPlaceInReachItTakesTheLeastCovered) {
    // Everything is covered but for a strip that holds half the text.
    const std::vector<Rect> wall{{{-9.6f, -5.4f}, {9.6f, 0}}, {{-9.6f, 0.5f}, {9.6f, 5.4f}}};
    const Rect room = At(placer.Place({0, 2}, kFootprint, wall).at);
    // The text is 1 high and the strip 0.5, so spanning the whole strip leaves half of it covered,
    // the least possible.
    EXPECT_GE(room.max.y, 0.5f - 1e-4f);
    EXPECT_LE(room.min.y, 0 + 1e-4f);
}

}  // namespace
}  // namespace vantorel
