/*
 * Plays an Ogg clip of Theora video, with an optional Vorbis track, out of memory. PageReader cuts
 * the bytes into pages, Headers finds the streams and reads their headers, and Video joins them to
 * a decoder that only runs forwards. The constructor checks size and length, FrameAt then decodes
 * packets up to the wanted frame, and ConvertFrame writes the result into one shared picture.
 * DecodeSound reads the same bytes again with Headers of its own, so it does not disturb the
 * video's place. The readers only view OggClip's `bytes`, which must stay unchanged while they
 * live.
 */
#include "engine/media/ogg_clip.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kFeedBytes = 4096;
constexpr std::string_view kCapture = "OggS";
constexpr int kPageHeaderBytes = 27;
/// The header packets that each codec starts with.
constexpr int kHeaderPackets = 3;

/// Pages from bytes in memory, in order. Bytes that are not a page are skipped.
class PageReader {
public:
    explicit PageReader(std::string_view bytes) : bytes(bytes) { ogg_sync_init(&sync); }
    ~PageReader() { ogg_sync_clear(&sync); }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // A negative result says that bytes were skipped, and the loop tries again; 0 asks for more
    // bytes, which ends the reading once none are left. 10000 bytes are fed as 4096, 4096 and
    // 1808. The page points into the sync buffer, so it has to be used before the next call.
    bool Next(ogg_page& page) {
        while (true) {
            const int result = ogg_sync_pageout(&sync, &page);
            if (result == 1) return true;
            if (result < 0) continue;
            if (at >= bytes.size()) return false;
            const std::size_t count = std::min(kFeedBytes, bytes.size() - at);
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(count));
            if (!buffer) return false;
            std::memcpy(buffer, bytes.data() + at, count);
            ogg_sync_wrote(&sync, static_cast<long>(count));
            at += count;
        }
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
    ogg_sync_state sync;
};

// Goes from the last byte to the first: 34 12 in hex gives 12, then 1234. The cast keeps a byte
// from 80 up from being widened as a negative number. The caller checks that the bytes are there.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The granule position of the last whole page of the stream `serial`, or -1.
std::int64_t LastGranule(std::string_view bytes, int serial) {
    // Searches backwards, so a long clip is not walked from its start. A match is only a
    // candidate, as the capture letters can also occur in packet data; when a check fails, the
    // search goes on before it.
    std::size_t end = bytes.size();
    while (end > 0) {
        const std::size_t at = bytes.rfind(kCapture, end - 1);
        if (at == std::string_view::npos) return -1;
        end = at;
        if (at + kPageHeaderBytes > bytes.size() || bytes[at + 4] != 0) continue;
        const auto segments = static_cast<std::uint8_t>(bytes[at + 26]);
        if (at + kPageHeaderBytes + segments > bytes.size()) continue;
        std::size_t length = kPageHeaderBytes + segments;
        // The page's length is header, table and the sum of the table: segments of 255 and 10
        // bytes make 27 + 2 + 265 = 294.
        for (int i = 0; i < segments; ++i) length += static_cast<std::uint8_t>(bytes[at + kPageHeaderBytes + i]);
        if (at + length > bytes.size()) continue;
        if (static_cast<int>(LittleEndian(bytes, at + 14, 4)) != serial) continue;
        const auto granule = static_cast<std::int64_t>(LittleEndian(bytes, at + 6, 8));
        // A page on which no packet ends carries -1 and says nothing of the time.
        if (granule != -1) return granule;
    }
    return -1;
}

/// Whether the packet begins as a Theora stream's first header does.
bool IsVideoIdentification(const ogg_packet& packet) {
    constexpr std::string_view kStart{"\x80theora", 7};
    return packet.packet && packet.bytes >= static_cast<long>(kStart.size()) &&
           std::string_view(reinterpret_cast<const char*>(packet.packet), kStart.size()) == kStart;
}

/// The headers of both codecs, read from the start of the bytes, and the streams positioned after them.
struct Headers {
    explicit Headers(std::string_view bytes) : reader(bytes) {
        th_info_init(&videoInfo);
        th_comment_init(&videoComment);
        vorbis_info_init(&soundInfo);
        vorbis_comment_init(&soundComment);
    }
    ~Headers() {
        if (setup) th_setup_free(setup);
        th_info_clear(&videoInfo);
        th_comment_clear(&videoComment);
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
        if (hasVideo) ogg_stream_clear(&video);
        if (hasSound) ogg_stream_clear(&sound);
    }
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;

    /// Gives a page to both streams; each takes only its own.
    void Feed(ogg_page& page) {
        if (hasVideo) ogg_stream_pagein(&video, &page);
        if (hasSound) ogg_stream_pagein(&sound, &page);
    }

    // Takes the opening pages first, which tell the codecs apart, then the rest of the headers.
    // Data packets that arrive while the other stream's headers are still awaited stay in their
    // own stream for later.
    void Read() {
        ogg_page page;
        ogg_packet packet;
        // Every stream starts with a page that opens it, before any other page.
        while (reader.Next(page)) {
            if (!ogg_page_bos(&page)) {
                // This page already belongs to a stream and would be lost if it were not fed here.
                Feed(page);
                break;
            }
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&page));
            ogg_stream_pagein(&test, &page);
            packet = {};
            if (ogg_stream_packetout(&test, &packet) == 1) {
                // A codec is recognised by whether it accepts the first packet. Further streams of
                // a codec already found, and those of other kinds, are cleared below and ignored.
                if (!hasVideo && th_decode_headerin(&videoInfo, &videoComment, &setup, &packet) > 0) {
                    // The copy takes over the buffers of `test`, so this path must not clear it.
                    std::memcpy(&video, &test, sizeof test);
                    hasVideo = true;
                    videoHeaders = 1;
                    continue;
                }
                if (!hasSound && vorbis_synthesis_headerin(&soundInfo, &soundComment, &packet) == 0) {
                    std::memcpy(&sound, &test, sizeof test);
                    hasSound = true;
                    soundHeaders = 1;
                    continue;
                }
            }
            // Settled before `test` is cleared, because the packet points into its memory.
            const bool damagedVideo = !hasVideo && IsVideoIdentification(packet);
            ogg_stream_clear(&test);
            if (damagedVideo) throw ClipError("The clip's video headers are damaged");
        }
        if (!hasVideo) throw ClipError("The clip holds no Theora video");

        while (videoHeaders < kHeaderPackets || (hasSound && soundHeaders < kHeaderPackets)) {
            while (videoHeaders < kHeaderPackets) {
                const int result = ogg_stream_packetpeek(&video, &packet);
                if (result == 0) break;
                if (result < 0) throw ClipError("The clip's video headers are damaged");
                if (th_decode_headerin(&videoInfo, &videoComment, &setup, &packet) <= 0) {
                    throw ClipError("The clip's video headers are damaged");
                }
                ogg_stream_packetout(&video, &packet);
                ++videoHeaders;
            }
            while (hasSound && soundHeaders < kHeaderPackets) {
                const int result = ogg_stream_packetout(&sound, &packet);
                if (result == 0) break;
                if (result < 0 || vorbis_synthesis_headerin(&soundInfo, &soundComment, &packet) != 0) {
                    // A sound track that cannot be read is left out; the video still plays.
                    ogg_stream_clear(&sound);
                    hasSound = false;
                    break;
                }
                ++soundHeaders;
            }
            if (videoHeaders >= kHeaderPackets && (!hasSound || soundHeaders >= kHeaderPackets)) break;
            if (!reader.Next(page)) throw ClipError("The clip ends within its headers");
            Feed(page);
        }
    }

    PageReader reader;
    th_info videoInfo;
    th_comment videoComment;
    th_setup_info* setup = nullptr;
    vorbis_info soundInfo;
    vorbis_comment soundComment;
    // Not set up until hasVideo or hasSound says so; nothing may touch them before.
    ogg_stream_state video;
    ogg_stream_state sound;
    bool hasVideo = false;
    bool hasSound = false;
    int videoHeaders = 0;
    int soundHeaders = 0;
};

int RoundUpToBlocks(int pixels) {
    return (pixels + 15) / 16 * 16;
}

}  // namespace

// The decoder and its place in the stream, which must move together. Going back means building a
// new one.
struct OggClip::Video {
    explicit Video(std::string_view bytes) : headers(bytes) {
        headers.Read();
        decoder = th_decode_alloc(&headers.videoInfo, headers.setup);
        if (!decoder) throw ClipError("The clip's video headers are damaged");
    }
    ~Video() { th_decode_free(decoder); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool NextPacket(ogg_packet& packet) {
        while (true) {
            const int result = ogg_stream_packetout(&headers.video, &packet);
            if (result == 1) return true;
            if (result < 0) continue;  // a gap: the next packet after it
            ogg_page page;
            if (!headers.reader.Next(page)) return false;
            // Pages of the sound come by here too; the video stream refuses them and the loop asks
            // for the next.
            ogg_stream_pagein(&headers.video, &page);
        }
    }

    Headers headers;
    th_dec_ctx* decoder = nullptr;
    bool ended = false;
};

// `bytes` is declared before `video`, so it is filled before Video views it, and it outlives it.
OggClip::OggClip(std::string clipBytes, const ClipLimits& limits) : bytes(std::move(clipBytes)), limits(limits) {
    video = std::make_unique<Video>(bytes);
    const th_info& header = video->headers.videoInfo;
    if (header.fps_numerator == 0 || header.fps_denominator == 0) throw ClipError("The clip's frame rate is 0");
    if (header.pic_width == 0 || header.pic_height == 0) throw ClipError("The clip has no picture");
    if (header.pixel_fmt == TH_PF_RSVD) throw ClipError("The clip's pixel format is unknown");
    // The coded frame is made of whole blocks and may be larger than the picture: by the default
    // limits up to 1280 + 256 = 1536 across and 720 + 256 = 976 down.
    if (static_cast<long>(header.pic_width) > limits.maxWidth ||
        static_cast<long>(header.pic_height) > limits.maxHeight ||
        static_cast<long>(header.frame_width) > RoundUpToBlocks(limits.maxWidth) + 256 ||
        static_cast<long>(header.frame_height) > RoundUpToBlocks(limits.maxHeight) + 256) {
        throw ClipError("The clip is too large");
    }
    // ConvertFrame reads from pic_x and pic_y on without checking; this keeps it inside the
    // planes.
    if (header.pic_x + header.pic_width > header.frame_width ||
        header.pic_y + header.pic_height > header.frame_height) {
        throw ClipError("The clip's picture lies outside its frame");
    }
    videoSerial = video->headers.video.serialno;
    if (video->headers.hasSound) soundSerial = video->headers.sound.serialno;

    const std::int64_t granule = LastGranule(bytes, videoSerial);
    const std::int64_t lastFrame = granule < 0 ? -1 : th_granule_frame(video->decoder, granule);
    if (lastFrame < 0) throw ClipError("The clip's frame count is unknown");
    info = {
        .width = static_cast<int>(header.pic_width),
        .height = static_cast<int>(header.pic_height),
        .framesPerSecond = static_cast<double>(header.fps_numerator) / header.fps_denominator,
        .frameCount = lastFrame + 1,
        .hasSound = video->headers.hasSound,
    };
    // By the default limits 1501 frames at 25 a second fail on time, with 60.04 seconds, and 1801
    // at 60 a second fail on their number.
    if (!std::isfinite(info.Seconds()) || info.frameCount > limits.maxFrames || info.Seconds() > limits.maxSeconds) {
        throw ClipError("The clip is too long");
    }
    // Opaque black until something decodes. The same object is written over for each new picture,
    // so whoever holds the pointer sees it change.
    frame = std::make_shared<Pixels>(Pixels{
        .width = info.width,
        .height = info.height,
        .data = std::vector<std::uint32_t>(static_cast<std::size_t>(info.width) * info.height, 0xff000000),
    });
}

OggClip::~OggClip() = default;

void OggClip::Rewind() {
    // Theora frames build on earlier ones, so going back means decoding from the start; the new
    // Video also resets `ended`.
    video = std::make_unique<Video>(bytes);
    decodedIndex = -1;
}

const std::shared_ptr<Pixels>& OggClip::FrameAt(double seconds) {
    // At 30 frames a second 1.51 seconds give floor(45.3) = 45. The upper bound is applied before
    // the conversion, so a huge time cannot overflow the integer.
    const double wanted = std::floor(std::max(0.0, seconds) * info.framesPerSecond);
    const std::int64_t target = static_cast<std::int64_t>(std::min(wanted, static_cast<double>(info.frameCount - 1)));
    if (target < decodedIndex) Rewind();
    bool decoded = false;
    ogg_packet packet;
    while (decodedIndex < target && !video->ended) {
        if (!video->NextPacket(packet)) {
            video->ended = true;
            break;
        }
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(video->decoder, &packet, &granule);
        // A duplicate counts as a frame but leaves the picture as it was, so it alone calls for no
        // conversion.
        if (result == 0 || result == TH_DUPFRAME) {
            ++decodedIndex;
            decoded = decoded || result == 0;
        }
    }
    // Only the last picture is converted: going from frame 10 to 40 decodes 30 frames and converts
    // once.
    if (decoded) ConvertFrame();
    shownIndex = decodedIndex;
    return frame;
}

void OggClip::ConvertFrame() {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(video->decoder, planes) != 0) return;
    const th_info& header = video->headers.videoInfo;
    // Formats 4:2:0 and 4:2:2 halve the chroma across, and only 4:2:0 halves it down; 4:4:4 shifts
    // neither.
    const int xShift = (header.pixel_fmt & 1) ? 0 : 1;
    const int yShift = (header.pixel_fmt & 2) ? 0 : 1;
    for (int y = 0; y < info.height; ++y) {
        const int row = static_cast<int>(header.pic_y) + y;
        const unsigned char* luma = planes[0].data + static_cast<std::ptrdiff_t>(row) * planes[0].stride;
        const unsigned char* blue = planes[1].data + static_cast<std::ptrdiff_t>(row >> yShift) * planes[1].stride;
        const unsigned char* red = planes[2].data + static_cast<std::ptrdiff_t>(row >> yShift) * planes[2].stride;
        std::uint32_t* out = frame->data.data() + static_cast<std::size_t>(y) * info.width;
        for (int x = 0; x < info.width; ++x) {
            const int column = static_cast<int>(header.pic_x) + x;
            // The factors are scaled by 256, which clamp shifts away again, and the added 128
            // rounds. Luma 235 with neutral chroma gives 298 * 219 + 128 = 65390, and so 255; luma
            // 16 gives 0.
            const int c = 298 * (luma[column] - 16);
            const int d = blue[column >> xShift] - 128;
            const int e = red[column >> xShift] - 128;
            const auto clamp = [](int value) { return static_cast<std::uint32_t>(std::clamp(value >> 8, 0, 255)); };
            const std::uint32_t r = clamp(c + 409 * e + 128);
            const std::uint32_t g = clamp(c - 100 * d - 208 * e + 128);
            const std::uint32_t b = clamp(c + 516 * d + 128);
            out[x] = 0xff000000u | r << 16 | g << 8 | b;
        }
    }
}

std::shared_ptr<const std::vector<std::int16_t>> OggClip::DecodeSound() const {
    auto result = std::make_shared<std::vector<std::int16_t>>();
    if (soundSerial < 0) return result;
    Headers headers(bytes);
    try {
        headers.Read();
    } catch (const ClipError&) {
        return result;
    }
    if (!headers.hasSound || headers.soundInfo.rate <= 0 || headers.soundInfo.channels <= 0) return result;
    const long rate = headers.soundInfo.rate;
    const int channels = headers.soundInfo.channels;
    vorbis_dsp_state dsp;
    vorbis_block block;
    if (vorbis_synthesis_init(&dsp, &headers.soundInfo) != 0) return result;
    vorbis_block_init(&dsp, &block);

    // Left and right at the track's own rate, then taken to the mixer's.
    std::vector<float> left, right;
    // 60 seconds at 48000 give room for 2880000 samples a side; a longer track is cut there.
    const auto most = static_cast<std::size_t>(std::ceil(limits.maxSeconds * static_cast<double>(rate)));
    ogg_packet packet;
    ogg_page page;
    bool full = false;
    while (!full) {
        const int packetResult = ogg_stream_packetout(&headers.sound, &packet);
        if (packetResult < 0) continue;
        if (packetResult == 0) {
            if (!headers.reader.Next(page)) break;
            ogg_stream_pagein(&headers.sound, &page);
            continue;
        }
        if (vorbis_synthesis(&block, &packet) != 0 || vorbis_synthesis_blockin(&dsp, &block) != 0) continue;
        float** pcm = nullptr;
        int count = 0;
        while ((count = vorbis_synthesis_pcmout(&dsp, &pcm)) > 0) {
            const auto take = static_cast<int>(std::min<std::size_t>(count, most - left.size()));
            for (int i = 0; i < take; ++i) {
                left.push_back(pcm[0][i]);
                right.push_back(pcm[channels > 1 ? 1 : 0][i]);
            }
            // Tells the decoder that all of `count` is used up, even what the limit cut off;
            // otherwise vorbis_synthesis_pcmout would offer the same samples for ever.
            vorbis_synthesis_read(&dsp, count);
            if (left.size() >= most) full = true;
        }
    }
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);

    // Track samples per sample of the mixer: from 22050 it is 0.5, so output 3 lies at 1.5,
    // halfway between samples 1 and 2.
    const double step = static_cast<double>(rate) / kSoundRate;
    // An empty track makes 0 frames, which also keeps the loop below from computing size() - 1 of
    // nothing.
    const auto frames = static_cast<std::size_t>(static_cast<double>(left.size()) / step);
    result->resize(frames * kSoundChannels);
    // Clamped first, as decoded sound can go past 1 and would then not fit into 16 bits.
    const auto sample = [](float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
    };
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto low = std::min(static_cast<std::size_t>(at), left.size() - 1);
        const std::size_t high = std::min(low + 1, left.size() - 1);
        const auto share = static_cast<float>(at - static_cast<double>(low));
        (*result)[i * 2] = sample(left[low] + (left[high] - left[low]) * share);
        (*result)[i * 2 + 1] = sample(right[low] + (right[high] - right[low]) * share);
    }
    return result;
}

}  // namespace engine
