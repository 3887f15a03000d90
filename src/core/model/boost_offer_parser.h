#pragma once

#include <string_view>
#include <utility>

#include "core/catalog/boost_type.h"

namespace vantorel::BoostOfferParser {

/// Reads an offer's cell such as "EasyCombo;2". "none", "0" and a bad amount, which is logged, give an amount of 0.
std::pair<BoostType, int> Parse(std::string_view data);

}  // namespace vantorel::BoostOfferParser
