#include "driver/bot/cooking_line.h"

#include <algorithm>
#include <map>

#include "engine/scene/search.h"
#include "stations/common/cooking_item.h"

namespace vantorel::driver {
namespace {

/// Ingredients in the order in which they go on.
using Steps = std::vector<std::string_view>;

/// The kitchen's stations of a kind by name, as the first of each name in the tree; found once for a plan, which
/// changes nothing in the kitchen.
template <class Station>
class Named {
public:
    explicit Named(const Object& kitchen) {
        for (Station* station : FindAll<Station>(&kitchen)) stations.emplace(station->GetObject().Name(), station);
    }

    Station* operator()(std::string_view name) const {
        const auto found = stations.find(name);
        return found == stations.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Station*, std::less<>> stations;
};

struct InReach {
    explicit InReach(const Object& kitchen) : buttons(kitchen), spawners(kitchen) {}

    bool operator()(std::string_view ingredient) const { return buttons(ingredient) || spawners(ingredient); }

    Named<IngredientButton> buttons;
    Named<RawSpawner> spawners;
};

/// How to get from a dish, or from an empty plate, to the target. No recipe leads in a circle. Where the ingredients
/// may come in either order, the way that begins with one in reach is taken.
std::optional<Steps> StepsTo(const InReach& inReach, const PlateRack& rack, std::optional<int> dish, int target) {
    if (dish == target) return Steps{};
    std::optional<Steps> first;
    for (const Recipe& recipe : rack.Traits().recipes) {
        if (recipe.dish != dish) continue;
        auto steps = StepsTo(inReach, rack, recipe.result, target);
        if (!steps) continue;
        steps->insert(steps->begin(), recipe.ingredient);
        if (inReach(recipe.ingredient)) return steps;
        if (!first) first = std::move(steps);
    }
    return first;
}

class LinePlanner {
public:
    LinePlanner(const Object& kitchen, const PlateRack& rack, const std::vector<Object*>& ready, Taps& taps)
        : kitchen(kitchen), rack(rack), taps(taps), inReach(kitchen) {
        for (int i = 0; i < rack.Count(); ++i) {
            ReadyDish* dish = rack.DishAt(i);
            if (!dish) {
                ++freePlates;
            } else if (dish->IsInFlight() || std::ranges::count(ready, &dish->GetObject()) > 0) {
                ++platesFreeSoon;
            } else {
                unclaimed.push_back(dish);
            }
        }
    }

    /// Claims a plate for the dish, and notes what it needs.
    void Want(int target) {
        const auto fromScratch = StepsTo(inReach, rack, std::nullopt, target);
        if (!fromScratch) return;
        if (const auto steps = ClaimBegunDish(target)) {
            Follow(*steps);
        } else if (freePlates > 0) {
            --freePlates;
            Follow(*fromScratch);
        } else if (platesFreeSoon > 0) {
            --platesFreeSoon;
            NeedCooked(*fromScratch);
        } else {
            isShortOfPlates = true;
        }
    }

    void Finish() {
        for (CookingItem* item : FindAll<CookingItem>(&kitchen)) Tend(*item);
        for (RawSpawner* spawner : spawnOrder) {
            if (toCook[spawner]-- > 0 && spawner->CanProduce()) taps.start.push_back(&spawner->GetObject());
        }
        if (isShortOfPlates && !unclaimed.empty()) taps.discard.push_back(&unclaimed.front()->GetObject());
    }

private:
    std::optional<Steps> ClaimBegunDish(int target) {
        std::optional<Steps> best;
        ReadyDish* bestDish = nullptr;
        for (ReadyDish* dish : unclaimed) {
            auto steps = StepsTo(inReach, rack, dish->itemType, target);
            if (!steps || (best && best->size() <= steps->size())) continue;
            best = std::move(steps);
            bestDish = dish;
        }
        std::erase(unclaimed, bestDish);
        return best;
    }

    void Follow(const Steps& steps) {
        if (!NeedCooked(steps)) ++platesFreeSoon;
        if (auto* button = inReach.buttons(steps.at(0))) taps.assemble.push_back(&button->GetObject());
        for (std::string_view ingredient : steps) {
            if (!inReach(ingredient)) taps.toSupply.emplace(ingredient);
        }
    }

    /// Says whether any of the steps needs cooking.
    bool NeedCooked(const Steps& steps) {
        const size_t before = spawnOrder.size();
        for (std::string_view ingredient : steps) {
            if (auto* spawner = inReach.spawners(ingredient)) {
                spawnOrder.push_back(spawner);
                ++toCook[spawner];
            }
        }
        return spawnOrder.size() > before;
    }

    void Tend(CookingItem& item) {
        if (item.IsInFlight()) return;
        if (item.cookedType == CookedState::overCooked) {
            taps.rescue.push_back(&item.GetObject());
            return;
        }
        --toCook[inReach.spawners(item.Ingredient())];
        if (item.cookedType == CookedState::cooked && HasPlaceFor(item.Ingredient())) {
            taps.rescue.push_back(&item.GetObject());
        }
    }

    bool HasPlaceFor(std::string_view ingredient) const {
        for (int i = 0; i < rack.Count(); ++i) {
            const ReadyDish* dish = rack.DishAt(i);
            if (dish ? dish->CanAddItem(ingredient) : rack.ResultOf(std::nullopt, ingredient).has_value()) return true;
        }
        return false;
    }

    const Object& kitchen;
    const PlateRack& rack;
    Taps& taps;
    const InReach inReach;
    std::vector<ReadyDish*> unclaimed;
    int freePlates = 0;
    /// Plates that wait for no cooking, so that the next portion can already go on the heat.
    int platesFreeSoon = 0;
    bool isShortOfPlates = false;
    std::vector<RawSpawner*> spawnOrder;
    std::map<RawSpawner*, int> toCook;
};

}  // namespace

void PlanCookingLine(const Object& kitchen, const PlateRack& rack, const std::vector<int>& wanted,
                     const std::vector<Object*>& ready, Taps& taps) {
    LinePlanner planner(kitchen, rack, ready, taps);
    for (int dish : wanted) planner.Want(dish);
    planner.Finish();
}

}  // namespace vantorel::driver
