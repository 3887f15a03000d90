/*
 * Formats the deal's times, counts and prices as text. The old price is rebuilt inside the store's
 * own price text, so the currency sign and the separators found there carry over.
 */
#include "monetization/purchase_deal/deal_texts.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/text/localization.h"

namespace vantorel::DealTexts {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// The number written with the separators of the original: "1,299.00" gives ',' for thousands and '.' for decimals.
std::string Written(double value, char decimal, char thousands) {
    // Two decimals are fixed, so the last three characters are the point and the cents, and can be
    // cut by position.
    const std::string plain = fmt::format("{:.2f}", value);
    const std::string whole = plain.substr(0, plain.size() - 3);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts from the right: in "1299" the separator goes before the 2, with three digits
        // left. A zero `thousands` means no grouping.
        if (thousands && i > 0 && (whole.size() - i) % 3 == 0) grouped += thousands;
        grouped += whole[i];
    }
    return grouped + decimal + plain.substr(plain.size() - 2);
}

}  // namespace

std::string Countdown(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Discount(int percent) {
    return fmt::format("-{} %", percent);
}

std::string Count(int count) {
    return fmt::format("X{}", count);
}

std::string Lives(int minutes) {
    if (minutes < 60) return Translate("deal_lives_minutes", minutes);
    std::string hours = fmt::format("{:.2f}", minutes / 60.0);
    while (hours.back() == '0') hours.pop_back();
    // 90 minutes go from "1.50" to "1.5", and 120 from "2.00" over "2." to "2". The point protects
    // the zeros before it.
    if (hours.back() == '.') hours.pop_back();
    return Translate("deal_lives_hours", hours);
}

std::string OldPrice(std::string_view priceText, double price, int discount) {
    // A discount of 100 would divide by zero below.
    if (discount >= 100 || discount < 0) return "";
    const size_t start = std::ranges::find_if(priceText, IsDigit) - priceText.begin();
    if (start == priceText.size()) return "";
    // The number runs on through digits and separators that have a digit after them.
    size_t end = start;
    char decimal = '.';
    char thousands = 0;
    while (end < priceText.size()) {
        const char c = priceText[end];
        if (IsDigit(c)) {
            ++end;
        } else if ((c == '.' || c == ',') && end + 1 < priceText.size() && IsDigit(priceText[end + 1])) {
            // In "1.299,00" the point has three digits after it and becomes the thousands
            // separator; the comma has two and becomes the decimal one.
            const size_t digitsAfter =
                std::ranges::find_if_not(priceText.substr(end + 1), IsDigit) - priceText.substr(end + 1).begin();
            if (digitsAfter == 3 && thousands != c) {
                thousands = c;
                decimal = c == '.' ? ',' : '.';
            } else {
                decimal = c;
            }
            ++end;
        } else {
            break;
        }
    }
    // A price of 60 after 40 percent off gives 60 / 60 * 100 = 100.
    const double old = price / (100 - discount) * 100;
    return std::string(priceText.substr(0, start)) + Written(old, decimal, thousands) +
           std::string(priceText.substr(end));
}

}  // namespace vantorel::DealTexts
