#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// Others are the effects that their owners start and stop, such as a pan's sizzle, which a level can turn down
/// apart from the rest.
enum class SoundGroup { Effects, Music, Others };

/// Names one playing of a sound. Harmless to use once that has ended.
enum class SoundHandle { None };

/// A sound device. It decides nothing: once a frame it is told all that should be heard.
class AudioOutput {
public:
    struct Voice {
        SoundHandle handle;
        std::string_view path;
        SoundGroup group;
        bool loop;
        bool paused;
        float gain;
        /// For a sound made in memory, whose path is only its name: 16-bit stereo at the device's rate. They last as
        /// long as the device.
        std::span<const std::int16_t> samples = {};
    };

    virtual ~AudioOutput() = default;
    /// Starts the voices that are new, adjusts the known ones and stops those that are missing.
    virtual void Update(std::span<const Voice> voices) = 0;
};

/// The system's sound device, or null where there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace engine
