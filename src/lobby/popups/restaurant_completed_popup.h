#pragma once

#include "core/catalog/restaurants_config.h"
#include "core/popups/popup_opener.h"
#include "lobby/popups/celebration_dialog.h"

namespace vantorel {

/// Celebrates the restaurant whose last level the player has won, and names the next.
class RestaurantCompletedPopup : public CelebrationDialog {
private:
    void Awake() override;
};

/// A restaurant of N levels is completed when its next level is N + 1, and has been announced when it is N + 2.
class RestaurantCompletedPopupOpener : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    /// One popup announces all that are due, naming the last of them.
    void QueuePopup() override;
    /// The restaurant that the queued popup names, or null before one is queued.
    const RestaurantsConfig::Entry* Announced() const { return announced; }

private:
    const RestaurantsConfig::Entry* announced = nullptr;
};

}  // namespace vantorel
