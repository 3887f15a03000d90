#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {

template <auto Release>
struct SdlRelease {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlRelease<Release>>;

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using Texture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

/// Throws "Cannot `action`: SDL's reason" unless it succeeded.
inline void CheckSdl(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Colours are multiplied by their alpha beforehand: filtering then leaves no dark fringe, and light can be added
/// in the same draw call as paint.
inline SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A smoothly filtered texture for premultiplied pixels, with nothing in it yet.
inline Texture CreateTexture(SDL_Renderer* renderer, int width, int height) {
    Texture texture(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    CheckSdl(texture != nullptr, "make a texture");
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
