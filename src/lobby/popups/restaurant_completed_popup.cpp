#include "lobby/popups/restaurant_completed_popup.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "lobby/tablet/restaurant_picture.h"

namespace vantorel {
namespace {

bool IsDue(const RestaurantsConfig::Entry& restaurant) {
    const int levels = Global<AppModel>().GetTotalLevelForRestaurant(restaurant.id);
    return GPrefs::GetInt(restaurant.prefsKey) == levels + 1;
}

}  // namespace

void RestaurantCompletedPopup::Awake() {
    const AppModel& model = Global<AppModel>();
    // Named from what the opener found due: a popup held over to a later start (or a restaurant finished ahead of its
    // turn) is not the one that the last level won belongs to.
    const RestaurantsConfig::Entry* announced = Global<RestaurantCompletedPopupOpener>().Announced();
    const RestaurantData* last = announced ? model.GetRestaurantByName(announced->sceneName)
                                           : model.RestaurantOfLevelsWon(Progress::LevelsWon() - 1);
    const RestaurantData& completed = last ? *last : model.GetLastRestaurant();
    const Parts parts = MakeCelebration("restaurant_completed");
    Object& picture = AddRestaurantPicture(parts.picture, *RestaurantsConfig::GetRestaurantById(completed.id), {});
    ui::Icon(picture, "ui/trophy", {.anchor = anchor::kBottomRight, .at = {70, -20}, .size = {170, 170}});

    // The names are keys too, so the message is composed again when the language changes.
    const std::string name = completed.titleLocalizationKey;
    if (const RestaurantData* next = model.GetCurrentRestaurant()) {
        parts.message.SetComposed([name, nextName = next->titleLocalizationKey] {
            return Translate("restaurant_completed_next", Translate(name), Translate(nextName));
        });
    } else {
        parts.message.SetComposed([name] { return Translate("restaurant_completed_last", Translate(name)); });
    }
}

bool RestaurantCompletedPopupOpener::ShouldShowPopup() {
    return std::ranges::any_of(RestaurantsConfig::Restaurants(), IsDue);
}

std::shared_ptr<IPopupCreator> RestaurantCompletedPopupOpener::GetPopupCreator() {
    return CreatorOf<RestaurantCompletedPopup>(LobbyButtonsGroup::TopPanel);
}

void RestaurantCompletedPopupOpener::QueuePopup() {
    for (const RestaurantsConfig::Entry& restaurant : RestaurantsConfig::Restaurants()) {
        if (!IsDue(restaurant)) continue;
        GPrefs::SetInt(restaurant.prefsKey, GPrefs::GetInt(restaurant.prefsKey) + 1);
        announced = &restaurant;
    }
    AutoPopupOpener::QueuePopup();
}

}  // namespace vantorel
