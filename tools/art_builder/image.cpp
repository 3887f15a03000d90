/*
 * Works on the pixels of sprites and pages: finds where a sprite shows, spreads its colours into
 * clear pixels, copies it onto a page and writes PNG files. Bleeding leaves alpha as it is, so
 * coverage is the same before and after it.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace art {
namespace {

constexpr int kBleedReach = 4;

/// Carries colours up to kBleedReach pixels along `count` pixels that lie `step` apart. `coloured` marks the pixels
/// that have a colour, visible or not.
void Smear(Image& image, std::vector<uint8_t>& coloured, ptrdiff_t first, ptrdiff_t step, int count) {
    // Starts at 0 so that the first pixel of a line never reads the one before it.
    int reach = 0;
    for (ptrdiff_t at = first; count-- > 0; at += step) {
        if (coloured[at]) {
            // A coloured pixel followed by six clear ones colours four of them and leaves two.
            reach = kBleedReach;
        } else if (reach-- > 0) {
            image.pixels[at] = image.pixels[at - step];
            image.pixels[at].alpha = 0;
            coloured[at] = true;
        }
    }
}

}  // namespace

Coverage CoverageOf(const Image& image) {
    Coverage coverage{};
    if (image.width <= 0 || image.height <= 0) return coverage;
    // A cell's span, widened by the reach, within the image: pixels beyond its edge repeat the edge.
    const auto span = [](int cell, int length) {
        const int first = cell * length / kCoverageCells - kCoverageReach;
        // Rounds up, so that cells leave no gaps. In a length of 100, cell 1 spans pixels 6 to 12,
        // widened to 4 to 14.
        const int last = ((cell + 1) * length + kCoverageCells - 1) / kCoverageCells - 1 + kCoverageReach;
        return std::pair{std::clamp(first, 0, length - 1), std::clamp(last, 0, length - 1)};
    };
    for (int row = 0; row < kCoverageCells; ++row) {
        const auto [top, bottom] = span(row, image.height);
        for (int column = 0; column < kCoverageCells; ++column) {
            const auto [left, right] = span(column, image.width);
            // Ends the search at the first pixel that shows, as the break below leaves only its
            // row.
            for (int y = top; y <= bottom && !(coverage[row] >> column & 1); ++y) {
                for (int x = left; x <= right; ++x) {
                    if (image.At(x, y).alpha == 0) continue;
                    coverage[row] |= static_cast<uint16_t>(1u << column);
                    break;
                }
            }
        }
    }
    return coverage;
}

void BleedColours(Image& image) {
    const int width = image.width;
    const int height = image.height;
    std::vector<uint8_t> coloured(image.pixels.size());
    std::ranges::transform(image.pixels, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    for (int y = 0; y < height; ++y) {
        Smear(image, coloured, y * width, 1, width);
        Smear(image, coloured, y * width + width - 1, -1, width);
    }
    // Starts from the pixels the rows have coloured as well, which fills the areas diagonally off
    // a corner.
    for (int x = 0; x < width; ++x) {
        Smear(image, coloured, x, width, height);
        Smear(image, coloured, (height - 1) * width + x, -width, height);
    }
}

// The source needs at least one pixel, and the page room for the margin on all sides, as At checks
// no range.
void PasteWithMargin(Image& page, const Image& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height + margin; ++y) {
        const Pixel* row = &source.At(0, std::clamp(y, 0, source.height - 1));
        Pixel* target = &page.At(left - margin, top + y);
        target = std::fill_n(target, margin, row[0]);
        target = std::copy_n(row, source.width, target);
        std::fill_n(target, margin, row[source.width - 1]);
    }
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width),
                  .height = png_uint_32(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // Pixel's fields must stay in the order of PNG_FORMAT_RGBA. The stride of 0 stands for rows
    // without padding.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

}  // namespace art
