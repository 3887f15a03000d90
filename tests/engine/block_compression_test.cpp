#include "engine/render/block_compression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace vantorel {
namespace {

using engine::BlockCompression;

/// Premultiplied, as pages are: alpha, red, green, blue from the high byte.
constexpr std::uint32_t Pixel(int alpha, int red, int green, int blue) {
    return std::uint32_t(alpha) << 24 | red << 16 | green << 8 | blue;
}

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xff);
}

struct Case {
    const char* name;
    int width;
    int height;
    std::function<std::uint32_t(int x, int y)> pixel;
    /// The most that a channel of a pixel may be off by.
    int tolerance;
};

// Compress then Expand, which reads the blocks as the driver does.
TEST(BlockCompression, KeepsEachPixelNearItsColourAndClearPixelsExactlyClear) {
    const std::vector<Case> cases = {
        {"a flat colour", 8, 8, [](int, int) { return Pixel(255, 200, 120, 40); }, 4},
        {"nothing", 4, 4, [](int, int) { return 0u; }, 0},
        {"the edge of a sprite", 8, 4, [](int x, int) { return x < 3 ? 0u : Pixel(255, 30, 180, 90); }, 4},
        {"two flat colours", 8, 8,
         [](int x, int y) { return x + y < 7 ? Pixel(255, 240, 230, 200) : Pixel(255, 60, 40, 30); }, 4},
        {"a soft shadow", 16, 4, [](int x, int) { return Pixel(x * 16, 0, 0, 0); }, 10},
        {"a size that blocks do not fill", 6, 5, [](int x, int) { return Pixel(255, 40 * x, 100, 90); }, 8},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) pixels.push_back(c.pixel(x, y));
        }
        const std::vector<std::uint8_t> blocks = BlockCompression::Compress(pixels, c.width, c.height);
        ASSERT_EQ(blocks.size(), BlockCompression::BytesOfRows(c.width, c.height)) << c.name;
        // A byte for each pixel of the blocks, a quarter of what the pixels take.
        ASSERT_EQ(blocks.size(), ((c.width + 3) & ~3) * ((c.height + 3) & ~3)) << c.name;
        const std::vector<std::uint32_t> back = BlockCompression::Expand(blocks, c.width, c.height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // A clear pixel with any colour left in it would add light to what is behind.
            if (Channel(pixels[i], 24) == 0) {
                EXPECT_EQ(back[i], 0u) << c.name << " at " << i;
            }
            for (const int shift : {24, 16, 8, 0}) {
                EXPECT_LE(std::abs(Channel(back[i], shift) - Channel(pixels[i], shift)), c.tolerance)
                    << c.name << " at " << i << ", channel " << shift / 8;
            }
        }
    }
}

}  // namespace
}  // namespace vantorel
