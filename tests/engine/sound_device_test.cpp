#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// The device is SDL's silent one, so that the test needs no sound card; the mixer behind it is the real one, which is
/// loaded only when a device opens.
TEST(SoundDevice, OpensThroughTheMixerItLoadsAndPlaysEffectsAndMusicUntilItCloses) {
    std::vector<std::string> errors;
    const LogRedirect record{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioOutput> device = OpenSoundDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);

    const std::string effect = AssetPath("sounds/BankBundle.ogg");
    const std::string track = AssetPath("music/kitchen.ogg");
    const std::vector<std::int16_t> tone(2 * 4410, 1000);
    const AudioOutput::Voice playing[] = {
        {static_cast<SoundHandle>(1), effect, SoundGroup::Effects, false, false, 1},
        {static_cast<SoundHandle>(2), "tone", SoundGroup::Effects, true, true, 0.5f, tone},
        {static_cast<SoundHandle>(3), track, SoundGroup::Music, true, false, 0.8f},
    };
    device->Update(playing);
    device->Update(std::span(playing).subspan(1));
    device->Update({});
    device.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
