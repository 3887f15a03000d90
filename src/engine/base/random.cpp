#include "engine/base/random.h"

namespace engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t Random::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

}  // namespace engine
