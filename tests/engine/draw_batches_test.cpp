#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {
namespace {

using engine::Batch;
using engine::DrawBatches;
using engine::Rect;
using engine::ScreenCoverage;
using engine::Vec2;
using engine::Vertex;

// 1280 by 720 pixels make cells of 20 by 20.
constexpr Vec2 kScreen{1280, 720};

struct Piece {
    char texture;  ///< 'A' or 'B'.
    Rect bounds;
    /// Where the piece shows, if that is told.
    std::optional<ScreenCoverage> coverage = std::nullopt;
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
        batches.Add(TextureOf(piece.texture), quad, r, piece.coverage ? &*piece.coverage : nullptr);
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

// A picture 160 pixels square at (0, 0), in cells of 10 by 10 that reach a pixel beyond them: `rows` of the grid from
// the top are set, in `columns`.
ScreenCoverage Showing(int firstRow, int lastRow, std::uint16_t columns, Vec2 origin = {0, 0}) {
    ScreenCoverage coverage{.origin = origin, .cell = {10, 10}, .reach = 1};
    for (int row = firstRow; row <= lastRow; ++row) coverage.rows[row] = columns;
    return coverage;
}

TEST(DrawBatches, OnlyWhereBothPolygonsShowDoesOneLieUnderTheOther) {
    const Rect square{{0, 0}, {160, 160}};
    const Rect corner{{120, 0}, {160, 40}};   // The top right corner of the square.
    const Rect beside{{100, 20}, {200, 60}};  // Half over the square.
    const ScreenCoverage leftHalf = Showing(0, 15, 0x00ff);
    const ScreenCoverage bottomHalf = Showing(8, 15, 0xffff);
    const ScreenCoverage topRightOfBeside = Showing(0, 1, 0xff00, beside.min);  // (180, 20) to (260, 40), off it.
    const std::vector<Case> cases = {
        {"clear under a plain polygon", {{'A', square, leftHalf}, {'B', corner}, {'A', square, leftHalf}}, "AB"},
        {"shown under a plain polygon",
         {{'A', square, bottomHalf}, {'B', {{0, 150}, {10, 160}}}, {'A', square, bottomHalf}},
         "ABA"},
        {"a plain polygon over a clear part", {{'A', corner}, {'B', square, leftHalf}, {'A', corner}}, "AB"},
        {"two coverages that miss each other",
         {{'A', square, leftHalf}, {'B', beside, topRightOfBeside}, {'A', square, leftHalf}},
         "AB"},
        {"two coverages that meet",
         {{'A', square, bottomHalf}, {'B', square, leftHalf}, {'A', square, bottomHalf}},
         "ABA"},
        // A cell of the left half reaches a pixel into column 8, where the polygon over it starts.
        {"the reach of a cell counts",
         {{'A', square, leftHalf}, {'B', {{80.5f, 0}, {90, 10}}}, {'A', square, leftHalf}},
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

/// The pixels that the triangles of a frame paint, and the draw calls, after what is hidden has gone.
std::pair<float, std::string> PaintedAfterHiding(const std::vector<std::pair<Piece, bool>>& pieces) {
    DrawBatches batches;
    batches.Begin(kScreen);
    for (const auto& [piece, hides] : pieces) {
        const Rect& r = piece.bounds;
        const Vertex quad[] = {
            {r.min, {}, {}}, {{r.max.x, r.min.y}, {}, {}}, {r.max, {}, {}}, {{r.min.x, r.max.y}, {}, {}}};
        batches.Add(TextureOf(piece.texture), quad, r, nullptr, {}, hides ? &r : nullptr);
    }
    batches.DropHidden();
    float area = 0;
    std::string textures;
    for (const Batch& batch : batches.All()) {
        textures += batch.texture == TextureOf('A') ? 'A' : 'B';
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const Vec2 a = batch.vertices[batch.indices[i]].position;
            const Vec2 b = batch.vertices[batch.indices[i + 1]].position;
            const Vec2 c = batch.vertices[batch.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return {area, textures};
}

TEST(DrawBatches, WhatALaterOpaquePolygonHidesIsLeftOut) {
    const Rect ground{{0, 0}, {1000, 500}};
    const Rect panel{{100, 100}, {600, 400}};
    const Rect underPanel{{200, 200}, {300, 300}};
    const Rect speck{{700, 100}, {720, 120}};
    struct HidingCase {
        const char* name;
        std::vector<std::pair<Piece, bool>> pieces;
        float area;
        std::string batches;
    };
    const std::vector<HidingCase> cases = {
        {"wholly under it, with its draw call", {{{'B', underPanel}, false}, {{'A', panel}, true}}, 500 * 300, "A"},
        {"the ground around it",
         {{{'B', ground}, false}, {{'A', panel}, true}},
         1000 * 500 - 500 * 300 + 500 * 300,
         "BA"},
        {"over it stays", {{{'A', panel}, true}, {{'B', underPanel}, false}}, 500 * 300 + 100 * 100, "AB"},
        {"a small opaque polygon hides nothing",
         {{{'B', speck}, false}, {{'B', {{690, 90}, {730, 130}}}, true}},
         20 * 20 + 40 * 40,
         "B"},
    };
    for (const HidingCase& c : cases) {
        const auto [area, batches] = PaintedAfterHiding(c.pieces);
        EXPECT_FLOAT_EQ(area, c.area) << c.name;
        EXPECT_EQ(batches, c.batches) << c.name;
    }
}

}  // namespace
}  // namespace vantorel
