/*
 * Fills the combo settings from a JSON text, with one coin payout per combo step and an expiry
 * time that falls back to 0 when unreadable.
 */
#include "level/config/combo_settings.h"

#include <fmt/format.h>

#include "core/save/json_node.h"
#include "core/text/parse.h"

namespace vantorel {

ComboSettings ComboSettings::Read(std::string_view json) {
    const JsonNode document = ParseJsonText(json);
    ComboSettings settings;
    for (int step = 1; step <= kMaxComboLevel; ++step) {
        // Steps count from 1 but the array from 0: "1x combo coins earnings" lands in element 0.
        settings.comboStepPayouts[step - 1] = ToInt(document.TextOf(fmt::format("{}x combo coins earnings", step)));
    }
    settings.comboExpireTime = TryParseFloat(document.TextOf("delay")).value_or(0);
    return settings;
}

}  // namespace vantorel
