#include "engine/render/display.h"

#include "engine/render/screen.h"
#include "engine/runtime/session_bus.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr float kLeastAspect = 4.f / 3;
/// What is sold as 21:9 is a little wider than that.
constexpr float kGreatestAspect = 2.4f;

SDL_Window* MakeWindow(DisplayKind kind, const std::string& title) {
    const Uint32 flags = kind == DisplayKind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y),
                                          flags | SDL_WINDOW_OPENGL);
    CheckSdl(window != nullptr, "open a window");
    if (kind == DisplayKind::OnScreen) SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    return window;
}

SDL_Renderer* MakeTarget(DisplayKind kind, SDL_Window* window) {
    const Uint32 flags = kind == DisplayKind::OnScreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* target = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    CheckSdl(target != nullptr, "start OpenGL");
    return target;
}

}  // namespace

Display::Video::Video(DisplayKind kind) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == DisplayKind::OffScreen) {
        // Nobody reads events here, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    GiveUpOnStuckSessionBus();
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    CheckSdl(started, "start the display");
    // With no desktop SDL falls back to a window that nobody can see.
    if (!driverWasChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(DisplayKind kind, const std::string& title)
    : kind(kind),
      video(kind),
      window(MakeWindow(kind, title)),
      target(MakeTarget(kind, window.get())),
      renderer(target.get()) {}

Vec2 Display::PixelSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(target.get(), &size.x, &size.y);
    return Vec2(size.x, size.y);
}

SDL_Rect Display::Viewport() const {
    const Vec2 whole = PixelSize();
    const Vec2 largest = glm::ceil(Vec2{whole.y * kGreatestAspect, whole.x / kLeastAspect});
    const glm::ivec2 size(kind == DisplayKind::OnScreen ? glm::min(whole, largest) : whole);
    const glm::ivec2 corner = (glm::ivec2(whole) - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

FrameStats Display::Draw(PageLoading loading) {
    const SDL_Rect view = Viewport();
    SDL_RenderSetViewport(Target(), &view);
    const FrameStats stats = renderer.Draw(loading);
    SDL_RenderSetViewport(Target(), nullptr);

    const glm::ivec2 whole(PixelSize());
    if (view.w == whole.x && view.h == whole.y) return stats;
    const SDL_Rect bars[] = {{0, 0, view.x, whole.y},
                             {view.x + view.w, 0, whole.x, whole.y},
                             {0, 0, whole.x, view.y},
                             {0, view.y + view.h, whole.x, whole.y}};
    SDL_SetRenderDrawColor(Target(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRects(Target(), bars, std::size(bars));
    return stats;
}

Vec2 Display::PointSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vec2(size.x, size.y);
}

}  // namespace engine
