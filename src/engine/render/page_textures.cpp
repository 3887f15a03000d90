#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>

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

/// SDL has no mipmaps of its own; without them a picture drawn small would sparkle.
void AddMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

Texture Load(SDL_Renderer* renderer, const AtlasPage& page) {
    const Surface file(IMG_Load(AssetPath(page.file).c_str()));
    CheckSdl(file != nullptr, "load " + page.file);
    const Surface image(SDL_ConvertSurfaceFormat(file.get(), kPixelFormat, 0));
    CheckSdl(image != nullptr, "convert " + page.file);
    SDL_PremultiplyAlpha(image->w, image->h, kPixelFormat, image->pixels, image->pitch, kPixelFormat, image->pixels,
                         image->pitch);
    Texture texture = CreateTexture(renderer, image->w, image->h);
    SDL_UpdateTexture(texture.get(), nullptr, image->pixels, image->pitch);
    AddMipmaps(renderer, texture.get());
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
