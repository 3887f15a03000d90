#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Glyph {
    /// Null for a character that has no ink.
    SDL_Texture* texture = nullptr;
    Rect uv;
    /// Around the pen, in fractions of the font size.
    Rect area;
};

/// The letters that have been drawn lately, of all weights and sizes, on shared textures.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();

    /// The size at which to ask for letters that will be `screenPixels` high. There are few such sizes, so that a
    /// text can grow and shrink without filling the atlas.
    static int RasterSize(float screenPixels);

    /// Starts afresh if old sizes have piled up. Glyphs are good until the next call.
    void BeginFrame();
    const Glyph& Get(const GlyphRequest& request);

private:
    struct Page;

    Glyph Add(const GlyphRequest& request);
    Page& PageWithRoom(int width, int height);

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace engine
