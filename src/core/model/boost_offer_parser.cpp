/*
 * Turns an offer's cell into a booster and an amount, and puts a default in place of a part it
 * can't read.
 */
#include "core/model/boost_offer_parser.h"

#include "core/prelude.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {

std::pair<BoostType, int> BoostOfferParser::Parse(std::string_view data) {
    if (data == "none" || data == "0") return {BoostType::BurnProofer, 0};
    const std::vector<std::string> fields = Split(data, ";");
    const auto type = TryParseEnum<BoostType>(fields[0], LetterCase::Ignore);
    if (!type) Log("{} can't be parsed to boost type! Will use BurnProofer as default", fields[0]);
    // A cell without a second field gives 0 and no log, so the log below runs only when fields[1]
    // exists.
    const auto amount = fields.size() > 1 ? TryParseInt(fields[1]) : 0;
    if (!amount) Log("{} can't be parsed to int! Will set 0 by default", fields[1]);
    return {type.value_or(BoostType::BurnProofer), amount.value_or(0)};
}

}  // namespace vantorel
