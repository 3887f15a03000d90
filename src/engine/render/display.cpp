#include "engine/render/display.h"

#include "engine/render/screen.h"
#include "engine/runtime/session_bus.h"

namespace engine {
namespace {

/// A page takes a software driver a few tens of milliseconds to send, and the first screen shows two.
constexpr int kSendingThreads = 2;

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr float kLeastAspect = 4.f / 3;
/// What is sold as 21:9 is a little wider than that.
constexpr float kGreatestAspect = 2.4f;

SDL_Window* MakeWindow(DisplayKind kind, const std::string& title, Vec2 size) {
    const Uint32 flags = kind == DisplayKind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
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

/// A context for the hidden window that shares the textures of the one that is current, which stays current.
SDL_GLContext ShareContext(SDL_Window* window, SDL_Window* hidden) {
    SDL_GLContext drawing = SDL_GL_GetCurrentContext();
    if (!drawing || !hidden) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext sharing = SDL_GL_CreateContext(hidden);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    CheckSdl(SDL_GL_MakeCurrent(window, drawing) == 0, "take up OpenGL");
    return sharing;
}

/// On the thread that starts the display, since SDL's hints are not for two threads at once. It may also change the
/// environment.
void PrepareVideo(DisplayKind kind) {
    GiveUpOnStuckSessionBus();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == DisplayKind::OffScreen) {
        // Nobody reads events here, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
}

}  // namespace

Display::Base::Video::Video() {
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

Display::Base::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Base::Base(DisplayKind kind, const std::string& title, Vec2 size)
    : kind(kind),
      video(std::make_unique<Video>()),
      window(MakeWindow(kind, title, size)),
      target(MakeTarget(kind, window.get())),
      context(SDL_GL_GetCurrentContext()) {
    for (int made = 0; context && made < kSendingThreads; ++made) {
        Sharing& next = sharing.emplace_back();
        next.window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        next.context.reset(ShareContext(window.get(), next.window.get()));
        if (next.context) continue;
        sharing.pop_back();
        break;
    }
}

Display::Display(DisplayKind kind, const std::string& title)
    : Display((PrepareVideo(kind), Base(kind, title, Screen::Size()))) {}

Display::Display(Base base)
    : base(std::move(base)), sharing(SharingOf(this->base)), renderer(TakeUp(this->base), sharing) {}

std::vector<SharingContext> Display::SharingOf(const Base& base) {
    std::vector<SharingContext> contexts;
    for (const Base::Sharing& sharing : base.sharing) contexts.push_back({sharing.window.get(), sharing.context.get()});
    return contexts;
}

SDL_Renderer* Display::TakeUp(const Base& base) {
    if (base.context && SDL_GL_GetCurrentContext() != base.context) {
        CheckSdl(SDL_GL_MakeCurrent(base.window.get(), base.context) == 0, "take up OpenGL");
    }
    return base.target.get();
}

std::future<Display::Base> Display::StartOffScreen() {
    PrepareVideo(DisplayKind::OffScreen);
    return std::async(std::launch::async, [size = Screen::Size()] {
        Base base(DisplayKind::OffScreen, "", size);
        if (base.context) SDL_GL_MakeCurrent(base.window.get(), nullptr);
        // SDL keeps data of its own for each thread that calls it, and frees it by itself only for threads it made.
        SDL_TLSCleanup();
        return base;
    });
}

Vec2 Display::PixelSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(base.target.get(), &size.x, &size.y);
    return Vec2(size.x, size.y);
}

SDL_Rect Display::Viewport() const {
    const Vec2 whole = PixelSize();
    const Vec2 largest = glm::ceil(Vec2{whole.y * kGreatestAspect, whole.x / kLeastAspect});
    const glm::ivec2 size(base.kind == DisplayKind::OnScreen ? glm::min(whole, largest) : whole);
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

void Display::StartPainting() {
    SDL_RenderFlush(Target());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Target(), &info) != 0 || std::string_view(info.name) != "opengl") return;
    using Flush = void();
    if (auto* flush = reinterpret_cast<Flush*>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

Vec2 Display::PointSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(base.window.get(), &size.x, &size.y);
    return Vec2(size.x, size.y);
}

}  // namespace engine
