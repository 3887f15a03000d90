#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace engine {

/// An atlas page in memory, premultiplied and with its mipmaps, on its way to the graphics card.
class PageImage {
public:
    /// Decodes the file, which is the slow part and may be done on any thread.
    explicit PageImage(const std::string& path);

    Texture Upload(SDL_Renderer* renderer) const;
    /// A copy at a quarter of the width and height, which the same texture coordinates fit.
    Texture UploadReduced(SDL_Renderer* renderer) const;

private:
    /// The gaps between the sprites of a page allow no more halvings than this.
    static constexpr int kHalvings = 2;

    /// False where the driver is not OpenGL.
    bool UploadWithMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) const;

    Surface image;
    std::array<std::vector<Uint32>, kHalvings> mipmaps;
};

}  // namespace engine
