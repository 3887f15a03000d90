/*
 * Serves the restaurant catalogue, from the constant table or from an edited copy that exists only
 * after WithoutKitchen has been called.
 */
#include "core/catalog/restaurants_config.h"

#include <iterator>
#include <vector>

#include "engine/runtime/global.h"

namespace vantorel::RestaurantsConfig {
namespace {

constexpr bool IdsAreIndices() {
    for (size_t i = 0; i < std::size(kBuiltIn); ++i) {
        if (static_cast<size_t>(kBuiltIn[i].id) != i) return false;
    }
    return true;
}
static_assert(IdsAreIndices(), "Of() finds a restaurant at the index of its id");

/// The catalogue once a restaurant has been taken back to the time before its kitchen.
struct EditedCatalogue {
    std::vector<Entry> entries{std::begin(kBuiltIn), std::end(kBuiltIn)};
};

}  // namespace

std::span<const Entry> Restaurants() {
    if (const EditedCatalogue* edited = FindGlobal<EditedCatalogue>()) return edited->entries;
    return kBuiltIn;
}

// The first call creates the copy. Of() goes on reading kBuiltIn, so the change shows only through
// Restaurants() and the two lookups, and a span taken before that first call does not show it
// either.
void WithoutKitchen(RestaurantId id) {
    for (Entry& entry : Global<EditedCatalogue>().entries) {
        if (entry.id == id) entry.hasKitchen = false;
    }
}

// Takes any number: -1 or 15 gives null, whereas Of() would index outside the table.
const Entry* GetRestaurantById(int id) {
    for (const Entry& entry : Restaurants()) {
        if (static_cast<int>(entry.id) == id) return &entry;
    }
    return nullptr;
}

const Entry* GetRestaurantByName(std::string_view sceneName) {
    for (const Entry& entry : Restaurants()) {
        if (entry.sceneName == sceneName) return &entry;
    }
    return nullptr;
}

}  // namespace vantorel::RestaurantsConfig
