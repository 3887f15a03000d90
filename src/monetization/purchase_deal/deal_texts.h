#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

// How the deal writes its times and prices.
namespace vantorel::DealTexts {

/// "25:01:01": all the hours, then minutes and seconds.
std::string Countdown(int seconds);
/// "45 min" under an hour, else hours as a decimal: "1.5 hr".
std::string Lives(int minutes);
/// "-40 %": the discount's seal.
std::string Discount(int percent);
/// "X3": how many of a booster the pack holds.
std::string Count(int count);
/// The price before the discount, written as the store writes `priceText`: its one whole number is replaced once.
/// Empty at a discount of 100 or more, or when the text holds no number.
std::string OldPrice(std::string_view priceText, double price, int discount);

}  // namespace vantorel::DealTexts
