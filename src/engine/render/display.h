#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace engine {

enum class DisplayKind { OnScreen, OffScreen };

/// SDL's video system, a window of Screen::Size() and the Renderer that draws in it.
class Display {
public:
    Display(DisplayKind kind, const std::string& title);

    DisplayKind Kind() const { return kind; }
    /// Its pixels, of which a dense screen has more than it has points.
    Vec2 PixelSize() const;
    Vec2 PointSize() const;
    /// The pixels in which the game is shown. A window narrower than 4:3 or wider than 21:9 gets black bars, since
    /// no backdrop reaches further.
    SDL_Rect Viewport() const;
    /// Draws a frame in the viewport, and does not present it.
    FrameStats Draw(PageLoading loading);
    bool IsMinimized() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }
    SDL_Renderer* Target() const { return target.get(); }
    Renderer& GetRenderer() { return renderer; }
    const Renderer& GetRenderer() const { return renderer; }

private:
    struct Video {
        explicit Video(DisplayKind kind);
        ~Video();
    };

    DisplayKind kind;
    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> target;
    Renderer renderer;
};

}  // namespace engine
