#pragma once

// Edits Ogg pages in place, for tests that need a clip which is wrong in one particular way.

#include <array>
#include <cstdint>
#include <string>

namespace vantorel {

/// Puts right the checksum of the page that starts at `at`, after its bytes were changed.
inline void FixOggChecksum(std::string& bytes, std::size_t at) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000u ? value << 1 ^ 0x04c11db7u : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    std::size_t length = 27 + byte(at + 26);
    for (int i = 0; i < byte(at + 26); ++i) length += byte(at + 27 + i);
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = 0;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum = sum << 8 ^ table[(sum >> 24) ^ byte(at + i)];
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = static_cast<char>(sum >> (8 * i));
}

/// The video's frame rate, as numerator and denominator, in the clip's first page, which holds the video's
/// identification header alone.
inline void SetFrameRate(std::string& clip, std::uint32_t numerator, std::uint32_t denominator) {
    // The page's header, one lacing value, then the packet: its type and name (7 bytes), version (3), size in blocks
    // (4), picture size (6) and offset (2).
    constexpr std::size_t kRate = 27 + 1 + 22;
    for (int i = 0; i < 4; ++i) {
        clip[kRate + i] = static_cast<char>(numerator >> (8 * (3 - i)));
        clip[kRate + 4 + i] = static_cast<char>(denominator >> (8 * (3 - i)));
    }
    FixOggChecksum(clip, 0);
}

}  // namespace vantorel
