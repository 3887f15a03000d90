#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// What a frame does about a page that is not on the graphics card yet.
enum class PageLoading {
    /// It waits, so the picture is whole and always the same: for screenshots.
    Wait,
    /// It leaves the page's sprites out while another thread decodes it, so play never stutters.
    InBackground,
};

/// The atlas pages that are on the graphics card.
class PageTextures {
public:
    /// Starts to decode an atlas before there is a display, whose start takes about as long. The next PageTextures
    /// to be made takes the pages over.
    static void Preload(std::string_view atlas);

    explicit PageTextures(SDL_Renderer* renderer);
    ~PageTextures();

    /// Moves the loading in the background on by a step.
    void BeginFrame(PageLoading mode);
    /// For a page that is in view. Null while it loads in the background.
    SDL_Texture* Get(const AtlasPage& page);
    /// For a page that may soon be in view: it and the rest of its atlas load when nothing more urgent does.
    void Expect(const AtlasPage& page);
    /// Releases every atlas but those with a page whose id is true in `needed`.
    void KeepOnly(const std::vector<bool>& needed);
    int LoadedCount() const;

private:
    struct Slot;

    void UploadDecoded();
    void StartDecoding();

    SDL_Renderer* renderer;
    std::vector<Slot> slots;
    PageLoading loading = PageLoading::Wait;
};

}  // namespace engine
