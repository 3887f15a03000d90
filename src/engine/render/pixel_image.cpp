/*
 * Shows pixels from memory in an object's rectangle, through a texture that is kept between
 * frames. Show swaps the pixels and raises a version; Draw compares it with the version on the
 * texture and uploads only when they differ. The texture itself is made anew when the renderer or
 * the picture's size changes.
 */
#include "engine/render/pixel_image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/polygon.h"
#include "engine/render/sdl_handles.h"
#include "engine/scene/object.h"

namespace engine {

struct PixelImage::OnCard {
    Texture texture;
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    // The version last uploaded; -1 marks a texture that has not been filled.
    int version = -1;
};

PixelImage::PixelImage(ImageFit fit) : fit(fit) {}

// Defined here, where OnCard is a complete type and can be destroyed.
PixelImage::~PixelImage() = default;

void PixelImage::Show(std::shared_ptr<const Pixels> value) {
    // Pixels changed in place would go unnoticed by Draw; a change has to come through here.
    pixels = std::move(value);
    ++version;
}

Rect PixelImage::Bounds() const {
    const Rect& rect = GetObject().LocalRect();
    if (fit != ImageFit::Contain || !pixels || pixels->width <= 0 || pixels->height <= 0) return rect;
    const Vec2 shape{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    const Vec2 room = rect.Size();
    // The smaller ratio makes all of the picture fit: 200 by 100 in a square of 100 becomes 100 by
    // 50, centred.
    return Rect::Around(rect.Center(), shape * std::min(room.x / shape.x, room.y / shape.y));
}

void PixelImage::Draw(Painter& painter) const {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return;
    const Rect bounds = Bounds();
    // Comes before the texture work, so an image out of sight uploads nothing.
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0 || !painter.CanSee(bounds)) return;
    SDL_Renderer* renderer = painter.Target();
    if (!renderer) return;
    if (!onCard) onCard = std::make_unique<OnCard>();
    if (onCard->renderer != renderer || onCard->width != pixels->width || onCard->height != pixels->height) {
        onCard->texture.reset(
            SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, pixels->width, pixels->height));
        CheckSdl(onCard->texture != nullptr, "make a texture for a picture");
        SDL_SetTextureBlendMode(onCard->texture.get(), PremultipliedBlending());
        SDL_SetTextureScaleMode(onCard->texture.get(), SDL_ScaleModeLinear);
        onCard->renderer = renderer;
        onCard->width = pixels->width;
        onCard->height = pixels->height;
        // A new texture has no picture yet, so this forces the upload below even if the version is
        // the same.
        onCard->version = -1;
    }
    if (onCard->version != version) {
        // Four bytes a pixel, with no padding between rows.
        SDL_UpdateTexture(onCard->texture.get(), nullptr, pixels->data.data(), pixels->width * 4);
        onCard->version = version;
    }
    Rect uv{{0, 0}, {1, 1}};
    if (fit == ImageFit::Cover) {
        const Vec2 shape{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
        const Vec2 room = bounds.Size();
        const float scale = std::max(room.x / shape.x, room.y / shape.y);
        // The larger ratio fills the room and the overhang is cut from the texture area: 200 by
        // 100 in a square of 100 has scale 1 and shows u from 0.25 to 0.75.
        uv = Rect::Around(uv.Center(), room / (shape * scale));
    }
    Polygon quad(bounds, uv, painter.Tint(GetColor()));
    painter.Paint(onCard->texture.get(), quad);
}

}  // namespace engine
