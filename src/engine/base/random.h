#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// A small seeded generator that gives the same numbers on every machine. Game logic draws from
/// `Global<Random>()`; what is only for show keeps a generator of its own.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a container that is not empty.
    auto& Pick(auto& items) { return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))]; }

private:
    std::uint64_t state;
};

}  // namespace engine
