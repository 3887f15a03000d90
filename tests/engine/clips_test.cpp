/*
 * Decodes the shipped sample clip and picture from memory, then feeds the decoders damaged, cut or
 * oversized input. The two sides report failure differently: OggClip throws a ClipError with a
 * reason, while DecodePicture and ReadPictureSize return an empty result. The expected sizes,
 * counts and times describe the sample files, so replacing a sample means changing them too.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/assets/asset_files.h"
#include "engine/media/ogg_clip.h"
#include "engine/render/picture.h"
#include "support/ogg_pages.h"

namespace vantorel {
namespace {

using engine::ClipError;
using engine::ClipLimits;
using engine::OggClip;
using engine::ReadAsset;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string SampleClip() {
    return ReadAsset("xpromo/sample.ogv");
}

std::string SamplePicture() {
    return ReadAsset("xpromo/sample.png");
}

TEST(OggClip, TheShippedClipDecodesFromMemoryAndMovesAndSounds) {
    OggClip clip(SampleClip(), ClipLimits{});
    const engine::ClipInfo& info = clip.Info();
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    EXPECT_DOUBLE_EQ(info.framesPerSecond, 24);
    EXPECT_EQ(info.frameCount, 96);
    EXPECT_DOUBLE_EQ(info.Seconds(), 4);
    ASSERT_TRUE(info.hasSound);

    // This is a copy, so it can still be compared after FrameAt has moved the clip on.
    const std::vector<std::uint32_t> first = clip.FrameAt(0)->data;
    // The sky, at the top left, is a light blue.
    const std::uint32_t sky = first[0];
    EXPECT_GT(sky & 0xff, sky >> 16 & 0xff);
    const std::vector<std::uint32_t> later = clip.FrameAt(1.3)->data;
    // 1.3 seconds at 24 frames a second make 31.2, so frame 31 is showing.
    EXPECT_EQ(clip.FrameIndex(), 31);
    EXPECT_NE(first, later);
    // Going back decodes again from the start, and gives the same pictures.
    EXPECT_EQ(clip.FrameAt(0)->data, first);
    EXPECT_EQ(clip.FrameAt(1.3)->data, later);
    // A time past the end gives the last of the 96 frames, index 95.
    clip.FrameAt(99);
    EXPECT_EQ(clip.FrameIndex(), 95);

    const auto sound = clip.DecodeSound();
    // The size counts the samples of all channels together, so it is divided by the channel count
    // as well as by the rate.
    const double seconds = static_cast<double>(sound->size()) / OggClip::kSoundChannels / OggClip::kSoundRate;
    EXPECT_NEAR(seconds, 4, 0.05);
    // The samples are compared by their distance from zero, but the one returned keeps its sign,
    // hence the second abs below. A peak over 3000 rules out a silent track.
    const auto loudest = std::ranges::max(*sound, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(loudest), 3000);
}

TEST(OggClip, RefusesWhatIsNotAClipWithinTheLimitsBeforeDecodingIt) {
    std::string rateZero = SampleClip();
    SetFrameRate(rateZero, 0, 1);
    std::string noDenominator = SampleClip();
    SetFrameRate(noDenominator, 24, 0);
    std::string slow = SampleClip();
    SetFrameRate(slow, 1, 1);  // 96 frames a second apart: over the minute
    // The headers and nothing more: no page tells how many frames there are.
    const std::string headersOnly = SampleClip().substr(0, SampleClip().find("OggS", 8000));

    // The sample is 640 by 360 with 96 frames in 4 seconds. Each limit set here lies just below
    // one of these values and the others keep their defaults, so a refusal can be put down to that
    // one limit.
    const struct {
        std::string bytes;
        ClipLimits limits;
        std::string reason;
    } cases[] = {
        // The decoder's own reading of the header refuses these before the check of the frame rate.
        {rateZero, {}, "video headers are damaged"},
        {noDenominator, {}, "video headers are damaged"},
        {slow, {}, "too long"},
        {SampleClip(), {.maxSeconds = 3.9}, "too long"},
        {SampleClip(), {.maxFrames = 95}, "too long"},
        {SampleClip(), {.maxWidth = 639}, "too large"},
        {SampleClip(), {.maxHeight = 359}, "too large"},
        {headersOnly, {}, "frame count is unknown"},
        {SampleClip().substr(0, 3000), {}, "ends within its headers"},
        {SamplePicture(), {}, "no Theora video"},
        {"", {}, "no Theora video"},
        {std::string(5000, 'x'), {}, "no Theora video"},
    };
    for (const auto& [bytes, limits, reason] : cases) {
        EXPECT_THAT([&] { OggClip(bytes, limits); }, ThrowsMessage<ClipError>(HasSubstr(reason))) << reason;
    }
}

TEST(Picture, TheShippedPictureDecodesFromMemory) {
    const std::optional<engine::Pixels> picture = engine::DecodePicture(SamplePicture(), 2048);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 540);
    ASSERT_EQ(picture->data.size(), 960u * 540);
    EXPECT_EQ(picture->data[0] >> 24, 0xffu);
    // The width of 960 is one over this cap, so no picture comes back.
    EXPECT_FALSE(engine::DecodePicture(SamplePicture(), 959));
}

/// A JPEG's first bytes up to the frame header, which says it is `width` by `height`.
std::string JpegHeader(int width, int height) {
    std::string bytes = "\xff\xd8\xff\xe0";
    // The length is passed because the bytes hold zeros, at which a plain literal would end.
    bytes += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    bytes += std::string("\xff\xc0\x00\x11\x08", 5);
    // Height goes before width, each with its high byte first: a width of 3000 becomes 0x0b, 0xb8.
    bytes += {static_cast<char>(height >> 8), static_cast<char>(height & 0xff), static_cast<char>(width >> 8),
              static_cast<char>(width & 0xff)};
    return bytes + std::string(12, '\1');
}

TEST(Picture, TheSizeIsReadFromTheHeaderAndAPictureTooLargeIsNeverDecoded) {
    std::string wide = SamplePicture();
    // A PNG keeps its width in bytes 16 to 19, high byte first. The header's checksum is not
    // renewed here, so ReadPictureSize has to give the width without insisting on it.
    wide[16] = 0;
    wide[17] = 0;
    wide[18] = 0x08;
    wide[19] = 0x01;  // 2049 pixels wide
    EXPECT_EQ(engine::ReadPictureSize(wide)->width, 2049);
    EXPECT_FALSE(engine::DecodePicture(wide, 2048));

    EXPECT_EQ(engine::ReadPictureSize(JpegHeader(3000, 20))->width, 3000);
    EXPECT_EQ(engine::ReadPictureSize(JpegHeader(3000, 20))->height, 20);
    EXPECT_FALSE(engine::DecodePicture(JpegHeader(3000, 20), 2048));
    // Within the caps, but no picture behind its header.
    EXPECT_FALSE(engine::DecodePicture(JpegHeader(30, 20), 2048));
    // A picture cut off after its header must give nothing, not a partly filled image.
    EXPECT_FALSE(engine::DecodePicture(SamplePicture().substr(0, 200), 2048));
    // Other formats, and a PNG that ends within its signature, yield an empty result from both
    // functions.
    for (const std::string& other : {std::string("GIF89a\x10\x00\x10\x00"), SampleClip(), std::string("\x89PNG")}) {
        EXPECT_FALSE(engine::ReadPictureSize(other));
        EXPECT_FALSE(engine::DecodePicture(other, 2048));
    }
}

}  // namespace
}  // namespace vantorel
