#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/clip_rect.h"
#include "engine/render/page_textures.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// How far beyond the screen, as a share of its size, sprites keep their pages at full size.
constexpr float kNearMargin = 0.1f;

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);
}

/// Screen pixels to a pixel of the page, along the axis on which the polygon is drawn largest.
float ScaleOnPage(Polygon& polygon, const Rect& bounds, const AtlasPage& page) {
    Vec2 low = polygon.Corners().front().uv;
    Vec2 high = low;
    for (const Vertex& corner : polygon.Corners()) {
        low = glm::min(low, corner.uv);
        high = glm::max(high, corner.uv);
    }
    const Vec2 onPage = (high - low) * Vec2(page.width, page.height);
    const Vec2 onScreen = bounds.max - bounds.min;
    return std::max(onScreen.x / std::max(onPage.x, 1.f), onScreen.y / std::max(onPage.y, 1.f));
}

}  // namespace

Rect TextureArea(Sprite sprite, bool flipX, bool flipY) {
    Rect uv{sprite.UvMin(), sprite.UvMax()};
    if (flipX) std::swap(uv.min.x, uv.max.x);
    if (flipY) std::swap(uv.min.y, uv.max.y);
    return uv;
}

Painter::Painter(DrawBatches& batches, PageTextures& pages, GlyphAtlas& glyphs, const Affine& worldToScreen)
    : batches(batches),
      pages(pages),
      glyphs(glyphs),
      worldToScreen(worldToScreen),
      screen{{0, 0}, Screen::Size()},
      nearby(screen.Grown(Screen::Size() * kNearMargin)),
      visible(screen) {}

void Painter::Begin(const Object& object, const ClipRect* clip) {
    SetSpace(object.LocalToWorld());
    opacity = object.WorldOpacity();
    if (std::exchange(currentClip, clip) == clip) return;
    visible = screen;
    if (!clip) return;
    // Corner by corner, so that an area that is inside out stays so. The screen's y runs downwards.
    const Rect area = clip->WorldArea();
    visible.min = glm::max(screen.min, worldToScreen.Apply({area.min.x, area.max.y}));
    visible.max = glm::min(screen.max, worldToScreen.Apply({area.max.x, area.min.y}));
}

Premultiplied Painter::Tint(Color color, float glow) const {
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - glow))};
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(toScreen.x), glm::length(toScreen.y));
}

void Painter::Paint(Sprite sprite, Polygon& polygon) {
    if (!sprite) return Paint(static_cast<SDL_Texture*>(nullptr), polygon);
    Rect bounds;
    const AtlasPage& page = sprite.Page();
    if (Project(polygon, bounds)) {
        SDL_Texture* texture = pages.Get(page, PageTextures::LevelFor(ScaleOnPage(polygon, bounds, page)));
        if (texture) batches.Add(texture, polygon.Corners(), bounds);
    } else if (!polygon.IsEmpty() && bounds.Overlaps(nearby)) {
        pages.Expect(page, PageTextures::LevelFor(ScaleOnPage(polygon, bounds, page)));
    } else {
        pages.Keep(page);
    }
}

void Painter::Paint(SDL_Texture* texture, Polygon& polygon) {
    Rect bounds;
    if (Project(polygon, bounds)) batches.Add(texture, polygon.Corners(), bounds);
}

bool Painter::Project(Polygon& polygon, Rect& bounds) const {
    if (polygon.IsEmpty()) return false;
    for (Vertex& corner : polygon.Corners()) corner.position = toScreen.Apply(corner.position);
    bounds = polygon.Bounds();
    if (!bounds.Overlaps(visible)) return false;
    if (!currentClip || (visible.Contains(bounds.min) && visible.Contains(bounds.max))) return true;
    polygon.CutTo(visible);
    bounds = polygon.Bounds();
    return !polygon.IsEmpty();
}

}  // namespace engine
