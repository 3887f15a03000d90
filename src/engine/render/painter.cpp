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

/// How the texture's coordinates map to the screen, p = origin + u * alongU + v * alongV, for a polygon drawn upright.
struct UprightMap {
    Vec2 origin;
    Vec2 alongU;
    Vec2 alongV;

    Vec2 Apply(Vec2 uv) const { return origin + alongU * uv.x + alongV * uv.y; }
};

std::optional<UprightMap> UprightMapOf(std::span<const Vertex> corners) {
    // Two corners of the largest triangle with the first one tell the map.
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
    return UprightMap{base.position - alongU * base.uv.x - alongV * base.uv.y, alongU, alongV};
}

/// Where the sprite can change pixels on the screen, for a polygon of it drawn upright at `scale` screen pixels to a
/// pixel of its page, from a copy of the page `reduction` times smaller. None if that is not known.
std::optional<ScreenCoverage> CoverageOnScreen(Sprite sprite, const UprightMap& map, float scale, float reduction) {
    const SpriteCoverage* known = sprite.Coverage();
    if (!known) return std::nullopt;
    constexpr float kCells = ScreenCoverage::kCells;
    const Vec2 uvMin = sprite.UvMin();
    const Vec2 uvSize = sprite.UvMax() - uvMin;
    const float turn = std::abs(map.alongU.y * uvSize.x) + std::abs(map.alongV.x * uvSize.y);
    const float texel = std::max(1.f, reduction > 1 ? reduction * scale : 0);
    ScreenCoverage coverage{.origin = map.Apply(uvMin),
                            .cell = Vec2{map.alongU.x * uvSize.x, map.alongV.y * uvSize.y} / kCells,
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

/// Screen pixels from the edge of an opaque area within which filtering may yet mix in other texels: those that
/// filtering reads, and the blocks of four by four of each level of the page, whose colours are told together, and a
/// texel of a smaller level that is partly outside. A level's texel is at most this many pixels once the driver
/// chooses among the levels of a texture.
constexpr float kOpaqueMarginTexels = 7;
constexpr float kLargestChosenTexel = 1.6f;

bool IsOpaque(std::span<const Vertex> corners) {
    return std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color[3] == 255; });
}

/// Whether a point lies within a convex polygon, whichever way round it goes.
bool Inside(std::span<const Vertex> polygon, Vec2 point) {
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position;
        const Vec2 edge = polygon[(i + 1) % polygon.size()].position - a;
        const float side = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
        left |= side > 0;
        right |= side < 0;
    }
    return !(left && right);
}

/// The part of `area` that the polygon covers, if it covers it whole once cut to the polygon's bounds.
std::optional<Rect> WithinPolygon(std::span<const Vertex> polygon, const Rect& bounds, Rect area) {
    area = {glm::max(area.min, bounds.min), glm::min(area.max, bounds.max)};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return std::nullopt;
    for (const Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        if (!Inside(polygon, corner)) return std::nullopt;
    }
    return area;
}

/// The screen pixels that the polygon of a sprite paints wholly opaque, if they are known.
std::optional<Rect> OpaqueOnScreen(Sprite sprite, std::span<const Vertex> corners, const Rect& bounds,
                                   const UprightMap& map, float scale, float reduction) {
    const SpriteOpaqueBox* box = sprite.OpaqueBox();
    if (!box || !IsOpaque(corners)) return std::nullopt;
    const Vec2 uvMin = sprite.UvMin();
    const Vec2 uvSize = sprite.UvMax() - uvMin;
    const Vec2 a = map.Apply(uvMin + box->min * uvSize);
    const Vec2 b = map.Apply(uvMin + box->max * uvSize);
    const float margin = kPixelSlack + kOpaqueMarginTexels * std::max(kLargestChosenTexel, reduction * scale);
    const Rect area{glm::min(a, b) + margin, glm::max(a, b) - margin};
    return WithinPolygon(corners, bounds, area);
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
        const std::optional<UprightMap> map = UprightMapOf(polygon.Corners());
        const std::optional<ScreenCoverage> coverage =
            map ? CoverageOnScreen(sprite, *map, scale, reduction) : std::nullopt;
        const std::optional<Rect> opaque =
            map ? OpaqueOnScreen(sprite, polygon.Corners(), bounds, *map, scale, reduction) : std::nullopt;
        // The page may lie on a sheet with others; the coverage is told in its own coordinates.
        for (Vertex& corner : polygon.Corners()) corner.uv = texture.Place(corner.uv);
        batches.Add(texture.texture, polygon.Corners(), bounds, coverage ? &*coverage : nullptr, sprite.Name(),
                    opaque ? &*opaque : nullptr);
    } else if (!polygon.IsEmpty() && bounds.Overlaps(nearby)) {
        pages.Expect(page, PageTextures::LevelFor(ScaleOnPage(polygon, bounds, page)));
    } else {
        pages.Keep(page);
    }
}

SDL_Renderer* Painter::Target() const {
    return pages.Target();
}

// A plain colour that is opaque hides the pixels whose centres it holds.
void Painter::Paint(SDL_Texture* texture, Polygon& polygon) {
    Rect bounds;
    if (!Project(polygon, bounds)) return;
    std::optional<Rect> opaque;
    if (!texture && IsOpaque(polygon.Corners())) {
        opaque = WithinPolygon(polygon.Corners(), bounds, bounds.Grown(Vec2(-kPixelSlack)));
    }
    batches.Add(texture, polygon.Corners(), bounds, nullptr, {}, opaque ? &*opaque : nullptr);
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
