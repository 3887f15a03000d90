#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/render/polygon.h"

struct SDL_Renderer;

namespace engine {

class ClipRect;
class GlyphAtlas;
class Object;
class PageTextures;

/// A sprite's place on its page, as Polygon takes it.
Rect TextureArea(Sprite sprite, bool flipX = false, bool flipY = false);

/// What a Graphic draws with during one frame. It takes polygons in the graphic's own space to the screen, clips
/// them, drops those that cannot be seen and batches the rest.
class Painter {
public:
    Painter(DrawBatches& batches, PageTextures& pages, GlyphAtlas& glyphs, const Affine& worldToScreen);

    /// Takes on the object's space and opacity, for the graphic that is drawn next.
    void Begin(const Object& object, const ClipRect* clip);
    /// For a graphic that draws in another space than its object's.
    void SetSpace(const Affine& localToWorld) { toScreen = worldToScreen * localToWorld; }

    /// The colour of a corner, with the opacity applied. At `glow` 1 it only adds light to what is behind.
    Premultiplied Tint(Color color, float glow = 0) const;
    bool CanSee(const Rect& local) const { return toScreen.Bounds(local).Overlaps(visible); }
    /// Screen pixels to one unit of the current space.
    float PixelsPerUnit() const;
    /// From the current space to screen pixels.
    const Affine& LocalToScreen() const { return toScreen; }
    GlyphAtlas& Glyphs() const { return glyphs; }
    /// What textures of the graphic's own are made for.
    SDL_Renderer* Target() const;

    /// These use the polygon up. Without a sprite it is painted in plain colour. A sprite that is out of sight still
    /// tells the pages how near it is.
    void Paint(Sprite sprite, Polygon& polygon);
    void Paint(SDL_Texture* texture, Polygon& polygon);

private:
    /// Moves the polygon to the screen and clips it. False if nothing of it shows.
    bool Project(Polygon& polygon, Rect& bounds) const;

    DrawBatches& batches;
    PageTextures& pages;
    GlyphAtlas& glyphs;
    Affine worldToScreen;
    Rect screen;
    Rect nearby;

    Affine toScreen;
    Rect visible;
    float opacity = 1;
    const ClipRect* currentClip = nullptr;
};

}  // namespace engine
