/*
 * Turns the shipped JSON rates into a table by lower-case code. Failures that arrive as standard
 * exceptions leave as FormatError, so a caller has one type to catch.
 */
#include "monetization/purchase_deal/currency_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/model/csv_loading_service.h"
#include "core/text/json_number.h"
#include "engine/assets/asset_files.h"

namespace vantorel {

CurrencyRates CurrencyLoader::LoadCurrencies() {
    try {
        return Parse(ReadAsset(fmt::format("tables/{}{}.json", InternalCsvPath, currenciesJsonPath)));
    } catch (const FormatError&) {
        // Passed on as it is; the handler below would wrap it anew.
        throw;
    } catch (const std::exception& error) {
        throw FormatError(error.what());
    }
}

CurrencyRates CurrencyLoader::Parse(std::string_view json) {
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("usd") || !document["usd"].is_object()) {
        throw FormatError("the currency rates have no \"usd\" object");
    }
    CurrencyRates rates;
    for (const auto& [code, rate] : document["usd"].items()) {
        const float value = JsonFloat(rate, fmt::format("the rate for {}", code));
        if (value <= 0) throw FormatError(fmt::format("bad rate for {}", code));
        std::string lower = code;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Codes are compared after lowering, so "EUR" and "eur" collide here.
        if (!rates.emplace(lower, value).second) throw FormatError(fmt::format("repeated code {}", code));
    }
    return rates;
}

}  // namespace vantorel
