/*
 * Reads the shop's offers from a CSV table and works out what an offer contains, which of its two
 * products applies now and what a purchase leaves behind. CurrentSku and Grant are linked by a
 * saved mark: granting the discounted product sets it, and the running discount then no longer
 * selects that product.
 */
#include "monetization/in_app_panel/best_offers.h"

#include <cmath>

#include "core/model/price_tables.h"
#include "core/save/gprefs.h"
#include "engine/assets/asset_files.h"
#include "engine/runtime/global.h"
#include "monetization/purchases/discount.h"
#include "monetization/purchases/in_app_manager.h"

namespace vantorel {
namespace {

constexpr auto kTable = "tables/BestOffers.csv";

std::string DiscountBoughtKey(const BestOffer& offer) {
    return "discountBought" + offer.productSkuDiscounted;
}

/// "ServeAll:2;RefillTime:1"
std::vector<BoosterToAdd> ParseBoosters(std::string_view text) {
    std::vector<BoosterToAdd> boosters;
    if (text.empty()) return boosters;
    for (const std::string& entry : Split(text, ";")) {
        const std::vector<std::string> parts = Split(entry, ":");
        const auto type = TryParseEnum<BoostType>(parts.front());
        if (!type || parts.size() != 2) throw FormatError(fmt::format("\"{}\" is not a booster and a count", entry));
        boosters.push_back({*type, ParseInt(parts.back())});
    }
    return boosters;
}

BestOffer ParseOffer(const CsvRow& row) {
    return {Cell(row, "product"),  Cell(row, "discounted product"), IntCell(row, "gems"),
            IntCell(row, "coins"), IntCell(row, "extra percent"),   ParseBoosters(Cell(row, "boosters"))};
}

}  // namespace

Goods BestOffer::Contents() const {
    // Whole-number division rounds the bonus down: 250 with 15 percent extra gives 250 + 37 = 287.
    // Only gems and coins are raised; lives and boosters stay as listed.
    const auto withBonus = [this](int amount) { return amount + amount * extraDiamondPercentage / 100; };
    const TextMap<int>& lives = PriceTables::Current().bank_LivesData;
    const int hours = lives.contains(productSku) ? lives.at(productSku) : 0;
    return {withBonus(diamondCount), withBonus(coinCount), hours, boostersInPack};
}

std::string BestOffer::IncreasedPriceText(std::string_view priceText, double price) const {
    std::string symbols(priceText);
    std::erase_if(symbols, [](char c) { return std::string_view("0123456789.,-").find(c) != std::string_view::npos; });
    // Rounds up to a whole number and takes off a cent: 4.99 with 20 percent extra is 5.988, then
    // 6, then 5.99. What is left of the price text without digits, separators and minus signs goes
    // in front.
    return fmt::format("{}{:.2f}", symbols, std::ceil(price + price * extraDiamondPercentage / 100) - 0.01);
}

const std::string& BestOffer::CurrentSku() const {
    const InAppManager& store = Global<InAppManager>();
    // A product already paid for outranks the timer. The normal one is tested first; a paid
    // discounted one stays current even after the sale has ended. The returned reference points
    // into this offer and lives only as long as it does.
    if (store.IsPaidFor(productSku)) return productSku;
    const bool onSale = DiscountTimeLeft() > TimeSpan::zero() && GPrefs::GetInt(DiscountBoughtKey(*this)) != 1;
    return onSale || store.IsPaidFor(productSkuDiscounted) ? productSkuDiscounted : productSku;
}

void BestOffer::Grant(const std::string& boughtSku) const {
    if (boughtSku == productSkuDiscounted) GPrefs::SetInt(DiscountBoughtKey(*this), 1);
    GPrefs::SetInt("InAppDone", 1);
    Contents().Grant();
}

std::vector<BestOffer> ReadBestOffers() {
    std::vector<BestOffer> offers;
    for (const CsvRow& row : MyCSVReader::Read(ReadAsset(kTable))) {
        // Rows are numbered from 1: each earlier row has added one offer, so the size plus one is
        // the row being read.
        Reading(fmt::format("{}, offer {}", kTable, offers.size() + 1), [&] { offers.push_back(ParseOffer(row)); });
    }
    return offers;
}

}  // namespace vantorel
