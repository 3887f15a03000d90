/*
 * Brings the running game to a chosen level by writing progress into the preferences and then
 * going through the lobby. The order matters: start-up must be over and the restaurant list loaded
 * before progress can be set, and progress is set before the lobby is opened. OpenLevel builds on
 * OpenLobbyBefore, then buys equipment, makes sure of a life and starts the level. Each wait goes
 * through Await, which turns a timeout into a DriverError.
 */
#include <fmt/format.h>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/save/gprefs.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/wallet/lives.h"
#include "driver/bot/bot.h"
#include "driver/lessons.h"
#include "engine/runtime/global.h"
#include "level/engine/i_main_restaurant.h"
#include "level/preparation/restaurant_preparing.h"
#include "shop/equipment/offer.h"
#include "shop/team/team_level.h"

namespace vantorel::driver {
namespace {

constexpr float kPatienceSeconds = 60;

void Await(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    if (!driver.WaitUntil(condition, kPatienceSeconds)) throw DriverError(fmt::format("{} did not come", what));
}

bool IsSettled() {
    return !Global<SceneManagement>().IsSwitching();
}

void SetProgress(const std::string& scene, int number) {
    AppModel& model = Global<AppModel>();
    const auto* entry = RestaurantsConfig::GetRestaurantByName(scene);
    const RestaurantData* target = model.GetRestaurantByName(scene);
    // All checks come before the first write, so a wrong scene or number leaves the saved progress
    // as it was.
    if (!entry || !entry->hasKitchen || !target) throw DriverError("no kitchen is called " + scene);
    if (number < 1 || number > target->levelsCount) throw DriverError(fmt::format("it has no level {}", number));
    // Restaurants finished before have been announced (their next level is one past the end), except the one just
    // finished when the target is a first level: the lobby announces that one, as after its last win.
    for (const RestaurantData& restaurant : model.GeneralCsv.Restaurants) {
        const bool justFinished = number == 1 && &restaurant + 1 == target;
        // The pointer comparisons rely on target pointing into this same list. Say the target is
        // third and the two before it have 40 levels each: for level 5 they get 42 and 42, for
        // level 1 they get 42 and 41. Later restaurants get 1.
        const int next = &restaurant < target    ? restaurant.levelsCount + (justFinished ? 1 : 2)
                         : &restaurant == target ? number
                                                 : 1;
        GPrefs::SetInt(RestaurantsConfig::GetRestaurantById(restaurant.id)->prefsKey, next);
    }
    model.RecalculateLevelProgress();
}

// Asks again after each purchase, as one can change what is recommended next. Both loops end only
// once nothing more is recommended, so each stored purchase has to count in the next answer.
void GrantRecommendedEquipment() {
    const ShopCatalogue* catalogue = CurrentCatalogue();
    if (!catalogue) throw DriverError("the restaurant has no shop page");
    while (const std::optional<Offer> offer = RecommendedOffer(*catalogue)) StorePurchase(*offer);
    while (team::IsUpgradeRecommended()) team::StoreUpgrade();
}

void GoToLobby(Driver& driver) {
    if (const Ref<IMainRestaurant> level = IMainRestaurant::instance()) {
        level->GoToLobby();
        Await(driver, "the level's end", [] { return !IMainRestaurant::instance(); });
        driver.Frames(2);
    } else if (!SceneManagement::FindLobby()) {
        Global<SceneManagement>().OpenLobby();
    }
    Await(driver, "the lobby", IsSettled);
}

}  // namespace

void OpenLobbyBefore(Driver& driver, const std::string& scene, int number, Lessons lessons) {
    driver.Frames();
    // A non-empty restaurant list is part of the condition because SetProgress looks the scene up
    // in it.
    Await(driver, "the end of start-up", [] {
        return !Scenes().Find(scene_names::kLanding) && IsSettled() &&
               !Global<AppModel>().GeneralCsv.Restaurants.empty();
    });
    SetProgress(scene, number);
    SkipPrologue();
    if (lessons == Lessons::Skip) SkipLessons();
    GoToLobby(driver);

    const Task<> tables = Global<CsvLoadingService>().UpdateRestaurantCsv();
    Await(driver, "the restaurant's table", [&] { return !tables.IsRunning(); });
}

void OpenLevel(Driver& driver, const std::string& scene, int number, Lessons lessons) {
    OpenLobbyBefore(driver, scene, number, lessons);
    GrantRecommendedEquipment();
    if (Global<Lives>().Count() == 0) Global<Lives>().HeartsGain();
    RestaurantPreparing(scene).PlayRestaurant();
    // The level object can exist while still in Init, so its presence alone does not mean that
    // play has begun.
    Await(driver, "the start of play", [] {
        const Ref<IMainRestaurant> level = IMainRestaurant::instance();
        return level && level->State() != GameplayState::Init;
    });
}

}  // namespace vantorel::driver
