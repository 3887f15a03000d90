// Any bytes either open as a clip within the limits or throw ClipError; an opened clip decodes its frames, forwards
// and back, and its sound, without reading outside what it was given.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/media/ogg_clip.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const ClipLimits limits;
    try {
        OggClip clip(std::string(reinterpret_cast<const char*>(data), size), limits);
        const ClipInfo& info = clip.Info();
        if (info.width > limits.maxWidth || info.height > limits.maxHeight || info.frameCount > limits.maxFrames ||
            !(info.Seconds() <= limits.maxSeconds) || info.frameCount < 1) {
            std::abort();
        }
        for (const double seconds : {0.0, 0.5, 100.0, 0.1}) {
            const Pixels& frame = *clip.FrameAt(seconds);
            if (frame.width != info.width || frame.data.size() != static_cast<std::size_t>(info.width) * info.height) {
                std::abort();
            }
        }
        const auto sound = clip.DecodeSound();
        const auto most =
            static_cast<std::size_t>((limits.maxSeconds + 1) * OggClip::kSoundRate) * OggClip::kSoundChannels;
        if (sound->size() > most || sound->size() % OggClip::kSoundChannels != 0) std::abort();
    } catch (const ClipError&) {
    }
    return 0;
}
