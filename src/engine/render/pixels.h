#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture made in memory rather than taken from an atlas: premultiplied, in the pages' pixel format, rows from the
/// top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

}  // namespace engine
