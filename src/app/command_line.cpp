/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. The parser
 * handles the help and version switches itself and offers everything else to ApplyGameOption,
 * which another program can call alone to take the same game options. Mistakes leave as
 * std::runtime_error.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/text/parse.h"

namespace vantorel {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

void SetSize(GameOptions& options, std::string_view text) {
    const std::vector<std::string> sides = Split(text, "x");
    const auto fits = [](const std::string& side) {
        return ToInt(side) >= kSmallestSide && ToInt(side) <= kLargestSide;
    };
    // The count is tested first, so "1280" throws before sides[1] is read. Both sides must fit
    // before either is stored, so a bad size leaves the options as they were.
    if (sides.size() != 2 || !fits(sides[0]) || !fits(sides[1])) {
        throw std::runtime_error(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, text));
    }
    options.width = ToInt(sides[0]);
    options.height = ToInt(sides[1]);
}

}  // namespace

bool ApplyGameOption(GameOptions& options, std::string_view option, std::string_view value) {
    if (option != "--data-dir" && option != "--size" && option != "--settings") return false;
    if (value.empty()) throw std::runtime_error(fmt::format("{} needs a value", option));
    if (option == "--data-dir") options.dataDir = value;
    if (option == "--size") SetSize(options, value);
    if (option == "--settings") options.settings = platform::Settings::FromFile(std::string(value));
    return true;
}

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // A following word that starts with "--" is the next option, not a value: "--size --help"
        // fails because --size has none.
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
        if (option == "--help" || option == "-h") {
            result.help = true;
        } else if (option == "--version") {
            result.version = true;
        } else if (ApplyGameOption(result.game, option, hasValue ? arguments[i + 1] : "")) {
            ++i;
        } else {
            throw std::runtime_error(fmt::format("unknown option \"{}\" (see --help)", option));
        }
    }
    return result;
}

}  // namespace vantorel
