#pragma once

#include "core/popups/base_popup.h"
#include "core/ui/buttons.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// A box of free unlimited lives: the first tap opens it and gives the minutes of "GeneralData"'s
/// "InfiniteLifeMinutes_Hour" followed by the lobby's `infiniteLivesHourDiff`; the next tap closes it. Nothing in
/// the game opens it yet.
class InfiniteLivesForUsersPopup : public BasePopup {
public:
    void OnTapToContinueClicked();
    void DisableButton();
    void EnableButton();

private:
    void Awake() override;
    Routine GiveReward();

    Ref<ui::PushButton> clickBtn;
    Ref<Object> lid;
    Ref<Object> infoText;
    /// The picture of the box's length, if it has one.
    Ref<Object> shown;
    int tapCounter = 0;
    int infiniteLifeMinutes = 0;
};

}  // namespace vantorel
