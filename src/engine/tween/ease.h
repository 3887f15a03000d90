#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// One flash that gathers speed and ends at full brightness.
    InFlash,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps the share of time gone, 0 to 1, to the share of the way covered. Exact at both ends.
float Eased(Ease ease, float time);

/// Reads an enumerator's name, for data files.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
