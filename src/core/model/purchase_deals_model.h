#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/catalog/boost_type.h"
#include "core/model/float_range.h"

namespace vantorel {

struct GeneralCSV;

/// One pack of the timed personal deal: a bundle sold as one store product.
struct PurchaseDealPack {
    std::string PackId;
    /// Minutes on offer once activated.
    float LifeTime = 0;
    /// The percentage on the label.
    int Discount = 0;
    int Gems = 0;
    /// Every booster type, in the order of the table's columns; 0 for none.
    std::vector<std::pair<BoostType, int>> Boosters;
    int FreeLivesMinutes = 0;
    std::string NextPackId;
    std::string StoreId;
    /// Kept for the other mobile store; unused here.
    std::string StoreIdIOS;

    int BoosterCount(BoostType type) const;
};

/// A chain of packs, chosen by the highest price that the player has paid.
struct PurchaseDealsGroup {
    std::string GroupId;
    /// Of the highest single purchase, in US dollars.
    FloatRange PurchasesRange;
    /// Minutes of waiting after a pack ran out, and the won levels needed after them.
    float SwitchDealTimeInterval = 0;
    int SwitchDealLevels = 0;
    float SwitchDealIgnoreLevelsInterval = 0;
    /// The same after a pack was bought.
    float SwitchDealTimeIntervalOnPurchase = 0;
    int SwitchDealLevelsOnPurchase = 0;
    float SwitchDealIgnoreLevelsIntervalOnPurchase = 0;
    std::string StartPackId;
    /// The packs reached from the start pack, each once; the last names one of them as its next pack.
    std::vector<std::string> Chain;

    bool Holds(std::string_view packId) const;
};

namespace PurchaseDeals {
/// Every player's first pack, which belongs to no group.
inline constexpr std::string_view kWelcomePack = "welcomepack";
}  // namespace PurchaseDeals

class IPurchaseDealsModel {
public:
    virtual ~IPurchaseDealsModel() = default;
    virtual const PurchaseDealPack* GetPackByStoreId(std::string_view storeId) const = 0;
    virtual const PurchaseDealPack* GetPackById(std::string_view packId) const = 0;
    /// The chain's next pack while the price stays in the group of `currentPack`, else the start pack of the price's
    /// group; null when no group holds the price.
    virtual const PurchaseDealPack* GetNextPack(std::string_view currentPack, float maxPurchasedPrice) const = 0;
    virtual const PurchaseDealsGroup* GetGroupByPackId(std::string_view packId) const = 0;
};

/// The deal regions of the general file, reached as `GeneralCsv.Table<PurchaseDealsModel>()`.
class PurchaseDealsModel final : public IPurchaseDealsModel {
public:
    /// Throws FormatError for a missing column, a bad number, a repeated id or store id, no "welcomepack", a chain
    /// that names a missing pack, a pack that is in no chain, or an initial pack for old players that is missing.
    static PurchaseDealsModel Read(const GeneralCSV& file);

    const PurchaseDealPack* GetPackByStoreId(std::string_view storeId) const override;
    const PurchaseDealPack* GetPackById(std::string_view packId) const override;
    const PurchaseDealPack* GetNextPack(std::string_view currentPack, float maxPurchasedPrice) const override;
    const PurchaseDealsGroup* GetGroupByPackId(std::string_view packId) const override;
    const PurchaseDealsGroup* TryGetGroupForMaxPurchase(float price) const;

    /// The store ids of all packs, in the table's order.
    std::vector<std::string> GetPacksSKUs() const;
    const std::vector<PurchaseDealPack>& Packs() const { return packs; }
    const std::vector<PurchaseDealsGroup>& Groups() const { return groups; }
    /// The pack that a player past the threshold who has paid before starts with.
    const std::string& InitialPackForOldUsers() const { return initialPackForOldUsers; }

    void SetGroups(std::vector<PurchaseDealsGroup> rows) { groups = std::move(rows); }
    void SetPack(std::vector<PurchaseDealPack> rows) { packs = std::move(rows); }
    /// Walks every group's chain, and throws FormatError for a fault listed at Read.
    void Link();

private:
    std::vector<PurchaseDealsGroup> groups;
    std::vector<PurchaseDealPack> packs;
    std::string initialPackForOldUsers{PurchaseDeals::kWelcomePack};
};

namespace PurchaseDealsGroupsReader {
std::vector<PurchaseDealsGroup> Parse(std::string_view data);
}
namespace PurchaseDealsPacksReader {
std::vector<PurchaseDealPack> Parse(std::string_view data);
}

}  // namespace vantorel
