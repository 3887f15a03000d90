// The dessert parlour's kitchen: pancakes with a sauce and its fruit, cotton candy with its topping, and tea.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "core/sound/sound_manager.h"
#include "engine/render/particle_emitter.h"
#include "stations/common/cooking_item.h"
#include "stations/common/feedback.h"
#include "stations/common/flicker.h"
#include "stations/common/kitchen.h"
#include "stations/dessert/dessert_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::DessertItem;
using enum DessertItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kBatter = "RawPancake";
constexpr const char* kPinkSauce = "PinkSauce";
constexpr const char* kBlackSauce = "BlackSauce";
constexpr const char* kWhiteSauce = "WhiteSauce";
constexpr const char* kBananas = "Bananas";
constexpr const char* kStrawberries = "Strawberries";
constexpr const char* kKiwi = "Kiwi";
constexpr const char* kPinkSugar = "PinkSugar";
constexpr const char* kBlueSugar = "BlueSugar";
constexpr const char* kBrownSugar = "BrownSugar";
constexpr const char* kChocoletCream = "ChocoletCream";
constexpr const char* kPinkCandies = "PinkCandies";
constexpr const char* kBlackCandies = "BlackCandies";

// The pancake line stands on the right: plates at the back, each sauce in front of them and its fruit nearest.
constexpr float kPancakeColumns[]{0.25f, 2.05f, 3.85f};
constexpr float kPlateRow = -1.6f;
constexpr float kSauceRow = -3.25f;
constexpr float kFruitRow = -4.65f;
// Same order as the items in AddPancakePans: the place at index 0 belongs to Dessert_PanCake_Pan1.
// The third pan stands in front of the other two.
constexpr SpotPlace kPans[]{{{5.95f, -1.65f}}, {{7.95f, -1.65f}}, {{6.95f, -3.2f}}};

// The cotton candy between the teapot and the pancakes: makers at the back, holders before them.
constexpr SpotPlace kMakers[]{{{-5.45f, -1.2f}}, {{-3.35f, -1.2f}}};
// Three holders serve two makers. The first is free and the other two belong to
// Dessert_Candyholder2 and Dessert_Candyholder3.
constexpr SpotPlace kHolders[]{{{-5.95f, -3.2f}}, {{-4.4f, -3.2f}}, {{-2.85f, -3.2f}}};
constexpr float kSugarRow = -4.65f;
constexpr float kCandyToppingColumn = -1.55f;

// The teapot at the left end, with its cups before it; the first stands under the spout.
constexpr Vec2 kTeapot{-8.05f, -1.5f};
// The second value is the scale, so the cups stand at 0.8 of their full size.
constexpr SpotPlace kCups[]{{{-8.05f, -3.5f}, 0.8f}, {{-7.25f, -4.7f}, 0.8f}, {{-8.85f, -4.7f}, 0.8f}};

// A recipe of two parts starts an empty plate, and one of three parts turns the dish on the plate
// into another. RawPancake gives SimplePancakes, PinkSauce makes that SimplePancakesWithPinkSauce,
// and Bananas completes it. Bananas on a plain pancake match no recipe. The ingredient constants
// are also the station names, so both sides must go on using the same constant.
PlateRack& AddPancakePlates(Kitchen& kitchen) {
    const PlateTraits pancakes{
        .name = "Pancake",
        .recipes = {{kBatter, Dish::SimplePancakes},
                    {Dish::SimplePancakes, kPinkSauce, Dish::SimplePancakesWithPinkSauce},
                    {Dish::SimplePancakes, kBlackSauce, Dish::SimplePancakesWithBlackSauce},
                    {Dish::SimplePancakes, kWhiteSauce, Dish::SimplePancakesWithWhiteSauce},
                    // A fruit goes only onto its own sauce.
                    {Dish::SimplePancakesWithPinkSauce, kBananas, Dish::SimplePancakesWithPinkSauceWithBananas},
                    {Dish::SimplePancakesWithBlackSauce, kStrawberries,
                     Dish::SimplePancakesWithBlackSauceWithStrawberries},
                    {Dish::SimplePancakesWithWhiteSauce, kKiwi, Dish::SimplePancakesWithWhiteSauceWithKiwi}},
        .delivery = {.tapSize = {1.7f, 1.3f}, .appear = kFirmShake},
        .added = kFirmShake};
    std::vector<SpotPlace> plates;
    // Gives (0.25, -1.6), (2.05, -1.6) and (3.85, -1.6). The toppings use the same columns, so
    // moving one moves a plate together with its sauce and fruit.
    for (const float x : kPancakeColumns) plates.push_back({{x, kPlateRow}});
    kitchen.AddPicture(kitchen.Counter(), {"tray", {kPancakeColumns[1], kPlateRow - 0.3f}});
    // All three places are handed over along with the number that is open, which is counted when
    // the kitchen is laid out.
    return kitchen.AddPlates(pancakes, plates, DessertPlates()->Count(), {"plate", {0, -0.3f}});
}

void AddPancakeToppings(Kitchen& kitchen, PlateRack& plates) {
    struct Topping {
        const char* equipment;
        const char* name;
        const char* sprite;
        float row;
    };
    constexpr Topping kToppings[]{{"pinkSauce", kPinkSauce, "sauce_pink", kSauceRow},
                                  {"blackSauce", kBlackSauce, "sauce_black", kSauceRow},
                                  {"whiteSauce", kWhiteSauce, "sauce_white", kSauceRow},
                                  {"bananas", kBananas, "bowl_bananas", kFruitRow},
                                  {"strawberries", kStrawberries, "bowl_strawberries", kFruitRow},
                                  {"kiwi", kKiwi, "bowl_kiwi", kFruitRow}};
    for (std::size_t index = 0; index < std::size(kToppings); ++index) {
        const Topping& topping = kToppings[index];
        // Sauces hold indices 0 to 2 and fruits 3 to 5, so the remainder by 3 puts a fruit in its
        // sauce's column: kiwi gives 5 % 3 = 2 and x = 3.85, below the white sauce. Changing the
        // order of one half of the table alone would part the pairs.
        const float x = kPancakeColumns[index % std::size(kPancakeColumns)];
        kitchen.AddIngredient(topping.equipment, topping.name, plates, {topping.sprite, {x, topping.row}}, "cloche");
    }
}

// Fills the pan list first and then hands it, with the plates, to the batter's spawner, which
// links the two ends of the line.
void AddPancakePans(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    auto& pans = counter.AddChild("Pans").Add<SpotList>();
    const int usable = DessertPans()->Count();
    const DessertItem items[]{Dessert_PanCake_Pan1, Dessert_PanCake_Pan2, Dessert_PanCake_Pan3};
    for (int index = 0; index < std::ssize(kPans); ++index) {
        const Station station = StationOf(items[index]);
        // With two pans open, indices 0 and 1 become cooking spots and index 2 gets only a cover.
        // Covered pans stay out of the list, so the spawner cannot pick them.
        if (index >= usable) {
            kitchen.AddCover(counter, {"pan_cover", kPans[index].position});
            continue;
        }
        kitchen.AddCookingSpot(pans, kPans[index], station, {"pan_flame", {0, -0.15f}},
                               {Upgraded("pan", station), {0, -0.05f}});
    }
    // The covers joined the counter after the list did; this moves the list behind them in the
    // order of children. The batter station is added later and so comes after it.
    pans.GetObject().SetAsLastSibling();
    const CookingTraits pancake{
        .name = "PancakeFrying",
        .sprites = "dessert/pancake",
        .tapSize = {1.7f, 1.2f},
        .timer = {.offset = {0.8f, 0.55f}, .side = TimerSide::Right, .cookBeginSound = AllAudioType::FryingPan}};
    // The timer's side is Right, so pancake countdowns use the fixed places beside the pans and
    // not the food itself.
    kitchen.AddStation(counter, kBatter, {"batter", {6.05f, kFruitRow}}).Add<RawSpawner>(pans, plates, pancake);
}

/// Spins until it is done, then goes to a holder by itself, or is lost when every holder is taken. It never burns.
class CottonCandy : public CookingItem {
public:
    using CookingItem::CookingItem;

private:
    // The item is removed only when the move fails; after a successful one it belongs to the
    // holder and must not be trashed.
    void OnCooked() override {
        if (!TryMoveToPlate()) Remove(CookedState::trashed);
    }
};

/// Chews on every tap, even when both makers are busy.
class SugarSpawner : public RawSpawner {
public:
    using RawSpawner::RawSpawner;

    // The sound comes before the base class handles the tap, so it does not depend on whether an
    // item gets made.
    void SingleClick() override {
        SoundManager::PlaySFXSound(AllAudioType::ChewSound);
        RawSpawner::SingleClick();
    }

private:
    // Puts CottonCandy where the base class would choose its own item, which is how the OnCooked
    // above comes into play. The place is moved into the item and must not be read afterwards.
    CookingItem& AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) override {
        PictureOf(object).Add<Flicker>();
        return object.Add<CottonCandy>(itemTraits, std::move(place));
    }
};

// Each sugar starts a holder with its own colour, and each colour has one topping. PinkSugar gives
// PinkSugarCottonCandy, which takes ChocoletCream; PinkCandies on it match no recipe, since they
// go with blue.
PlateRack& AddCandyHolders(Kitchen& kitchen, Object& group) {
    const PlateTraits candies{
        .name = "Candy",
        .recipes = {{kPinkSugar, Dish::PinkSugarCottonCandy},
                    {kBlueSugar, Dish::BlueSugarCottonCandy},
                    {kBrownSugar, Dish::BrownSugarCottonCandy},
                    // A topping goes only onto the colour that it is made for.
                    {Dish::PinkSugarCottonCandy, kChocoletCream, Dish::PinkSugarCottonCandyWithChocoletCream},
                    {Dish::BlueSugarCottonCandy, kPinkCandies, Dish::BlueSugarCottonCandyWithPinkCandies},
                    {Dish::BrownSugarCottonCandy, kBlackCandies, Dish::BrownSugarCottonCandyWithBlackCandies}},
        .delivery = {.tapSize = {1.3f, 1.7f}, .appear = kFirmShake},
        .added = kFirmShake};
    PlateRack& holders = kitchen.AddPlates(candies, kHolders, DessertCandyHolders()->Count(), {"holder", {0, -0.55f}});
    // The rack is hung under the candy group, so that it belongs to the same equipment as the
    // makers.
    holders.GetObject().SetParent(group);
    return holders;
}

// Builds the line from its end backwards: holders, then makers, then the sugar jars whose spawners
// need both. The toppings come last and need only the holders.
void AddCandyLine(Kitchen& kitchen) {
    constexpr Vec2 kLinePosition{-4.4f, -2.5f};
    Object& group = kitchen.AddEquipment("candy", kLinePosition, {"decor_balloons", {-4.4f, -2.2f}});
    PlateRack& holders = AddCandyHolders(kitchen, group);

    auto& makers = group.AddChild("CandyMakers").Add<SpotList>();
    const int usable = DessertCandyMakers()->Count();
    const DessertItem items[]{Dessert_CandyMaker1, Dessert_CandyMaker2};
    for (int index = 0; index < std::ssize(kMakers); ++index) {
        const Station station = StationOf(items[index]);
        // The machine's picture is added whether or not the maker is open; a closed one then gets
        // a cover on top and no cooking spot.
        kitchen.AddPicture(group, {Upgraded("candymaker", station), kMakers[index].position});
        if (index >= usable) {
            kitchen.AddCover(group, {"candymaker_cover", kMakers[index].position + Vec2{0, 0.1f}});
            continue;
        }
        // The floss spins a little above the middle of the machine: the first maker at y = -1.2
        // gets its spot at y = -1.0. Indices match the items above, as with the pans.
        kitchen.AddCookingSpot(makers, {kMakers[index].position + Vec2{0, 0.2f}}, station, {"candymaker_spin"});
    }
    // Moves the list behind the machine pictures and covers, which were added to the group after
    // it.
    makers.GetObject().SetAsLastSibling();

    struct Sugar {
        const char* equipment;
        const char* name;
        const char* colour;
        float x;
    };
    // The first entry reuses the name "candy", the equipment that was already added for the whole
    // line; the other two are equipment in their own right.
    constexpr Sugar kSugars[]{{"candy", kPinkSugar, "pink", -5.75f},
                              {"blueSugar", kBlueSugar, "blue", -4.55f},
                              {"brownSugar", kBrownSugar, "brown", -3.35f}};
    for (const Sugar& sugar : kSugars) {
        // Only the sprites differ between sugars: "pink" leads to "dessert/floss_pink". The same
        // colour word also names the jar, as in "sugar_pink", so both pictures must exist for a
        // new colour.
        const CookingTraits floss{.name = "CottonCandyFrying",
                                  .sprites = std::string("dessert/floss_") + sugar.colour,
                                  .tapSize = {1.4f, 1.2f},
                                  .timer = {.offset = {0.85f, 0.3f}, .cookBeginSound = AllAudioType::CottonCandy}};
        const Prop jar{std::string("sugar_") + sugar.colour, {sugar.x, kSugarRow}};
        // Pink sugar goes into the existing group, so "candy" is not added a second time. The
        // string_view makes this a comparison of text; comparing the bare pointers would not be
        // reliable.
        Object& parent = std::string_view(sugar.equipment) == "candy"
                             ? group
                             : kitchen.AddEquipment(sugar.equipment, jar.position, {"cloche", jar.position});
        kitchen.AddStation(parent, sugar.name, jar).Add<SugarSpawner>(makers, holders, floss);
    }

    struct Topping {
        const char* equipment;
        const char* name;
        const char* sprite;
        float y;
    };
    constexpr Topping kToppings[]{{"chocolateCream", kChocoletCream, "jar_chocolate_cream", -1.55f},
                                  {"pinkCandies", kPinkCandies, "jar_pink_candies", -3.05f},
                                  {"blackCandies", kBlackCandies, "jar_black_candies", -4.55f}};
    for (const Topping& topping : kToppings) {
        kitchen.AddIngredient(topping.equipment, topping.name, holders,
                              {topping.sprite, {kCandyToppingColumn, topping.y}}, "cloche");
    }
}

// The teapot station is made before its stream and steam because both are attached to it. The cups
// must also exist before CupMachine is added, as it fills that list.
void AddTeapot(Kitchen& kitchen) {
    const Station station = StationOf(Dessert_Teapot);
    Object& group = kitchen.AddEquipment("tea", kTeapot, {"decor_cakestand", {-8.05f, -2.3f}});
    Object& teapot = kitchen.AddStation(group, "Teapot", {Upgraded("teapot", station), kTeapot});
    SpotList& cups = kitchen.AddSpots(group, "TeaCups", kCups, DessertTeaCups()->Count(), {"saucer", {0, -0.55f}});
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(teapot), {"tea_stream", {-0.05f, -0.95f}}),
                              .steam = AddEffect(teapot, "Steam", {0.3f, 0.75f})};
    const CupMachineTraits traits{
        .cup = kitchen.Cup("TeaCup", Dish::Tea, kNarrowCup),
        .timer = {.offset = {1.0f, 0.9f}, .cookBeginSound = AllAudioType::TeaPot, .ringsEveryTime = true},
        .station = station};
    teapot.Add<CupMachine>(cups, traits, look);
}

// The plates come before the toppings and pans, which both take the rack by reference. The candy
// line and the teapot build all they need themselves.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_macarons", {-11.1f, -3.0f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_cake", {11.1f, -2.3f}});

    PlateRack& pancakes = AddPancakePlates(kitchen);
    AddPancakeToppings(kitchen, pancakes);
    AddPancakePans(kitchen, pancakes);
    AddCandyLine(kitchen);
    AddTeapot(kitchen);
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// The layout is passed as a function and is not run here. The spot rules are the same ones that
// LayOut counts, so a new kind of purchasable spot has to be added in both places. The equipment
// names come from the enum that StationOf uses, which keeps the two in step.
KitchenRecord DessertKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::Dessert).sceneName,
            .atlas = "dessert",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(DessertItem{}),
            .openedMark = "restaurant_dessert_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_dessert_opened,
            .spots = {DessertPans(), DessertPlates(), DessertCandyMakers(), DessertCandyHolders(), DessertTeaCups()},
            .layout = LayOut};
}

}  // namespace vantorel
