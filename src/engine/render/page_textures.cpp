#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/assets/asset_files.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

/// The gaps between the sprites of a page allow no more halvings than this.
constexpr int kSmallestLevel = 2;
/// Bilinear filtering is clean down to half size, so a smaller copy is taken only below that.
constexpr float kLevelBias = -0.6f;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Premultiplied pixels in kPixelFormat, with no gaps between the rows.
struct Pixels {
    int width;
    int height;
    Uint32* data;
};

/// Every other byte of a pixel, so that two channels can be worked on at once.
constexpr Uint32 kTwoChannels = 0x00FF00FF;

/// Turns the bytes red, green, blue, alpha into premultiplied pixels, in place.
Pixels Premultiply(SDL_Surface& image) {
    const Pixels pixels{image.w, image.h, static_cast<Uint32*>(image.pixels)};
    for (Uint32& pixel : std::span(pixels.data, static_cast<std::size_t>(image.w) * image.h)) {
        const auto [r, g, b, a] = std::bit_cast<std::array<Uint8, 4>>(pixel);
        const Uint32 alpha = a;
        if (alpha == 0) {
            pixel = 0;
        } else if (alpha == 255) {
            pixel = alpha << 24 | r << 16 | g << 8 | b;
        } else {
            pixel = alpha << 24 | r * alpha / 255 << 16 | g * alpha / 255 << 8 | b * alpha / 255;
        }
    }
    return pixels;
}

/// Averages each square of four pixels, in place.
void Halve(Pixels& pixels) {
    const int width = pixels.width;
    pixels.width /= 2;
    pixels.height /= 2;
    Uint32* out = pixels.data;
    for (int y = 0; y < pixels.height; ++y) {
        const Uint32* in = pixels.data + 2 * y * width;
        for (int x = 0; x < pixels.width; ++x, in += 2) {
            Uint32 low = 0;
            Uint32 high = 0;
            for (const Uint32 pixel : {in[0], in[1], in[width], in[width + 1]}) {
                low += pixel & kTwoChannels;
                high += pixel >> 8 & kTwoChannels;
            }
            *out++ = (low / 4 & kTwoChannels) | (high / 4 & kTwoChannels) << 8;
        }
    }
}

/// SDL has no mipmaps of its own; without them a picture drawn small would sparkle. They are made here, over
/// `pixels`, because a software driver takes a tenth of a second to get ready to make them.
void AddMipmaps(SDL_Renderer* renderer, SDL_Texture* texture, Pixels pixels) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    auto* upload = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
    auto* store = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
    auto* set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    if (!upload || !store || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    store(GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 1; level <= kSmallestLevel; ++level) {
        Halve(pixels);
        upload(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               pixels.data);
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

Texture Load(SDL_Renderer* renderer, const AtlasPage& page) {
    Surface image(IMG_Load(AssetPath(page.file).c_str()));
    CheckSdl(image != nullptr, "load " + page.file);
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
        CheckSdl(image != nullptr, "convert " + page.file);
    }
    const Pixels pixels = Premultiply(*image);
    Texture texture = CreateTexture(renderer, pixels.width, pixels.height);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data, image->pitch);
    AddMipmaps(renderer, texture.get(), pixels);
    return texture;
}

}  // namespace

struct PageTextures::Slot {
    Texture texture;
};

PageTextures::PageTextures(SDL_Renderer* renderer) : renderer(renderer), slots(AtlasPages().size()) {}

PageTextures::~PageTextures() = default;

SDL_Texture* PageTextures::Get(const AtlasPage& page) {
    Texture& texture = slots[page.id].texture;
    if (!texture) texture = Load(renderer, page);
    return texture.get();
}

void PageTextures::KeepOnly(const std::vector<bool>& needed) {
    for (std::size_t id = 0; id < slots.size(); ++id) {
        if (!needed[id]) slots[id].texture.reset();
    }
}

int PageTextures::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.texture != nullptr; }));
}

}  // namespace engine
