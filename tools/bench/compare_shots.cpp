// `VANTOREL_BENCH_SHOTS=after VANTOREL_BENCH_SHOTS_BEFORE=before vantorel-bench compare_shots` compares the pictures
// that `fill` saved in two folders, file by file: it prints the largest difference of a colour channel in each, out of
// 255, with how many pixels differ by more than 2 and where, and the most of them all, with its file. A picture that is
// missing from one of them, or differs in size, fails.

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Load(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) throw std::runtime_error(fmt::format("{}: {}", file.string(), IMG_GetError()));
    Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return converted;
}

struct Difference {
    int largest = 0;
    /// The pixels that differ by more than kSlight, from the top left, inclusive.
    SDL_Rect where{0, 0, 0, 0};
    int count = 0;
};

/// Rounding in the driver may change a channel by this much.
constexpr int kSlight = 2;

Difference Compare(const fs::path& before, const fs::path& after) {
    const Surface a = Load(before);
    const Surface b = Load(after);
    if (a->w != b->w || a->h != b->h) throw std::runtime_error(after.string() + " differs in size");
    Difference difference;
    int left = a->w, top = a->h, right = -1, bottom = -1;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int most = 0;
            for (int channel = 0; channel < 3; ++channel) {
                most = std::max(most, std::abs(rowA[4 * x + channel] - rowB[4 * x + channel]));
            }
            difference.largest = std::max(difference.largest, most);
            if (most <= kSlight) continue;
            ++difference.count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) difference.where = {left, top, right - left + 1, bottom - top + 1};
    return difference;
}

void CompareShots() {
    const char* after = std::getenv("VANTOREL_BENCH_SHOTS");
    const char* before = std::getenv("VANTOREL_BENCH_SHOTS_BEFORE");
    if (!after || !before) throw std::runtime_error("set VANTOREL_BENCH_SHOTS and VANTOREL_BENCH_SHOTS_BEFORE");
    Worst most;
    for (const fs::directory_entry& entry : fs::directory_iterator(before)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path other = fs::path(after) / entry.path().filename();
        if (!fs::exists(other)) throw std::runtime_error(other.string() + " is missing");
        const Difference difference = Compare(entry.path(), other);
        const std::string name = entry.path().filename().string();
        if (difference.count == 0) {
            Report("shot_difference", difference.largest, name);
        } else {
            const SDL_Rect& r = difference.where;
            Report("shot_difference", difference.largest,
                   fmt::format("{}, {} pixels within {}x{} at {} {}", name, difference.count, r.w, r.h, r.x, r.y));
        }
        most.Take(difference.largest, name);
    }
    most.Report("shots_most_difference");
}

const Measurement kMeasurement("compare_shots", CompareShots, Plays::OnRequest);

}  // namespace
}  // namespace bench
