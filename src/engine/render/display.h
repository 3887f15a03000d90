#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace engine {

enum class DisplayKind { OnScreen, OffScreen };

/// SDL's video system, a window of Screen::Size() and the Renderer that draws in it.
class Display {
public:
    /// What a display needs of SDL and the graphics driver, which a software driver takes a tenth of a second to
    /// start. It knows nothing of the game, so it can be made on another thread while the game starts.
    class Base {
    public:
        /// Of `size` pixels. SDL's hints must have been set.
        Base(DisplayKind kind, const std::string& title, Vec2 size);

    private:
        friend class Display;
        struct Video {
            Video();
            ~Video();
        };

        DisplayKind kind;
        std::unique_ptr<Video> video;
        SdlHandle<SDL_Window, SDL_DestroyWindow> window;
        SdlHandle<SDL_Renderer, SDL_DestroyRenderer> target;
        /// Released by the thread that made it, and taken up by the one that draws.
        SDL_GLContext context = nullptr;
        struct Sharing {
            /// Hidden, since a surface is current in one context at a time.
            SdlHandle<SDL_Window, SDL_DestroyWindow> window;
            SdlHandle<void, SDL_GL_DeleteContext> context;
        };
        /// Where the renderer draws through OpenGL: contexts that share its textures, for pages sent from other
        /// threads, each in a window of its own.
        std::vector<Sharing> sharing;
    };

    Display(DisplayKind kind, const std::string& title);
    explicit Display(Base base);
    /// Makes the Base of an off-screen display of Screen::Size() on another thread.
    static std::future<Base> StartOffScreen();

    DisplayKind Kind() const { return base.kind; }
    /// Its pixels, of which a dense screen has more than it has points.
    Vec2 PixelSize() const;
    Vec2 PointSize() const;
    /// The pixels in which the game is shown. A window narrower than 4:3 or wider than 21:9 gets black bars, since
    /// no backdrop reaches further.
    SDL_Rect Viewport() const;
    /// Draws a frame in the viewport, and does not present it.
    FrameStats Draw(PageLoading loading);
    /// Hands what Draw gave SDL to the driver, which a software driver then paints on threads of its own.
    void StartPainting();
    bool IsMinimized() const { return SDL_GetWindowFlags(base.window.get()) & SDL_WINDOW_MINIMIZED; }
    SDL_Renderer* Target() const { return base.target.get(); }
    Renderer& GetRenderer() { return renderer; }
    const Renderer& GetRenderer() const { return renderer; }

private:
    /// Makes the context current on this thread, for the renderer asks the driver what it can do before SDL would
    /// take the context up by itself.
    static SDL_Renderer* TakeUp(const Base& base);
    static std::vector<SharingContext> SharingOf(const Base& base);

    Base base;
    std::vector<SharingContext> sharing;
    Renderer renderer;
};

}  // namespace engine
