#pragma once

namespace engine {

/// What drawing one frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int loadedPages = 0;
};

}  // namespace engine
