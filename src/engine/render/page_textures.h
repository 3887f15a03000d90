#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class PageSender;

/// An OpenGL context that shares its textures with the one that draws, and the hidden window that it is current in.
struct SharingContext {
    SDL_Window* window = nullptr;
    /// An SDL_GLContext.
    void* context = nullptr;

    explicit operator bool() const { return context != nullptr; }
};

/// What a frame does about a page that is not on the graphics card at full size yet.
enum class PageLoading {
    /// It waits, so the picture is whole and always the same: for screenshots, and for a scene's first frame.
    Wait,
    /// It draws the page's small copy, or leaves its sprites out if it has none yet, while another thread decodes it,
    /// so play never stutters.
    InBackground,
};

/// What a page is drawn from: a texture, where on it the page lies, in the texture's coordinates, and the size of the
/// page that it holds: 0 whole, each next one half as wide and high.
struct PageTexture {
    SDL_Texture* texture = nullptr;
    int level = 0;
    glm::vec2 origin{0, 0};
    glm::vec2 scale{1, 1};

    explicit operator bool() const { return texture != nullptr; }
    /// A point of the page, in its own texture coordinates, on the texture.
    glm::vec2 Place(glm::vec2 uv) const { return origin + uv * scale; }
};

/// The atlas pages that are on the graphics card. A page is held at the size that the sprites in view, or within a
/// margin of it, are drawn at: whole, or at half its width and height where all of them are drawn so small that the
/// driver would not read the whole page. Anything else that is active in a scene keeps it at a quarter, which stands
/// in for a larger size until that is back, so a sprite that comes into view is never left out. The half and the
/// smallest sizes lie side by side on a few shared sheets, so that a view drawn that small, or from those stand-ins,
/// takes a draw call for what lies over one another, not one for each page.
class PageTextures {
public:
    /// A size that no frame has asked for in this many goes. A page that only hidden objects use goes to its
    /// smallest size at once.
    static constexpr int kFramesToRelease = 30;
    /// A sheet that has emptied keeps its memory this many frames, as does one made ahead that nothing took: making
    /// room for a sheet takes a software driver some milliseconds, and a view that moves back shows the same pages.
    static constexpr int kFramesToKeepSheet = 300;
    /// Sizes: 0 is the whole page, each next one half as wide and high.
    static constexpr int kLevels = 3;
    static constexpr int kSmallest = kLevels - 1;
    /// A sheet of half or smallest sizes is a single level with its smaller ones, as many pixels a side as the
    /// driver allows between these, and takes that memory however few pages lie on it.
    static constexpr int kSmallestSheetSide = 2048;
    static constexpr int kLargestSheetSide = 4096;

    /// The largest sheet that the driver takes, up to kLargestSheetSide: the more pages share one, the fewer draw
    /// calls.
    static int LargestSheetSide(SDL_Renderer* renderer);
    /// Starts to decode an atlas before there is a display, whose start takes about as long. The next PageTextures
    /// to be made takes the pages over, and given SharingContexts, sends them whole from other threads in the order
    /// in which they were asked for, so the first screen's atlases come first.
    static void Preload(std::string_view atlas);
    /// The smallest size that draws a sprite as the whole page would, where it is drawn at `scale` screen pixels to
    /// a pixel of the page, at its widest.
    static int LevelFor(float scale);

    explicit PageTextures(SDL_Renderer* renderer, std::span<const SharingContext> sharing = {});
    ~PageTextures();

    /// Moves the loading in the background on by a step.
    void BeginFrame(PageLoading mode);
    /// After a frame has been painted: lets go of the sizes that have not been asked for lately.
    void ReleaseUnwanted();
    /// For a page that is in view at `level` (LevelFor): that size or a larger one; while that loads in the
    /// background, a smaller one. None while it has none.
    PageTexture Get(const AtlasPage& page, int level = 0);
    /// For a page that is near the view: it loads at `level` when nothing more urgent does.
    void Expect(const AtlasPage& page, int level = 0);
    /// For a page that is far from the view: it gets its smallest size when nothing more urgent is loading.
    void Keep(const AtlasPage& page);
    /// Loads, before it returns, every page that Get could not give at the size asked for this frame. True if there
    /// were any, and the frame must be painted again.
    bool LoadShort();
    /// Puts every page that was decoded before anything asked for it on the card whole, as it would go in the
    /// background, and waits for those that another thread sends: for while the driver paints a frame that does not
    /// show them.
    void SendPreloaded();
    /// Releases every atlas, at every size, but those with a page whose id is true in `needed`.
    void KeepOnly(const std::vector<bool>& needed);

    /// Pages on the card whole.
    int LoadedCount() const;
    /// Pages on the card at their smallest size only.
    int ReducedCount() const;
    /// What the pages on the card take, at every size held.
    std::int64_t HeldBytes() const;
    bool InBlocks() const { return compressed; }
    SDL_Renderer* Target() const { return renderer; }
    /// The pages asked for by Get in the last frame that were drawn smaller or left out, because they were loading.
    int ShortCount() const { return shortPages; }

private:
    /// Where a sprite is drawn at less than this, the driver reads only the half size and smaller of its page: its
    /// level of detail is above a half at the bias that PageImage sets.
    static constexpr float kHalfBelow = 0.55f;

    struct Slot;
    class Sheets;

    /// The page at `level`, which it holds.
    PageTexture At(const Slot& slot, int level) const;
    /// Tells the sheets how many pages want each size, so that a new one is made large enough for them.
    void CountWanting();
    void UploadDecoded();
    void StartDecoding();

    SDL_Renderer* renderer;
    /// Pages go to the card in blocks, where the driver takes them so.
    bool compressed;
    std::unique_ptr<Sheets> sheets;
    std::vector<Slot> slots;
    /// Sends the pages decoded ahead, where there is a SharingContext.
    std::unique_ptr<PageSender> sender;
    PageLoading loading = PageLoading::Wait;
    std::int64_t frame = 0;
    int shortPages = 0;
};

}  // namespace engine
