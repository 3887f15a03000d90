/*
 * Computes easing curves from a table of In curves and finds them by name. Eased and ParseEase
 * both rely on the enumeration listing In, Out and InOut for each family, in the order of the
 * table, after Linear. A new family therefore has to be added at the same place in both.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Starts by going backwards: at 0.5 it gives about -0.088. Its Out reflection therefore passes 1
// before it settles, and callers must accept shares outside 0 to 1.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth of the way too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas of one gravity, each half as long as the next.
float Bounce(float t) {
    constexpr float kLength = 2.75f;
    const float x = t * kLength;
    float start = 0;
    float width = 0.25f;
    // Finds the parabola that holds x. For t = 0.5, x is 1.375, which lies in the one from 0.75 to
    // 1.75, so the result is 0.625 * 0.375, about 0.23. At t = 1 the last parabola is at its top,
    // which is exactly 1.
    while (x > start + width) {
        start += width;
        width *= 2;
    }
    return (x - start) * (start + width - x);
}

/// Each family is given by its In curve; the Out and InOut curves are its reflections.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// In the order of the enumeration.
constexpr std::array<Family, 8> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", Back},
    {"Elastic", Elastic},
    {"Bounce", Bounce},
}};
constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float time) {
    // Some curves miss their ends slightly, as Expo gives 1/1024 at 0, so the ends are set here.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;
    // Must come before the table lookup: its index would lie one family past the end.
    if (ease == Ease::InFlash) return time * time;

    // OutQuad is 5, so its index is 4: family 4 / 3 = 1 is Quad, and direction 4 % 3 = 1 is Out.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0:
            return in(time);
        case 1:
            return 1 - in(1 - time);
        default:
            // Two half-size copies of the In curve, the second turned around, meet at one half.
            // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
            return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "InFlash") return Ease::InFlash;
    // Counts along with the enumeration, where 0 is Linear.
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const auto direction : kDirections) {
            if (name == std::string(direction).append(family.name)) return static_cast<Ease>(index);
            ++index;
        }
    }
    return {};
}

}  // namespace engine
