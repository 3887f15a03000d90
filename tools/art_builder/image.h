#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

/// Straight (not premultiplied) alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Where a sprite shows, on a grid of kCoverageCells by kCoverageCells over it: bit x of row y (rows from the top) is
/// set where a pixel within kCoverageReach of that cell is not clear, so that filtering cannot show anything outside
/// the set cells. Drawing may then put a sprite behind another whose set cells it does not meet.
constexpr int kCoverageCells = 16;
constexpr int kCoverageReach = 2;
using Coverage = std::array<uint16_t, kCoverageCells>;
Coverage CoverageOf(const Image& image);

/// Gives the clear pixels beside a shape its colour, so that filtering does not darken the shape's edge.
void BleedColours(Image& image);

/// Copies `source` to (left, top) and repeats its outermost pixels `margin` times, so that tiles meet without seams.
void PasteWithMargin(Image& page, const Image& source, int left, int top, int margin);

void WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace art
