#pragma once

#include "core/tables/csv.h"

namespace vantorel {

/// Units of each currency, by lower-case ISO code, that make one US dollar.
using CurrencyRates = TextMap<float>;

class ICurrencyLoader {
public:
    virtual ~ICurrencyLoader() = default;
    /// Throws FormatError when the rates cannot be had.
    virtual CurrencyRates LoadCurrencies() = 0;
};

/// Reads the rates shipped with the game.
class CurrencyLoader final : public ICurrencyLoader {
public:
    CurrencyRates LoadCurrencies() override;
    /// `{"usd": {"USD": 1, "EUR": 0.92}}`; two codes that differ only in letter case are refused.
    static CurrencyRates Parse(std::string_view json);

    std::string currenciesJsonPath = "usd";
};

}  // namespace vantorel
