#pragma once

#include <optional>
#include <string_view>

#include "engine/render/pixels.h"

namespace engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// What a PNG or JPEG file says its size is, from its header alone: none for other bytes, or a header cut short.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

/// Decodes a PNG or JPEG held in memory. None for anything else, for a file that does not decode, and for a picture
/// wider or higher than `maxSide`, which is known from the header before anything is decoded.
std::optional<Pixels> DecodePicture(std::string_view bytes, int maxSide);

}  // namespace engine
