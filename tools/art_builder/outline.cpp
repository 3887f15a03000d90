#include "outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {
namespace {

/// An outline is kept only where it leaves out at least this share of the rectangle and this many pixels: below
/// that the corners it adds cost the driver more than the pixels it saves.
constexpr double kLeastSavedShare = 0.15;
constexpr double kLeastSavedPixels = 48 * 48;
/// Smaller opaque areas hide too little to be worth a look.
constexpr int kLeastOpaqueSide = 48;

double Cross(Corner o, Corner a, Corner b) {
    return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

double AreaOf(const std::vector<Corner>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// The convex hull, anticlockwise on the screen, without corners that lie on a straight edge.
std::vector<Corner> Hull(std::vector<Corner> points) {
    std::ranges::sort(points, [](Corner a, Corner b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Corner> hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

/// Where the lines through a-b and c-d meet, if they do.
std::optional<Corner> Meeting(Corner a, Corner b, Corner c, Corner d) {
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double determinant = ux * vy - uy * vx;
    if (std::abs(determinant) < 1e-9) return std::nullopt;
    const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / determinant;
    return Corner{float(a.x + t * ux), float(a.y + t * uy)};
}

/// Takes out the edge whose neighbours, drawn on until they meet, add the least area and stay within the image,
/// until few enough corners are left. Empty if that cannot be done.
std::vector<Corner> Simplified(std::vector<Corner> hull, int width, int height) {
    while (hull.size() > size_t(kOutlineCorners)) {
        const size_t n = hull.size();
        double least = std::numeric_limits<double>::infinity();
        size_t best = n;
        Corner meeting;
        for (size_t i = 0; i < n; ++i) {
            const Corner before = hull[(i + n - 1) % n], a = hull[i], b = hull[(i + 1) % n], after = hull[(i + 2) % n];
            const std::optional<Corner> point = Meeting(before, a, after, b);
            // The neighbours must meet beyond the edge, not behind it.
            if (!point || Cross(a, b, *point) > 0 || Cross(before, a, *point) < 0) continue;
            if (point->x < 0 || point->y < 0 || point->x > width || point->y > height) continue;
            const double added = std::abs(Cross(a, b, *point)) / 2;
            if (added < least) {
                least = added;
                best = i;
                meeting = *point;
            }
        }
        if (best == n) return {};
        hull[best] = meeting;
        hull.erase(hull.begin() + std::ptrdiff_t((best + 1) % n));
    }
    return hull;
}

}  // namespace

std::vector<Corner> OutlineOf(const Image& image) {
    const int width = image.width;
    const int height = image.height;
    std::vector<Corner> points;
    const auto add = [&](int x, int y) {
        points.push_back({float(std::clamp(x, 0, width)), float(std::clamp(y, 0, height))});
    };
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &image.At(0, y);
        int left = 0;
        while (left < width && row[left].alpha == 0) ++left;
        if (left == width) continue;
        int right = width - 1;
        while (row[right].alpha == 0) --right;
        // The pixels within reach of this row's span.
        for (const int x : {left - kCoverageReach, right + 1 + kCoverageReach}) {
            add(x, y - kCoverageReach);
            add(x, y + 1 + kCoverageReach);
        }
    }
    if (points.empty()) return {};
    const std::vector<Corner> outline = Simplified(Hull(std::move(points)), width, height);
    if (outline.size() < 3) return {};
    const double whole = double(width) * height;
    const double saved = whole - AreaOf(outline);
    if (saved < kLeastSavedShare * whole || saved < kLeastSavedPixels) return {};
    return outline;
}

// Row by row, the largest rectangle under the histogram of opaque pixels that end in that row.
std::optional<Box> OpaqueBoxOf(const Image& image) {
    const int width = image.width;
    if (width < kLeastOpaqueSide || image.height < kLeastOpaqueSide) return std::nullopt;
    std::vector<int> heights(size_t(width) + 1, 0);
    std::vector<int> stack;
    Box best;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = &image.At(0, y);
        bool any = false;
        for (int x = 0; x < width; ++x) {
            heights[x] = row[x].alpha == 255 ? heights[x] + 1 : 0;
            any |= heights[x] > 0;
        }
        if (!any) continue;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                const int tall = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const Box box{left, y + 1 - tall, x, y + 1};
                if (tall > 0 && box.Area() > best.Area()) best = box;
            }
            stack.push_back(x);
        }
    }
    if (best.right - best.left < kLeastOpaqueSide || best.bottom - best.top < kLeastOpaqueSide) return std::nullopt;
    return best;
}

}  // namespace art
