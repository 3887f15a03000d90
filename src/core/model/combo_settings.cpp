/*
 * Reads the combo payouts and the time limit from remote JSON, sending each member through one
 * check that tells a missing value from a wrong one.
 */
#include "core/model/combo_settings.h"

#include <fmt/format.h>

#include "core/save/json_node.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

/// Read as 0, a mistake here would leave a level with a goal of combos impossible to win.
template <class Number>
Number ReadMember(const JsonNode& document, const std::string& name, std::optional<Number> (*parse)(std::string_view)) {
    const std::string_view text = document.TextOf(name);
    // Unreadable text becomes -1, so it fails the same test as a negative number: "abc" and "-3"
    // both throw, while an empty text gives 0.
    const Number value = text.empty() ? 0 : parse(text).value_or(-1);
    if (value < 0) throw FormatError(fmt::format("comboSettings: {}: \"{}\" is not a number from 0 up", name, text));
    return value;
}

}  // namespace

ComboSettings ComboSettings::Read(std::string_view json) {
    const JsonNode document = ParseJsonText(json);
    ComboSettings settings;
    for (int step = 1; step <= kMaxComboLevel; ++step) {
        // Steps count from 1 and the array from 0, so "1x combo coins earnings" fills index 0.
        settings.comboStepPayouts[step - 1] =
            ReadMember(document, fmt::format("{}x combo coins earnings", step), TryParseInt);
    }
    settings.comboExpireTime = ReadMember(document, "delay", TryParseFloat);
    return settings;
}

}  // namespace vantorel
