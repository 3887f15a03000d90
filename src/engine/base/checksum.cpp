/*
 * Computes CRC-32 checksums one byte at a time, from a table that is built at compile time.
 */
#include "engine/base/checksum.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t value = byte;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? 0xEDB88320u : 0);
        table[byte] = value;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t before) {
    // Undoes the inversion at the end of the call before; the default of 0 becomes all bits set.
    std::uint32_t value = ~before;
    for (const unsigned char byte : bytes) value = kTable[(value ^ byte) & 0xFF] ^ (value >> 8);
    return ~value;
}

}  // namespace engine
