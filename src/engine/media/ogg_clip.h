#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/pixels.h"

namespace engine {

/// Why a clip is refused.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The largest clip that is opened.
struct ClipLimits {
    int maxWidth = 1280;
    int maxHeight = 720;
    double maxSeconds = 60;
    std::int64_t maxFrames = 1800;
};

struct ClipInfo {
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    std::int64_t frameCount = 0;
    bool hasSound = false;

    double Seconds() const { return static_cast<double>(frameCount) / framesPerSecond; }
};

/// A clip held in memory: an Ogg stream of Theora video with at most one Vorbis sound track. It reads only the bytes
/// that it was given; there is no file or address behind it.
class OggClip {
public:
    /// The sound's rate and channels, as the mixer plays it.
    static constexpr int kSoundRate = 44100;
    static constexpr int kSoundChannels = 2;

    /// Reads the headers, and the frame count from the last page of the video, and checks them against `limits`
    /// before anything is decoded. Throws ClipError for anything that is not such a clip, for a frame rate of 0, an
    /// unknown frame count, or a clip beyond the limits.
    OggClip(std::string bytes, const ClipLimits& limits);
    ~OggClip();
    OggClip(const OggClip&) = delete;
    OggClip& operator=(const OggClip&) = delete;

    const ClipInfo& Info() const { return info; }

    /// The frame shown at `seconds` from the start; past the end, the last one. Decodes forwards from the last frame
    /// asked for, or from the start for an earlier time. Before any frame decodes, it is black.
    const std::shared_ptr<Pixels>& FrameAt(double seconds);
    /// The index of the frame that FrameAt gave last, or -1.
    std::int64_t FrameIndex() const { return shownIndex; }

    /// The whole sound track, decoded, as 16-bit samples at kSoundRate with kSoundChannels interleaved; empty
    /// without one. At most as long as the limits allow.
    std::shared_ptr<const std::vector<std::int16_t>> DecodeSound() const;

private:
    struct Video;

    void Rewind();
    void ConvertFrame();

    std::string bytes;
    ClipLimits limits;
    ClipInfo info;
    int videoSerial = 0;
    int soundSerial = -1;
    std::unique_ptr<Video> video;
    std::shared_ptr<Pixels> frame;
    std::int64_t decodedIndex = -1;
    std::int64_t shownIndex = -1;
    bool convertedShown = false;
};

}  // namespace engine
