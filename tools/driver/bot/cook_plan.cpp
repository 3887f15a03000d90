#include "driver/bot/cook_plan.h"

#include <algorithm>

#include "core/model/level_data.h"
#include "driver/bot/cooking_line.h"
#include "engine/scene/scene.h"
#include "engine/scene/search.h"
#include "level/customers/waiter.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/rules/level_rules.h"
#include "stations/common/batch_oven.h"
#include "stations/common/cup_machine.h"
#include "stations/common/pieces.h"

namespace vantorel::driver {
namespace {

/// Nobody is kept waiting for a combo below this share of patience.
constexpr float kLeastPatienceForCombo = 0.4f;

/// The dishes that the bubbles still show, the most impatient customer's first.
std::vector<int> WantedDishes(const IMainRestaurant& level) {
    std::vector<int> wanted;
    for (const Waiter* waiter : level.WaitingCustomers()) {
        for (const BaseOrderDetails& dish : waiter->Model().Orders()) {
            if (!dish.IsDelivered) wanted.push_back(dish.ItemType);
        }
    }
    return wanted;
}

/// Finds a finished dish for as many of the wanted ones as it can, and strikes those off.
std::vector<Object*> TakeReadyDishes(const Object& kitchen, std::vector<int>& wanted) {
    std::vector<Deliverable*> stock = FindAll<Deliverable>(&kitchen);
    std::erase_if(stock, [](const Deliverable* dish) { return dish->IsInFlight(); });
    std::vector<Object*> ready;
    std::vector<int> missing;
    for (int item : wanted) {
        const auto dish = std::ranges::find(stock, item, &Deliverable::itemType);
        if (dish == stock.end()) {
            missing.push_back(item);
            continue;
        }
        ready.push_back(&(*dish)->GetObject());
        stock.erase(dish);
    }
    wanted = std::move(missing);
    return ready;
}

/// Only chains pay on a combos level, so dishes are held back until a long one can be served.
bool IsSavingUpForCombo(IMainRestaurant& level, size_t readyCount) {
    if (level.Data().MainGoalType != MainLevelGoalType::Combos || RulesOf(level).Combo().CurrentComboLevel() > 0)
        return false;
    const std::vector<Waiter*> customers = level.WaitingCustomers();
    return readyCount < kMaxComboLevel - 1 && !customers.empty() &&
           customers.front()->Model().TimeLeftShare() > kLeastPatienceForCombo;
}

/// What a machine or an oven makes for the plates, if it makes pieces or dishes rather than cups.
const std::vector<std::string>* MakesForPlates(const MealCreator& machine) {
    if (const auto* oven = dynamic_cast<const PieceOven*>(&machine)) return &oven->Makes();
    if (const auto* dishes = dynamic_cast<const DishMachine*>(&machine)) return &dishes->Makes();
    return nullptr;
}

/// What a tap loads the oven from: the oven itself, or its supply when only that loads it.
Object* LoaderOf(const Object& kitchen, BatchOven& oven) {
    if (!oven.LoadsOnlyFromSupply()) return &oven.GetObject();
    for (BatchSupply* supply : FindAll<BatchSupply>(&kitchen)) {
        if (&supply->Oven() == &oven) return &supply->GetObject();
    }
    return nullptr;
}

void PlanMachines(const Object& kitchen, const std::vector<int>& wanted, Taps& taps) {
    const auto start = [&](MealCreator& machine, Object* tapped) {
        if (!tapped) return;
        bool isWanted = std::ranges::count(wanted, machine.CupItemType()) > 0;
        if (const auto* makes = MakesForPlates(machine)) {
            isWanted =
                std::ranges::any_of(*makes, [&](const std::string& made) { return taps.toSupply.contains(made); });
        }
        (isWanted ? taps.start : taps.spare).push_back(tapped);
    };
    for (CupMachine* machine : FindAll<CupMachine>(&kitchen)) {
        // A machine that runs with every spot taken would make nothing.
        const bool isFull = MakesForPlates(*machine) && !machine->Cups().GetSpawnIndex();
        if (machine->CanProduce() && !isFull) start(*machine, &machine->GetObject());
    }
    for (BatchOven* oven : FindAll<BatchOven>(&kitchen)) {
        const bool hasRoom = oven->Cups().GetSpawnIndex().has_value();
        if (!oven->IsLoaded()) {
            if (hasRoom) start(*oven, LoaderOf(kitchen, *oven));
        } else if (oven->cookedType == CookedState::overCooked ||
                   (oven->cookedType == CookedState::cooked && hasRoom)) {
            taps.rescue.push_back(&oven->GetObject());
        }
    }
}

}  // namespace

std::vector<Object*> PlanTaps(IMainRestaurant& level) {
    const Object& kitchen = level.MyCanvas().GetScene().Root();
    std::vector<int> wanted = WantedDishes(level);
    const std::vector<Object*> ready = TakeReadyDishes(kitchen, wanted);

    Taps taps;
    for (const PlateRack* rack : FindAll<PlateRack>(&kitchen)) PlanCookingLine(kitchen, *rack, wanted, ready, taps);
    PlanMachines(kitchen, wanted, taps);
    if (level.Data().SecondaryGoalType == SecondaryLevelGoalType::DontThrowAway) taps.discard.clear();
    if (!IsSavingUpForCombo(level, ready.size())) taps.serve = ready;

    std::vector<Object*> plan;
    for (const auto* group : {&taps.serve, &taps.rescue, &taps.start, &taps.assemble, &taps.discard, &taps.spare}) {
        plan.insert(plan.end(), group->begin(), group->end());
    }
    return plan;
}

}  // namespace vantorel::driver
