/*
 * Owns the one display that frames are drawn on, whether a window or an off-screen surface. Open
 * makes the window; otherwise GetDisplay makes the off-screen display on demand, taking over
 * whatever PrepareOffScreen began. Draw and Capture both go through GetDisplay first, and may use
 * `display` directly after it.
 */
#include "engine/render/window.h"

#include <SDL_image.h>

#include <future>
#include <utility>

#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/window_events.h"

namespace engine {
namespace {

constexpr Uint32 kScreenshotFormat = SDL_PIXELFORMAT_RGB888;
constexpr int kBytesPerPixel = sizeof(std::uint32_t);

void AdoptSize(const Display& display) {
    const SDL_Rect view = display.Viewport();
    Screen::SetSize(view.w, view.h);
}

/// With no screen to show them on, the graphics driver would pile frames up, and keep their textures, without end.
void WaitUntilDrawn(const Display& display) {
    const SDL_Rect onePixel{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading a pixel back makes the driver finish the frame first; the value itself is not used.
    SDL_RenderReadPixels(display.Target(), &onePixel, kScreenshotFormat, &pixel, kBytesPerPixel);
}

}  // namespace

struct Window::Preparing {
    std::future<Display::Base> base;
};

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const std::string& title) {
    display.reset();
    // Waits for a start still under way and drops its result, as the window takes its place. A
    // failure on the other thread is thrown here.
    if (preparing) std::exchange(preparing, {})->base.get();
    display = std::make_unique<Display>(DisplayKind::OnScreen, title);
    AdoptSize(*display);
}

void Window::PumpEvents() {
    // Without a window the size stays as SetSize left it, and events are left in the queue.
    if (!display || display->Kind() == DisplayKind::OffScreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) ForwardEvent(event, *display);
    AdoptSize(*display);
}

FrameStats Window::Draw() {
    if (GetDisplay().IsMinimized()) return {};
    // The request is used up by one frame. A minimized window returns before this, so the request
    // holds until a frame is really drawn.
    const bool waits = std::exchange(completesNextFrame, false);
    const FrameStats stats = display->Draw(waits ? PageLoading::Wait : PageLoading::InBackground);
    SDL_RenderPresent(display->Target());
    if (display->Kind() == DisplayKind::OffScreen) WaitUntilDrawn(*display);
    return stats;
}

void Window::CountFragments(bool counts) {
    countsFragments = counts;
    if (display) display->GetRenderer().CountFragments(counts);
}

std::span<const Batch> Window::Batches() const {
    return display ? display->GetRenderer().Batches() : std::span<const Batch>();
}

// The pages that wait to be shown go to the card while the driver paints, rather than in the frames after.
Screenshot Window::Capture() {
    GetDisplay().Draw(PageLoading::Wait);
    display->StartPainting();
    display->GetRenderer().SendPreloadedPages();
    const Vec2 size = display->PixelSize();
    Screenshot shot{static_cast<int>(size.x), static_cast<int>(size.y)};
    shot.pixels.resize(shot.width * shot.height);
    // The pitch is in bytes: 1280 pixels to a row make 5120.
    const int pitch = shot.width * kBytesPerPixel;
    CheckSdl(SDL_RenderReadPixels(display->Target(), nullptr, kScreenshotFormat, shot.pixels.data(), pitch) == 0,
             "read the picture");
    return shot;
}

void Window::SaveScreenshot(const std::string& pngFile) {
    Screenshot shot = Capture();
    // The surface borrows the pixels of `shot` without copying them, so `shot` must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 0,
                                                             shot.width * kBytesPerPixel, kScreenshotFormat));
    CheckSdl(surface && IMG_SavePNG(surface.get(), pngFile.c_str()) == 0, "write " + pngFile);
}

void Window::PrepareOffScreen() {
    // Does nothing once a display exists or a start is under way.
    if (!display && !preparing) preparing.reset(new Preparing{Display::StartOffScreen()});
}

// The prepared display is taken over first, so that the size check covers it too: one started at
// 1280 by 720 is replaced if the screen has since become 1920 by 1080.
Display& Window::GetDisplay() {
    if (preparing) display = std::make_unique<Display>(std::exchange(preparing, {})->base.get());
    // An off-screen surface cannot be resized.
    if (display && display->Kind() == DisplayKind::OffScreen && display->PixelSize() != Screen::Size()) display.reset();
    if (!display) display = std::make_unique<Display>(DisplayKind::OffScreen, "");
    // The display may be new, and a new renderer starts with counting off, so the choice is passed
    // on each time.
    display->GetRenderer().CountFragments(countsFragments);
    return *display;
}

}  // namespace engine
