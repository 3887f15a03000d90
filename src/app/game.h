#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/platform.h"

namespace engine {
class Runtime;
}

namespace vantorel {

struct GameOptions {
    /// Empty: a temporary folder that ends with the game.
    std::string dataDir;
    platform::Settings settings;
    /// Empty: the data folder's files on disk.
    platform::FilesMaker files;
    std::uint64_t seed = 1;
    /// The screen in pixels.
    int width = 1280;
    int height = 720;
    /// A repeatable run without sound device, keyring or browser, whose clock starts at `fixedTime` (time zone UTC)
    /// and moves with the frames.
    bool headless = true;
    platform::UtcTime fixedTime = platform::kDefaultFixedTime;
};

/// The whole game as an object; the window, the driver and the tests are thin programs over it. There is one at a
/// time, and when it ends nothing is left of it but its data folder, so another can start in the same process.
class Game {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Makes the runtime and the platform, and registers every scene. No game code has run yet, so the caller can
    /// still replace a service or write a file. Throws std::runtime_error for an unusable data folder.
    explicit Game(const GameOptions& options = {});
    /// Quits, if that has not happened yet.
    ~Game();

    /// For a program that will draw: has the pictures of the loading screen and the menu decoded while it opens its
    /// window.
    void PreloadArt();
    /// Starts the long-lived services and loads the first scene. The first Step does so if nobody has.
    void Start();
    /// One frame of the game's logic. Drawing is the caller's.
    void Step(float seconds = kFrameSeconds);
    /// As many fixed frames as fit in that time.
    void Run(float seconds);
    /// Tells every component that the game is ending, which saves it. Later steps do nothing.
    void Quit();

    Runtime& GetRuntime() { return *runtime; }

private:
    std::unique_ptr<Runtime> runtime;
    bool started = false;
};

}  // namespace vantorel
