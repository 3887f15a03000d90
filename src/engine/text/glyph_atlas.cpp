/*
 * Keeps rasterized letters on large shared textures, and tells where a letter lies there and where
 * it goes around the pen. Get looks a request up; on a miss, Fonts rasterizes it, and the picture
 * is uploaded to the next free place. Single letters are not removed: everything goes at once, at
 * the start of a frame.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/sdl_handles.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr std::size_t kMostPages = 2;
/// Clear pixels around a letter, for the filter to fade into.
constexpr int kMargin = 1;

constexpr std::array kRasterSizes = {16, 23, 32, 45, 64, 90, 128, 180, 256, 360};
/// Letters fall between pixels, and small ones stay sharp there only if they are scaled down from a larger picture.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampled = 64;

// The weight has 4 bits and the pixel size 12, so a size must stay below 4096, or two requests
// could share a key.
std::uint64_t KeyOf(const GlyphRequest& request) {
    return std::uint64_t{request.character} << 32 | static_cast<std::uint64_t>(request.weight) << 28 |
           static_cast<std::uint64_t>(request.pixelSize) << 16 | static_cast<std::uint16_t>(request.outlinePixels);
}

/// White, premultiplied, inside the margin.
std::vector<std::uint32_t> ToPixels(const GlyphBitmap& bitmap, const SDL_Rect& place) {
    std::vector<std::uint32_t> pixels(place.w * place.h);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Premultiplied white has the coverage in all four channels: 0x80 becomes 0x80808080.
            pixels[(y + kMargin) * place.w + x + kMargin] = bitmap.coverage[y * bitmap.width + x] * 0x01010101u;
        }
    }
    return pixels;
}

}  // namespace

/// Filled in rows from the top left.
struct GlyphAtlas::Page {
    Texture texture;
    SDL_Point next{0, 0};
    int rowHeight = 0;
};

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer(renderer) {}

GlyphAtlas::~GlyphAtlas() = default;

// 20 pixels want 28 and get 32; 100 are past the oversampling and get 128. The search leaves out
// the last size, which is thus the answer for anything larger, such as 500.
int GlyphAtlas::RasterSize(float screenPixels) {
    const float wanted = std::max(screenPixels, std::min(screenPixels, kLargestOversampled) * kOversampling);
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

void GlyphAtlas::BeginFrame() {
    // Checked only here, so a frame may go over the limit and keep its glyphs to the end. Both
    // containers are emptied together, because the glyphs point to the textures of the pages.
    if (pages.size() <= kMostPages) return;
    pages.clear();
    glyphs.clear();
}

const Glyph& GlyphAtlas::Get(const GlyphRequest& request) {
    const auto found = glyphs.find(KeyOf(request));
    // A glyph without a texture is stored as well, so that a space is not rasterized again each
    // time.
    return found != glyphs.end() ? found->second : glyphs[KeyOf(request)] = Add(request);
}

Glyph GlyphAtlas::Add(const GlyphRequest& request) {
    const GlyphBitmap bitmap = Global<Fonts>().Rasterize(request);
    SDL_Rect place{0, 0, bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin};
    if (bitmap.coverage.empty() || std::max(place.w, place.h) > kPageSize) return {};

    Page& page = PageWithRoom(place.w, place.h);
    place.x = page.next.x;
    place.y = page.next.y;
    page.next.x += place.w;
    page.rowHeight = std::max(page.rowHeight, place.h);
    SDL_UpdateTexture(page.texture.get(), &place, ToPixels(bitmap, place).data(), place.w * sizeof(std::uint32_t));

    // The quad ends in the middle of the margin, so that nothing of a neighbour is sampled.
    const Vec2 inset(kMargin / 2.f);
    const Vec2 size(place.w, place.h);
    const Vec2 texel(place.x, place.y);
    // The bottom left of the place, seen from the pen with y up. A picture 12 high with a top of
    // 12 takes 14 rows, so its corner is at 12 + 1 - 14 = -1.
    const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - place.h);
    const auto em = static_cast<float>(request.pixelSize);
    return {page.texture.get(),
            {(texel + inset) / float{kPageSize}, (texel + size - inset) / float{kPageSize}},
            {(corner + inset) / em, (corner + size - inset) / em}};
}

// Tries the last page only. A letter too wide for the rest of the row starts a new one below the
// tallest so far: with `next` at (2040, 100), a row height of 40 and a width of 20, it goes to (0,
// 140). An empty page has room for whatever Add lets through.
GlyphAtlas::Page& GlyphAtlas::PageWithRoom(int width, int height) {
    if (!pages.empty()) {
        Page& page = pages.back();
        if (page.next.x + width > kPageSize) page.next = {0, page.next.y + std::exchange(page.rowHeight, 0)};
        if (page.next.y + height <= kPageSize) return page;
    }
    return pages.emplace_back(CreateTexture(renderer, kPageSize, kPageSize));
}

}  // namespace engine
