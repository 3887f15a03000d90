/*
 * Sells products without charging, and keeps a paid transaction on disk until it is confirmed. Pay
 * records the transaction first and delivers it second; the listener then completes it at once or
 * leaves it for ConfirmPendingPurchase. What is unfinished is read back by the constructor and
 * delivered again after a successful start, or when the same product is bought again. Initialize
 * sets the listener that the sales and deliveries call, so it comes first.
 */
#include "platform/local_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/data_lines.h"
#include "engine/runtime/global.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::Global;
using engine::Task;

/// A transaction's id and its product's a line.
constexpr auto kUnfinishedFile = "store/unfinished.txt";

/// Product id to price in cents.
std::map<std::string, int> ReadCatalogue() {
    std::map<std::string, int> prices;
    // A line is a price followed by the ids sold at it; an id listed twice keeps the later price.
    for (engine::DataLine& line : engine::ReadDataLines("config/store_catalogue.txt")) {
        // As a double, 19.99 * 100 falls just below 1999, which a plain cast would cut to 1998.
        const int cents = static_cast<int>(std::lround(line.Number() * 100));
        while (!line.AtEnd()) prices[line.Word()] = cents;
    }
    return prices;
}

StoreProduct Describe(const std::string& id, const std::map<std::string, int>& catalogue) {
    const auto entry = catalogue.find(id);
    // An unknown id is still described, with the other fields at their defaults, so the listener
    // gets one product for each id asked for.
    if (entry == catalogue.end()) return {.id = id, .storeSpecificId = id};
    const double price = entry->second / 100.0;
    return {id, id, true, fmt::format("${:.2f}", price), "USD", price};
}

}  // namespace

LocalStore::LocalStore() {
    Files& files = Global<Files>();
    const auto text = files.Read(kUnfinishedFile, kSmallFileLimit);
    // Kept for whoever sorts out what it was owed, rather than written over.
    if (!text && files.Exists(kUnfinishedFile)) files.RenameAside(kUnfinishedFile);
    std::istringstream lines(text.value_or(""));
    // Reads the pairs that SaveUnfinished writes. They are split at white space, so neither id may
    // contain any.
    for (std::string id, productId; lines >> id >> productId;) unfinished[id] = productId;
}

void LocalStore::Initialize(std::vector<std::string> productIds, engine::Ref<StoreListener> newListener) {
    listener = newListener;
    Connect(std::move(productIds));
}

Task<> LocalStore::Connect(std::vector<std::string> productIds) {
    co_await engine::NextFrame();
    const bool started = co_await start.Answer();
    if (!started) co_return listener->OnInitializeFailed(Global<Settings>().Text("store.failure"));

    const auto catalogue = ReadCatalogue();
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) products.push_back(Describe(id, catalogue));
    listener->OnInitialized(products);
    // Comes after OnInitialized, so the listener has the products first. One transaction a product
    // is delivered here; a second one of the same product waits for a later purchase or start.
    for (const StoreProduct& product : products) Redeliver(product);
}

Task<> LocalStore::Sell(StoreProduct product) {
    // A payment still owed is delivered in place of a new sale, so buying again neither opens the
    // sheet nor counts another charge.
    if (Redeliver(product)) co_return;

    const Task<SheetAnswer> asking = sheet.Ask(product);
    const SheetAnswer answer = co_await asking;
    switch (answer) {
        case SheetAnswer::Confirm:
            Pay(product);
            break;
        case SheetAnswer::ConfirmLate:
            Pay(product, kLateSeconds);
            break;
        case SheetAnswer::Cancel:
            listener->OnPurchaseFailed(product, "UserCancelled");
            break;
        case SheetAnswer::Decline:
            listener->OnPurchaseFailed(product, "PaymentDeclined");
            break;
    }
}

Task<> LocalStore::Pay(StoreProduct product, float deliveryDelay) {
    const auto now = Global<Clock>().UtcNow().time_since_epoch().count();
    // The count tells apart payments made at the same clock reading.
    const StoreTransaction transaction{fmt::format("{}-{}", now, ++chargeCount), product};
    unfinished[transaction.id] = product.id;
    // Saved before the delay, so a payment whose run ends while it waits can be delivered by the
    // next one.
    SaveUnfinished();
    if (deliveryDelay > 0) co_await engine::RealSeconds(deliveryDelay);
    // During the delay Redeliver may have delivered it and the listener confirmed it; without this
    // test it would arrive twice.
    if (unfinished.contains(transaction.id)) Deliver(transaction);
}

bool LocalStore::Redeliver(const StoreProduct& product) {
    const auto found = std::ranges::find(unfinished, product.id, [](const auto& entry) { return entry.second; });
    if (found == unfinished.end()) return false;
    Deliver({found->first, product});
    return true;
}

void LocalStore::Deliver(const StoreTransaction& transaction) {
    if (listener->ProcessPurchase(transaction) == PurchaseProcessing::Complete) ConfirmPendingPurchase(transaction.id);
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // An unknown or already confirmed id changes nothing and writes nothing.
    if (unfinished.erase(transactionId) > 0) SaveUnfinished();
}

void LocalStore::SaveUnfinished() const {
    std::string lines;
    for (const auto& [id, productId] : unfinished) lines += fmt::format("{} {}\n", id, productId);
    Global<Files>().Write(kUnfinishedFile, lines);
}

}  // namespace platform
