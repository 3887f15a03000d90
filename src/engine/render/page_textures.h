#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// What a frame does about a page that is not on the graphics card at full size yet.
enum class PageLoading {
    /// It waits, so the picture is whole and always the same: for screenshots, and for a scene's first frame.
    Wait,
    /// It draws the page's small copy, or leaves its sprites out if it has none yet, while another thread decodes it,
    /// so play never stutters.
    InBackground,
};

/// The atlas pages that are on the graphics card. A page is held at full size while something in view, or within a
/// margin of it, uses it; anything else that is active in a scene keeps it at a sixteenth of that, which stands in
/// for the full page until it is back, so a sprite that comes into view is never left out.
class PageTextures {
public:
    /// A page that no frame has asked for at full size in this many goes back to its small copy.
    static constexpr int kFramesToRelease = 10;

    /// Starts to decode an atlas before there is a display, whose start takes about as long. The next PageTextures
    /// to be made takes the pages over.
    static void Preload(std::string_view atlas);

    explicit PageTextures(SDL_Renderer* renderer);
    ~PageTextures();

    /// Moves the loading in the background on by a step, and lets go of the full pages that have not been asked for.
    void BeginFrame(PageLoading mode);
    /// For a page that is in view: its full size, or its small copy while that loads in the background. Null while
    /// it has neither.
    SDL_Texture* Get(const AtlasPage& page);
    /// For a page that is near the view: it loads at full size when nothing more urgent does.
    void Expect(const AtlasPage& page);
    /// For a page that is far from the view: it gets a small copy when nothing more urgent is loading.
    void Keep(const AtlasPage& page);
    /// Loads, at full size and before it returns, every page that Get could not give at full size this frame.
    /// True if there were any, and the frame must be painted again.
    bool LoadShort();
    /// Releases every atlas, at both sizes, but those with a page whose id is true in `needed`.
    void KeepOnly(const std::vector<bool>& needed);

    /// Pages on the card at full size.
    int LoadedCount() const;
    /// Pages on the card at their small size only.
    int ReducedCount() const;
    /// The pages asked for by Get in the last frame that were not drawn at full size.
    int ShortCount() const { return shortPages; }

private:
    struct Slot;

    void ReleaseUnwanted();
    void UploadDecoded();
    void StartDecoding();

    SDL_Renderer* renderer;
    std::vector<Slot> slots;
    PageLoading loading = PageLoading::Wait;
    std::int64_t frame = 0;
    int shortPages = 0;
};

}  // namespace engine
