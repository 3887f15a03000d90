#pragma once

#include "engine/base/owner.h"
#include "tutorial/queue/tutorial_queue.h"

namespace vantorel {

enum class ShopTeamMenu;

/// `Global<TutorialScreenManager>()` decides which lessons are due as the player reaches a level, its cover, the
/// tablet or the shop, and has them played. The lobby's own are in lobby_tutorial_screen.h.
class TutorialScreenManager : public Owner {
public:
    /// During start-up, once the save has been loaded.
    void Init();

private:
    /// Ends whatever is playing or waiting: at every trigger, and when a scene goes.
    void RestartSequence();
    void StartSequence();

    void OnTabletMenuPrepared();
    void OnTaskDetailsUiOpened();
    void OnShopTabPrepared(ShopTeamMenu menu);
    void OnRestaurantStartedPreparing();
    void OnMeatBurned();
    void OnLevelLost();
    void OnSeasonPopupOpened();

    TutorialQueue sequence;
};

}  // namespace vantorel
