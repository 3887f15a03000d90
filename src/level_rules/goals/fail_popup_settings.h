#pragma once

#include <string>

#include "core/catalog/boost_type.h"

namespace vantorel {

enum class FailedType { TimesUp, Secondary, NoMoreWaiters };

/// Why a level was lost and how it can go on: what the first fail panel shows.
struct FailPopupSettings {
    /// Text keys.
    std::string popupTitle;
    std::string continueButtonText;
    FailedType failType{};
    /// Gems. The level fills it in from the continue-cost table.
    int continueCost = 0;
    /// The sprite of the lost goal; empty for none.
    std::string goalFailImage;
    /// The booster that continues the level.
    BoostType booster{};
};

}  // namespace vantorel
