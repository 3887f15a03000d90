#include "engine/text/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

constexpr std::array kFontFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr std::size_t kFallback = kFontFiles.size() - 1;

/// The library measures in whole pixels, so it is asked at a size where rounding does not show.
constexpr int kMeasuringSize = 1000;
/// Only alphabets below this are kerned.
constexpr char32_t kFirstUnkerned = 0x2000;

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkBounds(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), y + 1};
        }
    }
    return {low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y)};
}

GlyphBitmap Crop(const SDL_Surface& surface, SDL_Point pen) {
    const SDL_Rect ink = InkBounds(surface);
    GlyphBitmap bitmap{.width = ink.w, .height = ink.h, .left = ink.x - pen.x, .top = pen.y - ink.y};
    bitmap.coverage.reserve(ink.w * ink.h);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) bitmap.coverage.push_back(AlphaAt(surface, ink.x + x, ink.y + y));
    }
    return bitmap;
}

}  // namespace

class Fonts::Face {
public:
    // Read whole, once: opened from the file, the library seeks and reads it for every new letter, which took a
    // few milliseconds from a frame that shows a new text.
    explicit Face(const char* file) {
        std::size_t size = 0;
        data.reset(SDL_LoadFile(file, &size));
        if (data) font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(data.get(), static_cast<int>(size)), 1, kMeasuringSize));
        if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font.get(), character) != 0; }

    float Advance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            Select(kMeasuringSize, 0);
            TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        }
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    float Kerning(char16_t first, char16_t second) {
        const auto [entry, isNew] = kernings.try_emplace(std::uint32_t{first} << 16 | second);
        // The typeface keeps its kerning where only the shaper finds it, so the pair is measured as a text.
        if (isNew) entry->second = Width({first, second}) - Width({first}) - Width({second}) + Width({});
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    GlyphBitmap Rasterize(const GlyphRequest& request) {
        const int outline = request.outlinePixels;
        Select(request.pixelSize, outline);
        const Surface surface(TTF_RenderGlyph32_Blended(font.get(), request.character, {255, 255, 255, 255}));
        if (!surface) return {};
        int bearing = 0;
        TTF_GlyphMetrics32(font.get(), request.character, &bearing, nullptr, nullptr, nullptr, nullptr);
        // The reported ascent includes the outline twice, the picture's margin only once.
        return Crop(*surface, {std::max(0, -bearing) + outline, TTF_FontAscent(font.get()) - outline});
    }

private:
    void Select(int newSize, int newOutline) {
        if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font.get(), size);
        if (TTF_GetFontOutline(font.get()) != newOutline) TTF_SetFontOutline(font.get(), newOutline);
    }

    /// Measured between two spaces, so that overhanging ink does not count.
    int Width(std::vector<Uint16> text) {
        text.insert(text.begin(), ' ');
        text.insert(text.end(), {' ', 0});
        Select(kMeasuringSize, 0);
        int width = 0;
        TTF_SizeUNICODE(font.get(), text.data(), &width, nullptr);
        return width;
    }

    /// Outlives the font, which reads from it.
    SdlHandle<void, SDL_free> data;
    SdlHandle<TTF_Font, TTF_CloseFont> font;
    int size = kMeasuringSize;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint32_t, int> kernings;
};

Fonts::Fonts() {
    CheckSdl(TTF_Init() == 0, "start the font library");
}

Fonts::~Fonts() {
    faces = {};
    TTF_Quit();
}

float Fonts::Advance(FontWeight weight, char32_t character) {
    return FaceFor(weight, character).Advance(character);
}

float Fonts::Kerning(FontWeight weight, char32_t first, char32_t second) {
    if (std::max(first, second) >= kFirstUnkerned || std::min(first, second) <= ' ') return 0;
    // After an f the shaper would measure a ligature, which is not what gets drawn.
    if (first == 'f') return 0;
    return Open(static_cast<std::size_t>(weight)).Kerning(first, second);
}

GlyphBitmap Fonts::Rasterize(const GlyphRequest& request) {
    return FaceFor(request.weight, request.character).Rasterize(request);
}

Fonts::Face& Fonts::Open(std::size_t index) {
    if (!faces[index]) faces[index] = std::make_unique<Face>(kFontFiles[index]);
    return *faces[index];
}

Fonts::Face& Fonts::FaceFor(FontWeight weight, char32_t character) {
    Face& face = Open(static_cast<std::size_t>(weight));
    return face.Has(character) ? face : Open(kFallback);
}

}  // namespace engine
