/*
 * Reads the size of a PNG or JPEG from its raw bytes, and decodes such a picture into
 * premultiplied pixels. The size comes first and is held against the limit, so an oversized
 * picture is turned away before the library allocates anything for it. What the library decodes
 * must then match that size, and is converted to the engine's pixel format and copied row by row.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstdint>

#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Checks no bounds; callers make sure that the bytes are there. The cast to unsigned keeps a byte
// such as 0xff from spreading its sign over the higher bits. Bytes 01 2C give 300.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

bool IsPng(std::string_view bytes) {
    return bytes.starts_with(kPngSignature);
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
    // The first chunk is the header: its length, "IHDR", the width and the height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // The signature, length and name fill 16 bytes, so the width is at 16 and the height at 20.
    // Values beyond an int are capped, as the cast would otherwise make them negative.
    return PictureSize{static_cast<int>(std::min<std::uint32_t>(BigEndian(bytes, 16, 4), INT32_MAX)),
                       static_cast<int>(std::min<std::uint32_t>(BigEndian(bytes, 20, 4), INT32_MAX))};
}

/// The first start-of-frame segment holds the size; segments before it are skipped by their lengths.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
    // Starts behind the two bytes of the start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {  // padding
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // the end, or the scan, before any frame
        // The length counts its own two bytes but not the marker. Below 2 it is malformed.
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        // These three lie in the range of the frame markers but are other kinds of segment.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // Marker, length and precision take five bytes, then come the height and the width,
            // two bytes each and in that order.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                               static_cast<int>(BigEndian(bytes, at + 5, 2))};
        }
        // A segment at 2 with length 16 puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    if (IsJpeg(bytes)) return JpegSize(bytes);
    return std::nullopt;
}

std::optional<Pixels> DecodePicture(std::string_view bytes, int maxSide) {
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0 || size->width > maxSide || size->height > maxSide) {
        return std::nullopt;
    }
    // The bytes are read in place, so they must stay valid until the decoding below is done. The 1
    // passed to the loader makes it close the source, also on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    // Only the two kinds that the header was read for, whatever else the library knows.
    const Surface decoded(IMG_LoadTyped_RW(source, 1, IsPng(bytes) ? "PNG" : "JPG"));
    // The limit was checked against the header, so a decoded picture of another size is refused.
    if (!decoded || decoded->w != size->width || decoded->h != size->height) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
    if (!converted) return std::nullopt;

    Pixels pixels{.width = converted->w, .height = converted->h};
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    SDL_LockSurface(converted.get());
    for (int y = 0; y < pixels.height; ++y) {
        // The pitch is in bytes and may include padding, so each row is found by it; the output
        // rows have no gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(converted->pixels) +
                                                                 y * converted->pitch);
        std::uint32_t* out = pixels.data.data() + static_cast<std::size_t>(y) * pixels.width;
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 255) {
                out[x] = pixel;
            } else {
                // Colours are multiplied by alpha, as premultiplied blending expects: 0x80ff8000
                // becomes 0x80804000. Opaque pixels would come out unchanged, which is why they
                // skip this.
                const std::uint32_t r = (pixel >> 16 & 0xff) * alpha / 255;
                const std::uint32_t g = (pixel >> 8 & 0xff) * alpha / 255;
                const std::uint32_t b = (pixel & 0xff) * alpha / 255;
                out[x] = alpha << 24 | r << 16 | g << 8 | b;
            }
        }
    }
    SDL_UnlockSurface(converted.get());
    return pixels;
}

}  // namespace engine
