/*
 * Builds the save key and the text keys of a booster. The save key uses the enumerator's name, the
 * text keys a separate word from a table, so the two spellings are independent.
 */
#include "core/catalog/boost_type.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace vantorel {
namespace {

/// The word of each booster in its text keys.
struct BoostWord {
    BoostType boost;
    std::string_view word;
};

constexpr BoostWord kBoostWords[] = {
    {BoostType::AdditionalTime, "30seconds"},   {BoostType::AdditionalCustomers, "3customers"},
    {BoostType::SecondChance, "secondchance"},  {BoostType::BurnProofer, "burnproofer"},
    {BoostType::InstantCook, "instantcook"},    {BoostType::PriceDoubler, "pricedoubler"},
    {BoostType::EasyCombo, "easycombo"},        {BoostType::ServeAll, "serveall"},
    {BoostType::RefillTime, "fillwaitingtime"},
};

// The result of the search is dereferenced at once, so each BoostType must have a row in
// kBoostWords, as all nine do.
std::string_view WordOf(BoostType boost) {
    return std::ranges::find(kBoostWords, boost, &BoostWord::boost)->word;
}

}  // namespace

std::string BoostCountKey(BoostType boost) {
    return "Boost_" + EnumName(boost);
}

// AdditionalTime gives "bank_30seconds_name".
std::string BoostNameKey(BoostType boost) {
    return fmt::format("bank_{}_name", WordOf(boost));
}

std::string BoostInfoKey(BoostType boost) {
    return fmt::format("bank_{}_info", WordOf(boost));
}

}  // namespace vantorel
