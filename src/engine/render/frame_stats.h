#pragma once

#include <cstdint>

namespace engine {

/// What drawing one frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Atlas pages on the graphics card at full size.
    int loadedPages = 0;
    /// Those held only at their small size.
    int reducedPages = 0;
    /// Pages in view that were drawn small or left out, because they were still loading.
    int shortPages = 0;
    /// What the atlas pages on the graphics card take, with their smaller levels.
    double pageMegabytes = 0;
    /// Whether pages go to the card in blocks, a quarter of their pixels, as the driver allows.
    bool pagesInBlocks = false;
    /// The most pixels a side that a sheet of pages drawn small may have, as the driver allows.
    int largestSheetSide = 0;
    /// The fragments that the driver painted, where they were counted (Renderer::CountFragments), or -1.
    std::int64_t fragments = -1;
};

}  // namespace engine
