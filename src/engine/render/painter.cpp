#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// Filtering reads texels this far from where it samples, and a pixel changes where its centre samples: with room
/// for rounding, the screen pixels around a cell of a sprite's coverage that it may reach, less the pixels of the
/// page that the coverage allows for. The driver reads a level of the page at most as large as a screen pixel.
constexpr float kFilterTexels = 1.5f;
constexpr float kPixelSlack = 1;
/// How far from upright a sprite may be drawn and still tell its coverage, as a share of its scale. Its cells then
/// reach as far again as the turn moves them.
constexpr float kUpright = 1e-3f;

/// The bits of a row of cells from right to left.
std::uint16_t Mirrored(std::uint16_t bits) {
    unsigned mirrored = 0;
    for (int bit = 0; bit < ScreenCoverage::kCells; ++bit) {
        if (bits >> bit & 1) mirrored |= 1u << (ScreenCoverage::kCells - 1 - bit);
    }
    return static_cast<std::uint16_t>(mirrored);
}

/// Where the sprite can change pixels on the screen, for a polygon of it drawn upright at `scale` screen pixels to a
/// pixel of its page, from a copy of the page `reduction` times smaller. None if that is not known.
std::optional<ScreenCoverage> CoverageOnScreen(Sprite sprite, std::span<const Vertex> corners, float scale,
                                               float reduction) {
    const SpriteCoverage* known = sprite.Coverage();
    if (!known) return std::nullopt;
    // The texture's coordinates map to the screen by p = p0 + u * alongU + v * alongV; two corners of the largest
    // triangle with the first one tell those.
    const Vertex& base = corners.front();
    float most = 0;
    Vec2 alongU{0, 0};
    Vec2 alongV{0, 0};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const Vec2 a = corners[i].uv - base.uv;
            const Vec2 b = corners[j].uv - base.uv;
            const float determinant = a.x * b.y - a.y * b.x;
            if (std::abs(determinant) <= most) continue;
            most = std::abs(determinant);
            const Vec2 toA = corners[i].position - base.position;
            const Vec2 toB = corners[j].position - base.position;
            alongU = (toA * b.y - toB * a.y) / determinant;
            alongV = (toB * a.x - toA * b.x) / determinant;
        }
    }
    if (most <= 0 || std::abs(alongU.y) > kUpright * std::abs(alongU.x) ||
        std::abs(alongV.x) > kUpright * std::abs(alongV.y)) {
        return std::nullopt;
    }
    constexpr float kCells = ScreenCoverage::kCells;
    const Vec2 uvMin = sprite.UvMin();
    const Vec2 uvSize = sprite.UvMax() - uvMin;
    const float turn = std::abs(alongU.y * uvSize.x) + std::abs(alongV.x * uvSize.y);
    const float texel = std::max(1.f, reduction > 1 ? reduction * scale : 0);
    ScreenCoverage coverage{.origin = base.position + alongU * (uvMin.x - base.uv.x) + alongV * (uvMin.y - base.uv.y),
                            .cell = Vec2{alongU.x * uvSize.x, alongV.y * uvSize.y} / kCells,
                            .reach = kPixelSlack + kFilterTexels * texel + turn,
                            .rows = known->rows};
    if (coverage.cell.x == 0 || coverage.cell.y == 0) return std::nullopt;
    if (coverage.cell.x < 0) {
        coverage.origin.x += kCells * coverage.cell.x;
        coverage.cell.x = -coverage.cell.x;
        for (std::uint16_t& row : coverage.rows) row = Mirrored(row);
    }
    if (coverage.cell.y < 0) {
        coverage.origin.y += kCells * coverage.cell.y;
        coverage.cell.y = -coverage.cell.y;
        std::ranges::reverse(coverage.rows);
    }
    return coverage;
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
        const float scale = ScaleOnPage(polygon, bounds, page);
        const PageTexture texture = pages.Get(page, PageTextures::LevelFor(scale));
        if (!texture) return;
        const float reduction = static_cast<float>(1 << texture.level);
        const std::optional<ScreenCoverage> coverage = CoverageOnScreen(sprite, polygon.Corners(), scale, reduction);
        // The page may lie on a sheet with others; the coverage is told in its own coordinates.
        for (Vertex& corner : polygon.Corners()) corner.uv = texture.Place(corner.uv);
        batches.Add(texture.texture, polygon.Corners(), bounds, coverage ? &*coverage : nullptr, sprite.Name());
    } else if (!polygon.IsEmpty() && bounds.Overlaps(nearby)) {
        pages.Expect(page, PageTextures::LevelFor(ScaleOnPage(polygon, bounds, page)));
    } else {
        pages.Keep(page);
    }
}

SDL_Renderer* Painter::Target() const {
    return pages.Target();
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
