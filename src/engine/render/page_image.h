#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/sdl_handles.h"

namespace engine {

/// An atlas page in memory, premultiplied and with its mipmaps, on its way to the graphics card.
class PageImage {
public:
    /// Decodes the file, which is the slow part and may be done on any thread. Only the levels from `finest` down
    /// are kept, and in blocks of a quarter of the size if `compressed` (see CanCompress).
    explicit PageImage(const std::string& path, int finest = 0, bool compressed = false);

    /// Whether the renderer's driver takes pages in blocks (BlockCompression).
    static bool CanCompress(SDL_Renderer* renderer);

    /// At `level`: 0 is the whole page, and each next level half as wide and high. The same texture coordinates fit
    /// every level.
    Texture Upload(SDL_Renderer* renderer, int level = 0) const;
    /// A texture for `level` whose pixels are still to come, so that they can be sent a few rows at a time.
    Texture Allocate(SDL_Renderer* renderer, int level) const;
    /// Sends up to `rows` more rows of a texture from Allocate, counted over its levels from the largest; `done`
    /// holds how many have gone. True once all have. Given (x, y), which are whole blocks at `level`, the texture is
    /// a sheet from AllocateSheet, on which the page lies with its top left there.
    bool UploadRows(SDL_Renderer* renderer, SDL_Texture* texture, int level, int& done, int rows, int x = -1,
                    int y = -1) const;

    /// A texture with the levels of a page at `level`, in blocks if `compressed`: a sheet on which pages lie
    /// side by side at that size.
    static Texture AllocateSheet(SDL_Renderer* renderer, glm::ivec2 size, int level, bool compressed);
    /// Copies a square of `side` pixels, and `levels` - 1 halvings of it, from one texture of AllocateSheet to
    /// another of the same format, on the card. False where the driver cannot.
    static bool CopyArea(SDL_Renderer* renderer, SDL_Texture* from, glm::ivec2 fromCorner, SDL_Texture* to,
                         glm::ivec2 toCorner, int side, int levels);

    /// For a plain page: blocks of `level` besides its pixels, which a sheet that holds blocks takes. Those that it
    /// lacks are made as it goes there.
    void MakeBlocks(int level);

    /// Whether a texture of the renderer's can be filled by Fill on another thread, from a context that shares it.
    static bool CanFillElsewhere(SDL_Renderer* renderer);
    /// The OpenGL name of a texture of the renderer's, or 0.
    static unsigned int NameOf(SDL_Renderer* renderer, SDL_Texture* texture);
    /// Hands what the renderer's context has made so far, such as new textures, to the contexts that share it.
    static void Flush(SDL_Renderer* renderer);
    /// Makes room in the texture named `name` for the page at `level` with its smaller levels, as Allocate does, and
    /// sends them all, through the OpenGL context that is current on this thread, which shares the texture. It takes
    /// the place of any room that the texture had, and is on the card when this returns.
    void Fill(unsigned int name, int level) const;
    /// Makes room in the texture named `name` for a sheet, as AllocateSheet does, in the same way.
    static void MakeSheetRoom(unsigned int name, glm::ivec2 size, int level, bool compressed);

    int Width() const { return width; }
    int Height() const { return height; }
    /// The largest level that it holds.
    int Finest() const { return finest; }
    /// What a texture from Upload or Allocate at `level` takes on the card, with its smaller levels.
    std::int64_t BytesOnCard(int level) const;

    /// The gaps between the sprites of a page allow no more halvings than this.
    static constexpr int kHalvings = 2;

    /// The OpenGL functions that SDL does not offer, which only the source file knows.
    struct Gl;

private:
    static Texture AllocateLevels(SDL_Renderer* renderer, int width, int height, int smaller, bool compressed);
    /// In the texture that is bound.
    static void MakeRoom(const Gl& gl, int width, int height, int smaller, bool compressed);
    bool SendRows(const Gl* functions, SDL_Texture* texture, int level, int& done, int rows, int x, int y) const;
    /// Whether the texture that is bound takes blocks.
    static bool HoldsBlocks(const Gl& gl);
    const void* Level(int level) const;
    /// Of a texture at `level`, over all its levels.
    int TotalRows(int level, int steps) const;

    Surface image;
    std::array<std::vector<Uint32>, kHalvings> mipmaps;
    /// By level, where compressed, or those that MakeBlocks made.
    std::array<std::vector<std::uint8_t>, kHalvings + 1> blocks;
    bool compressed = false;
    int width = 0;
    int height = 0;
    int finest = 0;
};

}  // namespace engine
