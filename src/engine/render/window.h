#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw_batches.h"
#include "engine/render/frame_stats.h"

namespace engine {

class Display;

/// The pixels of a frame, row by row from the top left.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Color At(int x, int y) const { return Color::Hex(pixels.at(y * width + x)); }
};

/// Where the game is seen, reached by `Global<Window>()`. Unless it is opened, it draws off the screen at
/// Screen::Size(), and starts OpenGL only when first asked for a picture. Failures throw std::runtime_error.
class Window {
public:
    Window();
    ~Window();

    /// Shows a resizable window of Screen::Size().
    void Open(const std::string& title);
    /// Starts the graphics driver for drawing off the screen on another thread, so that it is ready by the first
    /// picture. Changes nothing that is drawn.
    void PrepareOffScreen();
    /// Hands what the player did to Input, and size, focus and closing to the runtime. Call it before each step.
    void PumpEvents();
    /// Draws and shows a frame. It waits for the monitor where the system allows that, so also limit the rate.
    /// A sprite whose page is still loading is drawn from the page's small copy, or left out if there is none yet.
    FrameStats Draw();
    /// The next Draw waits for the pages that it shows, as Capture does: for the first frame of a scene, which a
    /// loading screen may hide.
    void CompleteNextFrame() { completesNextFrame = true; }

    /// Has each frame count the fragments that it paints (FrameStats::fragments), which makes it wait for the driver.
    void CountFragments(bool counts);

    /// The draw calls of the last frame, to tell what they draw. Empty before the first.
    std::span<const Batch> Batches() const;

    /// Waits for whatever it shows to load.
    Screenshot Capture();
    void SaveScreenshot(const std::string& pngFile);

private:
    Display& GetDisplay();

    std::unique_ptr<Display> display;
    struct Preparing;
    std::unique_ptr<Preparing> preparing;
    bool completesNextFrame = false;
    bool countsFragments = false;
};

}  // namespace engine
