#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The usual CRC-32 (reflected, polynomial 0xEDB88320, all bits set at the start and inverted at the end). Pass the
/// result of the bytes before to go on where they stopped: Crc32(b, Crc32(a)) == Crc32(a + b).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace engine
