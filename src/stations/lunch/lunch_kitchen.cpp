// The lunch bistro's kitchen: a penne line on the left, a spaghetti line on the right, and a juicer.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/kitchens.h"
#include "stations/lunch/lunch_item.h"

namespace vantorel {
namespace {

using Dish = Items::LunchItem;
using enum LunchItem;

// Ingredients, which are also the object names of the stations that supply them. Both lines have a red sauce, and
// each sauce pot must be found by a name of its own.
constexpr const char* kPenne = "RawPenne";
constexpr const char* kSpaghetti = "RawSpaghetti";
constexpr const char* kMeatBall = "MeatBall";
constexpr const char* kBacon = "Bacon";
constexpr const char* kPenneSauce = "RedSauceForPenne";
constexpr const char* kTomatoes = "Tomatoes";
constexpr const char* kSpaghettiSauce = "RedSauceForSpaghetti";
constexpr const char* kWhiteSauce = "WhiteSauce";

constexpr float kPotRow = -1.45f;
constexpr float kPlateRow = -2.95f;
constexpr float kToppingRow = -4.6f;
constexpr float kPlateScale = 0.9f;

/// One pasta line, drawn from the middle of the counter outwards: `side` is -1 for the left one.
struct Line {
    const char* name;
    const char* pasta;
    float side;
    /// Its countdowns stand on this side of its pots.
    TimerSide timers;
    LunchItem pots[2];
    const char* equipment;
};

constexpr Line kPenneLine{"Penne", kPenne, -1, TimerSide::Right, {LUNCH_PENNE_PAN1, LUNCH_PENNE_PAN2}, ""};
constexpr Line kSpaghettiLine{"Spaghetti", kSpaghetti, 1, TimerSide::Left, {LUNCH_SPAGETTI_PAN1, LUNCH_SPAGETTI_PAN2},
                              "spaghetti"};

// Distances from the middle of the counter.
constexpr float kJar = 1.55f;
constexpr float kPots[]{3.4f, 5.3f};
constexpr float kPlates[]{1.9f, 3.7f, 5.5f};

PlateRack& AddPenneRack(Kitchen& kitchen) {
    const PlateTraits penne{.name = "Penne",
                            .recipes = {{kPenne, Dish::SimplePenne},
                                        {Dish::SimplePenne, kMeatBall, Dish::PenneWithMeatBall},
                                        {Dish::SimplePenne, kBacon, Dish::PenneWithBcon},
                                        {Dish::SimplePenne, kPenneSauce, Dish::PenneWithRedsauce}},
                            .delivery = {.tapSize = {1.7f, 1.3f}},
                            .added = kFirmShake,
                            .smokesInDustbin = false};
    const auto places = PlacesBeside(kPenneLine.side, kPlates, kPlateRow, kPlateScale);
    return kitchen.AddPlates(penne, places, LunchPennePlates()->Count(), {"plate_penne", {0, -0.1f}},
                             /*dishesBringPlate=*/true);
}

PlateRack& AddSpaghettiRack(Kitchen& kitchen) {
    const PlateTraits spaghetti{.name = "Spaghetti",
                                .recipes = {{kSpaghetti, Dish::SimpleSpaghetti},
                                            {Dish::SimpleSpaghetti, kTomatoes, Dish::SpaghettiWithTomatoes},
                                            {Dish::SimpleSpaghetti, kSpaghettiSauce, Dish::SpaghettiWithRedsauce},
                                            {Dish::SimpleSpaghetti, kWhiteSauce, Dish::SpaghettiWithWhitesauce}},
                                .delivery = {.tapSize = {1.7f, 1.3f}},
                                .smokesInDustbin = false};
    const auto places = PlacesBeside(kSpaghettiLine.side, kPlates, kPlateRow, kPlateScale);
    return kitchen.AddPlates(spaghetti, places, LunchSpaghettiPlates()->Count(), {"plate_spaghetti", {0, -0.1f}},
                             /*dishesBringPlate=*/true);
}

constexpr float kStove = 4.35f;

/// The line's two pots on their burners; one that is not bought wears a lid with a padlock.
SpotList& AddPots(Kitchen& kitchen, const Line& line, int usable, Object& parent) {
    kitchen.AddPicture(parent, {"stove", {line.side * kStove, kPotRow - 0.35f}});
    return kitchen.AddPans(parent, std::string(line.name) + "Pots", PlacesBeside(line.side, kPots, kPotRow),
                           StationsOf(line.pots), usable, {"burner_flame", {0, -0.9f}}, "pot", "pot_lid");
}

RawSpawner& AddPastaLine(Kitchen& kitchen, const Line& line, PlateRack& plates, int usable, Object& parent) {
    SpotList& pots = AddPots(kitchen, line, usable, parent);
    const bool penne = line.side < 0;
    const std::string stem = penne ? "penne" : "spaghetti";
    // Spaghetti slips into the dustbin without a sound.
    const CookingTraits pasta{
        .name = std::string(line.name) + "Cooking",
        .sprites = "lunch/" + stem,
        .tapSize = {1.6f, 1.3f},
        .timer = {.offset = {0.75f, 0.6f}, .side = line.timers, .cookBeginSound = AllAudioType::BoilingWater},
        .throwSound = penne ? std::string(kThrowSound) : ""};
    const Vec2 jar{line.side * kJar, kPotRow - 0.1f};
    return kitchen.AddStation(parent, line.pasta, {"jar_" + stem, jar}).Add<RawSpawner>(pots, plates, pasta);
}

/// Each sauce stands below the plate that it is nearest to.
void AddPenneToppings(Kitchen& kitchen, PlateRack& plates) {
    kitchen.AddIngredient("meatball", kMeatBall, plates, {"bowl_meatballs", {-kPlates[0], kToppingRow}}, "crock");
    kitchen.AddIngredient("bacon", kBacon, plates, {"bowl_bacon", {-kPlates[1], kToppingRow}}, "crock");
    kitchen.AddIngredient("penneSauce", kPenneSauce, plates, {"pot_red_sauce", {-kPlates[2], kToppingRow}}, "crock");
}

void AddSpaghettiToppings(Kitchen& kitchen, PlateRack& plates) {
    kitchen.AddIngredient("tomatoes", kTomatoes, plates, {"bowl_tomatoes", {kPlates[0], kToppingRow}}, "crock");
    kitchen.AddIngredient("spaghettiSauce", kSpaghettiSauce, plates, {"pot_red_sauce", {kPlates[1], kToppingRow}},
                          "crock");
    kitchen.AddIngredient("whiteSauce", kWhiteSauce, plates, {"pot_white_sauce", {kPlates[2], kToppingRow}}, "crock");
}

/// The big pot puts a portion of each pasta on the stove at once, where there is room.
class PastaPot : public InputDetection {
public:
    PastaPot(RawSpawner& penne, RawSpawner& spaghetti) : penne(penne), spaghetti(spaghetti) {}

    void SingleClick() override {
        for (RawSpawner* spawner : {&*penne, &*spaghetti}) {
            if (spawner->GetObject().IsActiveInHierarchy()) spawner->SingleClick();
        }
    }

private:
    Ref<RawSpawner> penne;
    Ref<RawSpawner> spaghetti;
};

JuicerTraits Juicer() {
    return {.station = StationOf(LUNCH_JUICER),
            .dish = static_cast<int>(Dish::OrangeJuice),
            .glasses = LunchGlasses()->Count(),
            .standIn = "decor_bread",
            .restartsWhenCupTaken = true};
}

void LayOut(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"decor_basil", {-11.15f, -2.9f}});
    kitchen.AddPicture(counter, {"decor_wine", {11.1f, -2.2f}});

    PlateRack& penne = AddPenneRack(kitchen);
    RawSpawner& penneJar = AddPastaLine(kitchen, kPenneLine, penne, LunchPennePots()->Count(), counter);

    // The whole spaghetti line, and the pot that feeds both lines, come with the spaghetti.
    constexpr Vec2 kPot{7.75f, -2.05f};
    Object& group = kitchen.AddEquipment(kSpaghettiLine.equipment, kPot, {"decor_board", {kStove, kPotRow - 0.3f}});
    PlateRack& spaghetti = AddSpaghettiRack(kitchen);
    spaghetti.GetObject().SetParent(group);
    RawSpawner& spaghettiJar = AddPastaLine(kitchen, kSpaghettiLine, spaghetti, LunchSpaghettiPots()->Count(), group);
    kitchen.AddStation(group, "PastaPot", {"pasta_pot", kPot}).Add<PastaPot>(penneJar, spaghettiJar);

    AddPenneToppings(kitchen, penne);
    AddSpaghettiToppings(kitchen, spaghetti);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.7f, -4.55f});
}

}  // namespace

KitchenRecord LunchKitchen() {
    return {
        .sceneName = RestaurantsConfig::Of(RestaurantId::Lunch).sceneName,
        .atlas = "lunch",
        .dishNames = EnumNameList(Dish{}),
        .equipmentNames = EnumNameList(LunchItem{}),
        .openedMark = "restaurant_lunch_opened",
        .openedEvent = AllAnalyticsEvents::restaurant_lunch_opened,
        .spots = {LunchPennePots(), LunchSpaghettiPots(), LunchPennePlates(), LunchSpaghettiPlates(), LunchGlasses()},
        .layout = LayOut};
}

}  // namespace vantorel
