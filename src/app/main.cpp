#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/quit_signals.h"

namespace vantorel {
namespace {

constexpr std::string_view kUsage = R"(Vantorel: cook, serve and rebuild a restaurant. The mouse is your finger.

Usage: vantorel [OPTION]...
  --data-dir DIR    where progress is kept (default: vantorel in $XDG_DATA_HOME or ~/.local/share)
  --size WxH        the window's first size in pixels (default: 1280x720)
  --settings FILE   a JSON file of server addresses, keys and links (see docs/platform.md)
  --help            show this text
  --version         show the version
)";

/// A little under a sixtieth of a second, so that a 60 Hz monitor sets the pace where it can.
constexpr std::chrono::milliseconds kShortestFrame{16};
/// After a longer hitch the game goes on where it was, rather than burning what is in the pans.
constexpr float kLongestStepSeconds = 0.1f;

void Play(GameOptions options) {
    platform::CatchQuitSignals();
    if (options.dataDir.empty()) options.dataDir = platform::DefaultDataFolder();
    options.headless = false;
    options.seed = std::random_device()();
    Game game(options);
    SetLogEnabled(Global<platform::Device>().IsDebugBuild());
    game.PreloadArt();
    auto& window = Global<Window>();
    window.Open("Vantorel");

    auto previous = std::chrono::steady_clock::now();
    while (!game.GetRuntime().IsQuitRequested() && !platform::IsQuitSignalled()) {
        const auto now = std::chrono::steady_clock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        window.PumpEvents();
        game.Step(std::min(seconds, kLongestStepSeconds));
        window.Draw();
        TakeFaults();  // They have been logged, and must not pile up.
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const auto commandLine = vantorel::CommandLine::Parse(arguments);
        if (commandLine.help) {
            fmt::print("{}", vantorel::kUsage);
        } else if (commandLine.version) {
            fmt::print("Vantorel {}\n", platform::Device::AppVersion());
        } else {
            vantorel::Play(commandLine.game);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantorel: {}\n", error.what());
        return 1;
    }
}
