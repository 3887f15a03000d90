#pragma once

#include <vector>

#include "engine/assets/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The atlas pages that are on the graphics card. Each is loaded when it is first drawn.
class PageTextures {
public:
    explicit PageTextures(SDL_Renderer* renderer);
    ~PageTextures();

    SDL_Texture* Get(const AtlasPage& page);
    /// Releases every page but those whose id is true in `needed`.
    void KeepOnly(const std::vector<bool>& needed);
    int LoadedCount() const;

private:
    struct Slot;

    SDL_Renderer* renderer;
    std::vector<Slot> slots;
};

}  // namespace engine
