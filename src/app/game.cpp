/*
 * Puts one game together and drives it frame by frame. The constructor makes the runtime first,
 * then the platform, and registers the features last. Start restores the language, connects the
 * long-lived services and loads the first scene; Step calls it on demand, so a caller may begin
 * with Step or Run.
 */
#include "app/game.h"

#include <cmath>

#include "app/registry.h"
#include "core/save/gprefs_save_utility.h"
#include "core/services/attribution.h"
#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "engine/audio/audio.h"
#include "engine/render/page_textures.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

constexpr std::string_view kLanguageKey = "Language";

/// Speaks the language that the player chose, or else the device's, and remembers later choices.
void RestoreLanguage(Runtime& runtime) {
    auto& localization = Global<Localization>();
    auto& stored = Global<platform::StoredSettings>();
    localization.SetLanguage(stored.GetString(kLanguageKey, Global<platform::Device>().LanguageCode()));
    // Subscribed after the language is set, so that falling back to the device's language is not
    // stored as the player's choice.
    localization.languageChanged.Subscribe(
        &runtime, [&] { stored.SetString(kLanguageKey, localization.CurrentLanguage().name); });
}

}  // namespace

Game::Game(const GameOptions& options) : runtime(std::make_unique<Runtime>(options.seed)) {
    platform::ProvidePlatform({
        .dataDir = options.dataDir,
        .files = options.files,
        .settings = options.settings,
        .simulated = options.headless,
        .fixedTime = options.fixedTime,
    });
    Screen::SetSize(options.width, options.height);
    if (!options.headless) Global<Audio>().SetOutput(OpenSoundDevice());
    RegisterFeatures();
}

Game::~Game() = default;

void Game::PreloadArt() {
    for (const char* atlas : {"loading", "ui", "menu", "customers"}) PageTextures::Preload(atlas);
}

void Game::Start() {
    // The flag is set before the work begins, so a second call returns at once, and Step can call
    // this in every frame.
    if (std::exchange(started, true)) return;
    RestoreLanguage(*runtime);
    Global<GPrefsSaveUtility>().failing.Subscribe(runtime.get(), [] { InfoCanvas::ShowInfo(Translate("disk_full")); });
    SoundManager::Start();
    AdjustManager::InitializeAdjust();
    Scenes().Load("Landing", LoadSceneMode::Single);
}

void Game::Step(float seconds) {
    // Tested before Start, so a game that has quit before its first frame is not started by a
    // later step.
    if (runtime->IsQuitting()) return;
    Start();
    runtime->Step(seconds);
}

void Game::Run(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 steps, 0.02 s (1.2 frames) gives one, and
    // less than half a frame gives none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Game::Quit() {
    runtime->Quit();
}

}  // namespace vantorel
