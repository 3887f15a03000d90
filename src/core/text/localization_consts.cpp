/*
 * Builds the shop's text keys for a boost by putting its word from one table between a fixed
 * prefix and suffix: RefillTime gives "bank_fillwaitingtime_name" and "bank_fillwaitingtime_info".
 */
#include "core/text/localization_consts.h"

#include <fmt/core.h>

#include <algorithm>

namespace vantorel::LocalizationConsts {
namespace {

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

// The boost must have a row in kBoostWords, because the search result is dereferenced directly. A
// new BoostType therefore needs its row before its keys are requested.
std::string_view WordOf(BoostType boost) {
    return std::ranges::find(kBoostWords, boost, &BoostWord::boost)->word;
}

}  // namespace

std::string Shop::BoostNameKey(BoostType boost) {
    return fmt::format("bank_{}_name", WordOf(boost));
}

std::string Shop::BoostInfoKey(BoostType boost) {
    return fmt::format("bank_{}_info", WordOf(boost));
}

}  // namespace vantorel::LocalizationConsts
