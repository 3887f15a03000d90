/*
 * Packs pixels into BC3 blocks of sixteen bytes and unpacks them again. Compress takes the picture
 * block by block and hands the alphas to PutAlpha and the colours to PutColour, which write eight
 * bytes each: two ends, then for each pixel the number of the nearest step between them. Expand
 * reads that layout back. Both directions take their steps from AlphaSteps and ColourSteps, so a
 * change there alters how written blocks are read. Blocks do not depend on one another.
 */
#include "engine/render/block_compression.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

constexpr int kPixels = BlockCompression::kBlockSide * BlockCompression::kBlockSide;

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xff);
}

/// Red, green and blue of a colour of sixteen bits, widened as the driver widens them.
Rgb Widened(int packed) {
    const int red = packed >> 11 & 31;
    const int green = packed >> 5 & 63;
    const int blue = packed & 31;
    // The top bits are repeated at the bottom, so the range is filled: 31 becomes 248 | 7 = 255,
    // and 0 stays 0.
    return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

int Packed(const Rgb& colour) {
    // Rounds to the nearest: 128 gives (128 * 31 + 127) / 255 = 16, which Widened reads as 132.
    const auto to = [](int value, int most) { return (value * most + 127) / 255; };
    return to(colour[0], 31) << 11 | to(colour[1], 63) << 5 | to(colour[2], 31);
}

// Steps 0 and 1 are the ends, 2 and 3 the thirds between, 2 nearer the first: 255 and 0 give 255,
// 0, 170, 85. `low` is merely the first end; PutColour passes the larger packed value first.
std::array<Rgb, 4> ColourSteps(int first, int second) {
    const Rgb low = Widened(first);
    const Rgb high = Widened(second);
    std::array<Rgb, 4> steps{low, high, {}, {}};
    for (int channel = 0; channel < 3; ++channel) {
        steps[2][channel] = (2 * low[channel] + high[channel]) / 3;
        steps[3][channel] = (low[channel] + 2 * high[channel]) / 3;
    }
    return steps;
}

// The same in sevenths: 70 and 0 give 70, 0, 60, 50, 40, 30, 20, 10. It holds for a first end
// above the second.
std::array<int, 8> AlphaSteps(int first, int second) {
    std::array<int, 8> steps{first, second};
    for (int step = 2; step < 8; ++step) steps[step] = ((8 - step) * first + (step - 1) * second) / 7;
    return steps;
}

template <std::size_t N, class Distance>
int Nearest(const std::array<int, N>& unused, Distance distance) {
    static_cast<void>(unused);
    int best = 0;
    int bestDistance = distance(0);
    for (int step = 1; step < static_cast<int>(N); ++step) {
        const int d = distance(step);
        if (d < bestDistance) {
            best = step;
            bestDistance = d;
        }
    }
    return best;
}

void PutAlpha(const std::array<int, kPixels>& alpha, std::uint8_t* out) {
    const auto [low, high] = std::ranges::minmax(alpha);
    out[0] = static_cast<std::uint8_t>(high);
    out[1] = static_cast<std::uint8_t>(low);
    std::uint64_t bits = 0;
    // With a single alpha the bits stay 0, so all pixels take step 0, the first end.
    if (high != low) {
        const std::array<int, 8> steps = AlphaSteps(high, low);
        for (int pixel = 0; pixel < kPixels; ++pixel) {
            const int step = Nearest(steps, [&](int s) { return std::abs(steps[s] - alpha[pixel]); });
            // Three bits a pixel: pixel 5 has bits 15 to 17, and sixteen pixels fill the six
            // bytes.
            bits |= std::uint64_t(step) << (3 * pixel);
        }
    }
    for (int byte = 0; byte < 6; ++byte) out[2 + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}

// The ends of the colours are the corners of the box around them, along the diagonal on which they lie: a channel
// that falls as the widest one rises has its ends swapped.
void PutColour(const std::array<Rgb, kPixels>& colours, std::uint8_t* out) {
    Rgb low{255, 255, 255};
    Rgb high{0, 0, 0};
    Rgb mean{0, 0, 0};
    for (const Rgb& colour : colours) {
        for (int channel = 0; channel < 3; ++channel) {
            low[channel] = std::min(low[channel], colour[channel]);
            high[channel] = std::max(high[channel], colour[channel]);
            mean[channel] += colour[channel];
        }
    }
    int widest = 0;
    for (int channel = 1; channel < 3; ++channel) {
        if (high[channel] - low[channel] > high[widest] - low[widest]) widest = channel;
    }
    for (int channel = 0; channel < 3; ++channel) {
        if (channel == widest) continue;
        long together = 0;
        for (const Rgb& colour : colours) {
            // The sign tells whether the two channels rise together. `mean` is an undivided sum,
            // so the colours are scaled by kPixels to match. Each factor stays within 16 * 255 =
            // 4080, so sixteen products come to at most 266342400, which fits even a long of 32
            // bits.
            together += long(kPixels * colour[widest] - mean[widest]) * (kPixels * colour[channel] - mean[channel]);
        }
        // If red rises from 0 to 200 while blue falls from 100 to 0, the ends become red 200 with
        // blue 0 and red 0 with blue 100.
        if (together < 0) std::swap(low[channel], high[channel]);
    }

    int first = Packed(high);
    int second = Packed(low);
    // The first end is the larger, or a driver would read the block as one with a clear step.
    if (first < second) std::swap(first, second);
    std::uint32_t bits = 0;
    if (first != second) {
        // Built from the packed ends, so pixels are matched with the colours that the reader will
        // get, not with the exact ones.
        const std::array<Rgb, 4> steps = ColourSteps(first, second);
        const std::array<int, 4> indices{};
        for (int pixel = 0; pixel < kPixels; ++pixel) {
            const int step = Nearest(indices, [&](int s) {
                int sum = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    const int d = steps[s][channel] - colours[pixel][channel];
                    sum += d * d;
                }
                return sum;
            });
            bits |= std::uint32_t(step) << (2 * pixel);
        }
    }
    out[0] = static_cast<std::uint8_t>(first);
    out[1] = static_cast<std::uint8_t>(first >> 8);
    out[2] = static_cast<std::uint8_t>(second);
    out[3] = static_cast<std::uint8_t>(second >> 8);
    for (int byte = 0; byte < 4; ++byte) out[4 + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}

}  // namespace

std::vector<std::uint8_t> BlockCompression::Compress(std::span<const std::uint32_t> pixels, int width, int height) {
    const int across = BlocksAcross(width);
    const int down = (height + kBlockSide - 1) / kBlockSide;
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(across) * down * kBlockBytes);
    std::uint8_t* out = blocks.data();
    std::array<int, kPixels> alpha{};
    std::array<Rgb, kPixels> colours{};
    for (int top = 0; top < height; top += kBlockSide) {
        // `out` moves one block per turn, so BlocksAcross has to agree with this loop's count.
        for (int left = 0; left < width; left += kBlockSide, out += kBlockBytes) {
            for (int pixel = 0; pixel < kPixels; ++pixel) {
                // Past the right or bottom edge the last pixel is repeated: at width 5 the second
                // block takes column 4 four times in each row.
                const int x = std::min(left + pixel % kBlockSide, width - 1);
                const int y = std::min(top + pixel / kBlockSide, height - 1);
                const std::uint32_t value = pixels[static_cast<std::size_t>(y) * width + x];
                alpha[pixel] = Channel(value, 24);
                colours[pixel] = {Channel(value, 16), Channel(value, 8), Channel(value, 0)};
            }
            PutAlpha(alpha, out);
            PutColour(colours, out + 8);
        }
    }
    return blocks;
}

std::vector<std::uint32_t> BlockCompression::Expand(std::span<const std::uint8_t> blocks, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const int across = BlocksAcross(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* block =
                blocks.data() + (static_cast<std::size_t>(y / kBlockSide) * across + x / kBlockSide) * kBlockBytes;
            // At x 6 and y 5 this is the second block of the second row, and in it pixel 1 * 4 + 2
            // = 6.
            const int pixel = y % kBlockSide * kBlockSide + x % kBlockSide;
            std::uint64_t alphaBits = 0;
            for (int byte = 0; byte < 6; ++byte) alphaBits |= std::uint64_t(block[2 + byte]) << (8 * byte);
            const int alphaStep = static_cast<int>(alphaBits >> (3 * pixel) & 7);
            // Compress writes the larger alpha first, and both the same where the block has one alpha.
            const int alpha = block[0] > block[1] ? AlphaSteps(block[0], block[1])[alphaStep] : block[0];
            const int first = block[8] | block[9] << 8;
            const int second = block[10] | block[11] << 8;
            const std::uint32_t colourBits =
                block[12] | block[13] << 8 | block[14] << 16 | std::uint32_t(block[15]) << 24;
            const Rgb colour = ColourSteps(first, second)[colourBits >> (2 * pixel) & 3];
            pixels[static_cast<std::size_t>(y) * width + x] =
                std::uint32_t(alpha) << 24 | colour[0] << 16 | colour[1] << 8 | colour[2];
        }
    }
    return pixels;
}

}  // namespace engine
