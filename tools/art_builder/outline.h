#pragma once

#include <optional>
#include <vector>

#include "image.h"

namespace art {

struct Corner {
    float x = 0;
    float y = 0;
};

/// A convex polygon of at most kOutlineCorners corners, in pixels from the image's top left and within it, that holds
/// every pixel within kCoverageReach of one that is not clear: drawn in place of the image's rectangle, it paints
/// the same pixels and fewer of the clear ones. Empty where the rectangle would cost about as much.
constexpr int kOutlineCorners = 8;
std::vector<Corner> OutlineOf(const Image& image);

/// A rectangle of pixels, from `left`, `top` up to but not including `right`, `bottom`.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Area() const { return (right - left) * (bottom - top); }
};

/// The largest rectangle of wholly opaque pixels, which hides whatever lies under it, if it is large enough to be
/// worth telling.
std::optional<Box> OpaqueBoxOf(const Image& image);

}  // namespace art
