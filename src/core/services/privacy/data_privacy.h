#pragma once

#include "core/ui/change_active_ui.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// What the cloud save holds of the player, the way to delete it, and the privacy pages of the game and its services.
class DataPrivacy : public ui::Dialog {
    void Awake() override;

    Object& AddSignedOutPage(Object& inset);
    Object& AddDataPage(Object& inset);
    Object& AddDeleteQuestion(Object& inset);
    void ShowAccount();
    Task<> YesButton();

    ChangeActiveUI pages;
    Ref<ui::PushButton> deleteButton;
};

}  // namespace vantorel
