#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Pixels in fours by four, each block sixteen bytes: two alphas with eight steps between them, then two colours of
/// sixteen bits with four steps, and for every pixel the step nearest it. A quarter of the memory of the pixels, and
/// the graphics driver samples it as it is.
class BlockCompression {
public:
    static constexpr int kBlockSide = 4;
    static constexpr int kBlockBytes = 16;

    /// For premultiplied pixels with alpha in the high byte, then red, green and blue, row by row from the top.
    /// Blocks past the right or lower edge repeat the last pixel.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint32_t> pixels, int width, int height);
    /// The pixels of blocks that Compress wrote, as the driver reads them.
    static std::vector<std::uint32_t> Expand(std::span<const std::uint8_t> blocks, int width, int height);

    static int BlocksAcross(int width) { return (width + kBlockSide - 1) / kBlockSide; }
    /// Of `rows` rows of pixels from a multiple of four, the last of them partly if they reach the lower edge.
    static int BytesOfRows(int width, int rows) {
        return BlocksAcross(width) * ((rows + kBlockSide - 1) / kBlockSide) * kBlockBytes;
    }
};

}  // namespace engine
