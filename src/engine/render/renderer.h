#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/owner.h"
#include "engine/render/draw_batches.h"
#include "engine/render/fragment_counter.h"
#include "engine/render/frame_stats.h"
#include "engine/render/page_textures.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Camera;
class ClipRect;
class Graphic;

/// Draws all scenes as the main camera sees them.
class Renderer : public Owner {
public:
    /// Given `sharing`, pages decoded ahead are sent from other threads (PageTextures).
    explicit Renderer(SDL_Renderer* target, std::span<const SharingContext> sharing = {});

    /// Draws one frame and does not present it.
    FrameStats Draw(PageLoading loading);
    /// While the driver paints what Draw gave it, sends pages to the card that later frames will show (see
    /// PageTextures::SendPreloaded).
    void SendPreloadedPages() { pages.SendPreloaded(); }
    /// Has each frame count the fragments it paints, which makes it wait for the driver.
    void CountFragments(bool counts) { countsFragments = counts; }
    /// The triangles of the last frame.
    std::span<const Batch> Batches() const { return batches.All(); }

private:
    struct Entry {
        const Graphic* graphic;
        const ClipRect* clip;
    };

    void RefreshEntries();
    /// Paints every entry into the batches, and answers the colour to clear with.
    Premultiplied Paint(const Camera& camera);
    void ReleaseUnusedPages();
    FrameStats Submit();

    SDL_Renderer* target;
    PageTextures pages;
    GlyphAtlas glyphs;
    DrawBatches batches;
    /// The enabled graphics from back to front, as of `entriesVersion`.
    std::vector<Entry> entries;
    std::uint64_t entriesVersion = 0;
    bool sceneHasGone = false;
    FragmentCounter fragments;
    bool countsFragments = false;
};

/// One draw call.
void DrawBatch(SDL_Renderer* target, const Batch& batch);

}  // namespace engine
