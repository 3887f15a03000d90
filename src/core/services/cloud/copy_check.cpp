#include "core/services/cloud/copy_check.h"

#include <fmt/core.h>

#include <vector>

#include "core/model/restaurants_config.h"
#include "core/save/constant.h"
#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/text/named_enum.h"
#include "core/text/parse.h"
#include "core/wallet/boost_type.h"
#include "core/wallet/player_stats.h"

namespace vantorel {
namespace {

struct Count {
    std::string key;
    int least;
    int most;
};

/// The counts that play starts from. Each range is what the game itself stores: amounts stay within the wallet's
/// limit, and a restaurant's next level is counted from 1.
std::vector<Count> Counts() {
    constexpr int kMost = PlayerStatHolder::kMost;
    std::vector<Count> counts = {{Constant::Coin, 0, kMost},      {Constant::TotalGems, 0, kMost},
                                 {Constant::Star, 0, kMost},      {Constant::ConstantHearts, 0, kMost},
                                 {Constant::PiggyBank, 0, kMost}, {Constant::TotalLevelNumberPlayed, 0, kMost}};
    for (const auto& restaurant : RestaurantsConfig::Restaurants()) counts.push_back({restaurant.prefsKey, 1, kMost});
    for (const BoostType boost : EnumValues<BoostType>()) {
        counts.push_back({DataUtils::GetBoostCountKey(boost), 0, kMost});
    }
    return counts;
}

}  // namespace

std::optional<std::string> FindImpossibleValue(const JsonNode& copy) {
    // Checked as it would be restored, old keys under their new names.
    JsonNode migrated = copy;
    GPrefs::Migrate(migrated);
    for (const Count& count : Counts()) {
        const JsonNode* node = migrated.Find(count.key);
        if (!node) continue;
        if (node->GetKind() != JsonNode::Kind::Leaf) return fmt::format("{} is not a number", count.key);
        if (node->Text().empty()) continue;
        const std::optional<int> value = TryParseInt(node->Text());
        if (!value || *value < count.least || *value > count.most) {
            return fmt::format("{} is \"{}\", not a whole number from {} to {}", count.key, node->Text(), count.least,
                               count.most);
        }
    }
    return std::nullopt;
}

}  // namespace vantorel
