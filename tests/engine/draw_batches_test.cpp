#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

using engine::Batch;
using engine::DrawBatches;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

// 1280 by 720 pixels make cells of 20 by 20.
constexpr Vec2 kScreen{1280, 720};

struct Piece {
    char texture;  ///< 'A' or 'B'.
    Rect bounds;
};

struct Case {
    const char* name;
    std::vector<Piece> pieces;
    std::string batches;  ///< The texture of each draw call, in order.
};

// Textures are only compared, never drawn, so any two distinct addresses do.
SDL_Texture* TextureOf(char name) {
    static char textures[2];
    return reinterpret_cast<SDL_Texture*>(&textures[name - 'A']);
}

std::string BatchTextures(DrawBatches& batches, const std::vector<Piece>& pieces) {
    batches.Begin(kScreen);
    for (const Piece& piece : pieces) {
        const Rect& r = piece.bounds;
        const Vertex quad[] = {
            {r.min, {}, {}}, {{r.max.x, r.min.y}, {}, {}}, {r.max, {}, {}}, {{r.min.x, r.max.y}, {}, {}}};
        batches.Add(TextureOf(piece.texture), quad, r);
    }
    std::string textures;
    for (const Batch& batch : batches.All()) textures += batch.texture == TextureOf('A') ? 'A' : 'B';
    return textures;
}

TEST(DrawBatches, APolygonJoinsAnEarlierBatchOnlyWhenNothingDrawnSinceLiesUnderIt) {
    const Rect left{{0, 0}, {100, 100}};
    const Rect right{{600, 0}, {700, 100}};
    const Rect speck{{200, 200}, {205, 205}};
    const Rect nearSpeck{{210, 210}, {215, 215}};  // In the same cell as the speck, not under it.
    const Rect onSpeck{{201, 201}, {204, 204}};
    const std::vector<Case> cases = {
        {"apart", {{'A', left}, {'B', right}, {'A', left}, {'B', right}}, "AB"},
        {"over the other texture", {{'A', left}, {'B', left}, {'A', left}}, "ABA"},
        {"touching edges count as over",
         {{'A', left}, {'B', {{100, 0}, {200, 100}}}, {'A', {{200, 0}, {300, 100}}}},
         "ABA"},
        {"in a shared cell but apart", {{'A', left}, {'B', speck}, {'A', nearSpeck}}, "AB"},
        // The piece near the speck joins the first batch; the cell must still remember the speck above it.
        {"a cell keeps its frontmost batch", {{'A', left}, {'B', speck}, {'A', nearSpeck}, {'A', onSpeck}}, "ABA"},
        {"behind a later batch of its own texture",
         {{'A', left}, {'B', left}, {'A', left}, {'B', right}, {'A', right}},
         "ABA"},
    };
    DrawBatches batches;
    for (const Case& c : cases) EXPECT_EQ(BatchTextures(batches, c.pieces), c.batches) << c.name;
}

TEST(DrawBatches, EveryPolygonKeepsItsTrianglesInTheOrderItCame) {
    DrawBatches batches;
    BatchTextures(batches, {{'A', {{0, 0}, {10, 10}}}, {'B', {{50, 50}, {60, 60}}}, {'A', {{5, 5}, {15, 15}}}});
    ASSERT_EQ(batches.All().size(), 1 + 1);
    const Batch& first = batches.All()[0];
    ASSERT_EQ(first.vertices.size(), 8u);
    EXPECT_EQ(first.vertices[0].position, (Vec2{0, 0}));
    EXPECT_EQ(first.vertices[4].position, (Vec2{5, 5}));
    EXPECT_EQ(first.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}

}  // namespace
}  // namespace vantorel
