// The baklava café's kitchen. Coffee, baklava and sweet rolls are served together on combination plates: a tap on a
// cup or a piece puts it on the first plate that takes it. Creme brulees come out of a pan onto plates of their own,
// and an ice maker fills cups that take a sauce and then a fruit.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/baklava/baklava_item.h"
#include "stations/common/kitchen.h"
#include "stations/common/pieces.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::BaklavaItems;
using enum BaklavaItem;

// Ingredients, which are also the object names of the pieces, buttons and machines that supply them.
constexpr const char* kCoffee = "Coffee";
constexpr const char* kBaklava = "Baklava";
constexpr const char* kBlackRoll = "BlackSweetRoll";
constexpr const char* kYellowRoll = "YellowSweetRoll";
constexpr const char* kPinkRoll = "PinkSweetRoll";
constexpr const char* kCreme = "Creme";
constexpr const char* kIceCream = "IceCream";
constexpr const char* kIce = "Ice";
constexpr const char* kGreen = "GreenColor";
constexpr const char* kPurple = "PurpleColor";
constexpr const char* kBanana = "Banana";
constexpr const char* kGrapes = "Grapes";
constexpr const char* kStrawberry = "Stawberry";

// Heights of the counter's rows. A lower value lies nearer the front, so the machines stand at the
// back, most plates in the middle and the raw supplies in front.
constexpr float kBackRow = -1.45f;
constexpr float kMiddleRow = -3.05f;
constexpr float kFrontRow = -4.6f;

// All three places are handed over together with the count of open ones, so the order here is the
// order in which bought plates appear.
constexpr SpotPlace kCombinationPlates[]{{{-6.05f, kFrontRow}}, {{-4.2f, kFrontRow}}, {{-2.35f, kFrontRow}}};
// The third cup doesn't continue the row: it has the first cup's x and stands below it, at -4.6 +
// 0.1 = -4.5.
constexpr SpotPlace kCoffeeCups[]{{{-8.75f, kMiddleRow}}, {{-7.8f, kMiddleRow}}, {{-8.75f, kFrontRow + 0.1f}}};
// Pieces lie on their plate back to front, so that a part of each stays in reach.
constexpr Vec2 kPieces[]{{0, 0.2f}, {-0.28f, -0.1f}, {0.28f, -0.1f}};
// The three offsets above are added to this middle. The back piece lies at (-5.55, -2.85), the
// front two at (-5.83, -3.15) and (-5.27, -3.15).
constexpr Vec2 kBaklavaPlate{-5.55f, kMiddleRow};
// Black, yellow and pink, from left to right. AddSweetRollLine lists its rolls in the same order,
// and the two lists must change together.
constexpr Vec2 kRollPlates[]{{-4.05f, kMiddleRow}, {-2.55f, kMiddleRow}, {-1.05f, kMiddleRow}};
// The plates further back are smaller.
constexpr SpotPlace kCremePlates[]{
    {{0.4f, kMiddleRow}, 1}, {{1.5f, kMiddleRow + 0.05f}, 0.9f}, {{2.5f, kMiddleRow + 0.1f}, 0.8f}};
constexpr SpotPlace kIceCups[]{{{4.05f, kMiddleRow}}, {{5.15f, kMiddleRow}}, {{6.25f, kMiddleRow}}};

constexpr Vec2 kPieceTap{0.88f, 0.7f};

// Comes before the coffee, baklava and roll lines, which all send what they make to the rack
// returned here.
PlateRack& AddCombinationPlates(Kitchen& kitchen) {
    // A recipe with two parts starts an empty plate, and one with three turns a dish and an
    // ingredient into the next dish. Coffee and baklava may come in either order, since both paths
    // meet in CoffeeAndBaklava. A roll fits only after that: coffee, baklava, pink roll ends in
    // CoffeeAndBaklavaAndPinkSweetRoll. No recipe starts with a roll or goes on from one, so a
    // plate holds one roll at most.
    const PlateTraits combinations{
        .name = "Combination",
        .recipes = {{kCoffee, Dish::OnlyCoffee},
                    {kBaklava, Dish::OnlyBaklava},
                    {Dish::OnlyCoffee, kBaklava, Dish::CoffeeAndBaklava},
                    {Dish::OnlyBaklava, kCoffee, Dish::CoffeeAndBaklava},
                    {Dish::CoffeeAndBaklava, kBlackRoll, Dish::CoffeeAndBaklavaAndBlackSweetRoll},
                    {Dish::CoffeeAndBaklava, kYellowRoll, Dish::CoffeeAndBaklavaAndYellowSweetRoll},
                    {Dish::CoffeeAndBaklava, kPinkRoll, Dish::CoffeeAndBaklavaAndPinkSweetRoll}},
        // The plate stays on the counter, and what is on it flies.
        .delivery = {.tapSize = {1.7f, 1.3f}, .scaleRatio = 0.7f, .freesSpotAtTakeOff = true},
        .fillsInPlateOrder = true};
    // The rule is counted once, while the kitchen is being built, and only the resulting number
    // goes to the rack.
    return kitchen.AddPlates(combinations, kCombinationPlates, BaklavaCombinationPlates()->Count(),
                             {"combination_plate", {0, -0.2f}});
}

// The machine fills the cups on the saucers, and the filling made by PiecesFor links those cups to
// the combination plates. The ingredient name kCoffee has to be the same in the cup, the filling
// and the recipes, or a poured cup would match no plate.
void AddCoffeeMachine(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    const Station station = StationOf(Baklava_Coffee);
    constexpr Vec2 kPosition{-8.3f, kBackRow};
    Object& machine = kitchen.AddStation(counter, "CoffeeMachine", {Upgraded("coffee_machine", station), kPosition});
    SpotList& cups =
        kitchen.AddSpots(counter, "CoffeeCups", kCoffeeCups, BaklavaCoffeeCups()->Count(), {"saucer", {0, -0.38f}});
    // The stream is a child of the machine's own picture, so its offset counts from there and not
    // from the counter.
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(machine), {"coffee_stream", {0, -0.35f}})};
    const CupMachineTraits traits{
        .cup = {.name = kCoffee, .itemType = static_cast<int>(Dish::OnlyCoffee)},
        .timer = {.offset = {0.95f, 0.8f}, .cookBeginSound = AllAudioType::JuiceSound, .ringsEveryTime = true},
        .station = station};
    // One kind of piece with 3 spots covers all the places in kCoffeeCups, even if fewer of them
    // are open.
    machine.Add<DishMachine>(cups, traits, PiecesFor(cups, plates, {{kCoffee, "baklava/coffee_cup", {0.9f, 1.1f}}}, 3),
                             look);
}

/// Spots for three pieces on each plate, in plate order.
SpotList& AddPiecePlates(Kitchen& kitchen, Object& parent, std::string name, std::span<const Vec2> plates,
                         const std::string& plate) {
    // Pieces are numbered plate by plate, so piece i of plate p has index 3 * p + i. With the
    // three roll plates, the first yellow roll is 3 * 1 + 0 = 3 and the last pink one is 3 * 2 + 2
    // = 8. PiecesFor relies on this order to give every plate its own kind.
    auto& spots = parent.AddChild(std::move(name)).Add<SpotList>();
    for (const Vec2 position : plates) {
        // The plate goes in ahead of its three pieces, and they follow in the back-to-front order
        // of kPieces.
        kitchen.AddPicture(spots.GetObject(), {plate, position});
        for (const Vec2 piece : kPieces) {
            spots.AddSpot({.spawnPoint = spots.GetObject().AddChild("Piece", position + piece)});
        }
    }
    return spots;
}

// Settings shared by the three batch ovens of this kitchen. The creme pan starts from them too and
// then replaces what differs.
BatchOvenTraits Oven(Station station, std::string sprites, AllAudioType sound) {
    return {.timer = {.offset = {1.15f, 0.9f}, .cookBeginSound = sound, .ringsEveryTime = true},
            .station = std::move(station),
            .sprites = "baklava/" + std::move(sprites),
            .batchPosition = {0, -0.15f},
            .throwSeconds = 0.5f};
}

/// An oven that is loaded by a tap on itself, with a glass door that is shut while it bakes.
PieceOven& AddOven(Kitchen& kitchen, Object& parent, std::string name, Vec2 position, BatchOvenTraits traits,
                   SpotList& spots, Filling filling, const std::string& stem) {
    // The station is read from the traits here, before they are moved into the oven two lines
    // below. After that move, traits.station could no longer be relied on for the picture.
    Object& oven = kitchen.AddStation(parent, std::move(name), {Upgraded(stem, traits.station), position});
    Object& door = kitchen.AddPicture(oven, {"oven_door", {0, -0.1f}});
    // The component is returned, and not its object, because a BatchSupply needs it to load the
    // oven.
    return oven.Add<PieceOven>(spots, std::move(traits), std::move(filling), door);
}

// Raw baklava loads the oven, the oven fills the three pieces on the tray plate, and the pieces go
// on to the combination plates. The steps are built from the far end, since each one takes a
// reference to the next.
void AddBaklavaLine(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    constexpr Vec2 kOven{-5.55f, kBackRow};
    // Presents the single position as a list of one, so that baklava can share the helper with the
    // three roll plates. The constant has static lifetime, so the span can't dangle.
    SpotList& pieces = AddPiecePlates(kitchen, counter, "BaklavaPieces", std::span(&kBaklavaPlate, 1), "tray_plate");
    const Filling filling = PiecesFor(pieces, plates, {{kBaklava, "baklava/piece_baklava", kPieceTap}}, 3);
    auto& oven = AddOven(kitchen, counter, "BaklavaOven", kOven,
                         Oven(StationOf(Baklava_BaklavaOven), "baklava", AllAudioType::OvenCooking), pieces, filling,
                         "baklava_oven");
    // The supply stands directly on the counter like the rest of this line, while the rolls, creme
    // and ice live in equipment groups of their own.
    kitchen.AddStation(counter, "RawBaklava", {"raw_baklava", {-7.55f, kFrontRow}}).Add<BatchSupply>(oven);
}

// Has no raw supply, unlike the baklava line: the oven returned by AddOven is ignored here, and a
// tap on the oven itself is what loads it.
void AddSweetRollLine(Kitchen& kitchen, PlateRack& plates) {
    constexpr Vec2 kOven{-2.55f, kBackRow};
    Object& group = kitchen.AddEquipment("sweetroll", kOven, {"decor_jars", {-2.55f, -2.2f}});
    SpotList& pieces = AddPiecePlates(kitchen, group, "RollPieces", kRollPlates, "roll_plate");
    // Three kinds with three spots each account for all nine spots. One batch therefore serves all
    // three colours, and the order of the kinds has to follow kRollPlates.
    const Filling filling = PiecesFor(pieces, plates,
                                      {{kBlackRoll, "baklava/roll_black", kPieceTap},
                                       {kYellowRoll, "baklava/roll_yellow", kPieceTap},
                                       {kPinkRoll, "baklava/roll_pink", kPieceTap}},
                                      std::size(kPieces));
    AddOven(kitchen, group, "SweetRollOven", kOven,
            Oven(StationOf(Baklava_SweetRollOven), "rolls", AllAudioType::OvenCooking), pieces, filling, "roll_oven");
}

// This line has no loose pieces. The pan fills the saucers directly, so the rack is both the place
// where the creme lands and the place where ice cream is added and the dish is served.
void AddCremeLine(Kitchen& kitchen) {
    constexpr Vec2 kPan{1.45f, kBackRow};
    Object& group = kitchen.AddEquipment("creme", kPan, {"decor_teapot", {1.45f, -2.f}});
    // Creme has to be on the saucer first. Ice cream has no recipe for an empty one, and nothing
    // can follow it.
    const PlateTraits creme{.name = "CremeBrulee",
                            .recipes = {{kCreme, Dish::CremeBrulee},
                                        {Dish::CremeBrulee, kIceCream, Dish::CremeBruleeWithChocolateIceCream}},
                            .delivery = {.tapSize = {1.1f, 1.f}, .scaleRatio = 0.5f, .freesSpotAtTakeOff = true}};
    PlateRack& ramekins =
        kitchen.AddPlates(creme, kCremePlates, BaklavaCremePlates()->Count(), {"creme_saucer", {0, -0.25f}});
    // AddPlates takes no parent, so the rack is moved into the group afterwards to belong with its
    // pan.
    ramekins.GetObject().SetParent(group);

    const Station station = StationOf(Baklava_CremeBruleePan);
    Object& pan = kitchen.AddStation(group, "CremeBruleePan", {Upgraded("creme_pan", station), kPan});
    // Starts from the shared oven settings and changes only where the batch and the timer are
    // shown: the batch moves from -0.15 up to 0.05 and the timer from (1.15, 0.9) to (1.25, 0.6).
    // The half-second throw stays.
    BatchOvenTraits traits = Oven(station, "creme", AllAudioType::BoilingWater);
    traits.batchPosition = {0, 0.05f};
    traits.timer.offset = {1.25f, 0.6f};
    // No door is passed, since a pan has none. DishesOn puts kCreme on the saucers as an
    // ingredient, and the first recipe turns it into CremeBrulee.
    auto& oven = pan.Add<PieceOven>(ramekins, std::move(traits), DishesOn(ramekins, kCreme));
    kitchen.AddStation(group, "RawCreme", {"raw_creme", {0.2f, kFrontRow}}).Add<BatchSupply>(oven);
    kitchen.AddIngredient("icecream", kIceCream, ramekins, {"icecream_tub", {1.75f, kFrontRow}}, "tub_closed");
}

// The maker drops ice into the cups, and buttons add the sauce and then the fruit on the same
// rack.
void AddIceLine(Kitchen& kitchen) {
    constexpr Vec2 kMaker{5.15f, kBackRow};
    Object& group = kitchen.AddEquipment("ice", kMaker, {"decor_lanterns", {5.15f, -2.f}});
    // UnwantedOrder marks a cup that holds nothing but ice, a step on the way to a dish. From
    // there the sauce decides which fruit fits: green takes only strawberries, purple takes
    // bananas or grapes. For example, ice, purple and grapes pass through IceFlakesWithPurpleSauce
    // to IceFlakesWithPurpleSauceAndGrapes, while strawberries on purple match no recipe.
    const PlateTraits ice{
        .name = "IceCup",
        .recipes = {{kIce, Dish::UnwantedOrder},
                    {Dish::UnwantedOrder, kGreen, Dish::IceFlakesWithGreenSauce},
                    {Dish::UnwantedOrder, kPurple, Dish::IceFlakesWithPurpleSauce},
                    {Dish::IceFlakesWithPurpleSauce, kBanana, Dish::IceFlakesWithPurpleSauceAndBananas},
                    {Dish::IceFlakesWithPurpleSauce, kGrapes, Dish::IceFlakesWithPurpleSauceAndGrapes},
                    {Dish::IceFlakesWithGreenSauce, kStrawberry, Dish::IceFlakesWithGreenSauceAndStrawberrys}},
        .delivery = {.tapSize = {1.f, 1.3f}, .freesSpotAtTakeOff = true}};
    PlateRack& cups = kitchen.AddPlates(ice, kIceCups, BaklavaIceCups()->Count(), {"cup_holder", {0, -0.5f}});
    cups.GetObject().SetParent(group);

    const Station station = StationOf(Baklava_IceMaker);
    Object& maker = kitchen.AddStation(group, "IceMaker", {Upgraded("ice_maker", station), kMaker});
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(maker), {"ice_snow", {0, -0.2f}})};
    // The item type has to agree with the result of the rack's first recipe, because both describe
    // a cup with plain ice.
    const CupMachineTraits traits{
        .cup = {.name = kIce, .itemType = static_cast<int>(Dish::UnwantedOrder)},
        .timer = {.offset = {1.3f, 0.75f}, .cookBeginSound = AllAudioType::IceMakerSound, .ringsEveryTime = true},
        .station = station};
    // The rack serves twice here: its cups are the spots that the maker fills, and DishesOn adds
    // the ice to those same cups as an ingredient.
    maker.Add<DishMachine>(cups, traits, DishesOn(cups, kIce), look);

    // Green is a plain button with no unlock name and no closed picture, unlike the four
    // ingredients below, so one sauce can be used from the start.
    kitchen.AddStation(group, kGreen, {"sauce_green", {3.55f, kFrontRow}}).Add<IngredientButton>(cups);
    kitchen.AddIngredient("purple", kPurple, cups, {"sauce_purple", {4.6f, kFrontRow}}, "sauce_closed");
    kitchen.AddIngredient("strawberry", kStrawberry, cups, {"bowl_strawberries", {5.7f, kFrontRow}}, "bowl_closed");
    kitchen.AddIngredient("banana", kBanana, cups, {"bowl_bananas", {6.8f, kFrontRow}}, "bowl_closed");
    kitchen.AddIngredient("grapes", kGrapes, cups, {"bowl_grapes", {7.9f, kFrontRow}}, "bowl_closed");
}

// The combination rack comes first because three of the lines below take it. The creme and ice
// lines build racks of their own and depend on nothing here.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_rug", {-11.1f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_lamp", {11.1f, -2.2f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_pistachios", {7.9f, kBackRow}});

    PlateRack& plates = AddCombinationPlates(kitchen);
    AddCoffeeMachine(kitchen, plates);
    AddBaklavaLine(kitchen, plates);
    AddSweetRollLine(kitchen, plates);
    AddCremeLine(kitchen);
    AddIceLine(kitchen);
    kitchen.AddDustbin({8.7f, kMiddleRow});
}

}  // namespace

// Lists the same four rules whose counts the layout reads, so a rule added for a new kind of plate
// or cup belongs in both places.
KitchenRecord BaklavaKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::Baklava).sceneName,
            .atlas = "baklava",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(BaklavaItem{}),
            .openedMark = "restaurant_baklava_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_baklava_opened,
            .spots = {BaklavaCombinationPlates(), BaklavaCremePlates(), BaklavaIceCups(), BaklavaCoffeeCups()},
            .layout = LayOut};
}

}  // namespace vantorel
