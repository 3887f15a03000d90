/*
 * Builds a dialog about missing stars, whose text and button depend on whether any restaurant is
 * still unfinished.
 */
#include "lobby/todo/no_stars_enough_ui.h"

#include "core/model/app_model.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "level/preparation/restaurant_preparing.h"
#include "monetization/lives/buy_hearts_popup_opener.h"

namespace vantorel {

void NoStarsEnoughUI::Awake() {
    Object& body = MakeFrame({.title = "NotEnoughStars", .size = {940, 780}, .tint = ui::Tint::Gold});
    ui::Rays(body, {.at = {0, 150}, .size = {380, 380}});
    ui::Icon(body, "ui/star", {.at = {0, 150}, .size = {220, 220}});
    const bool hasLevel = !Global<AppModel>().AllRestaurantsCompleted();
    ui::Text(body, hasLevel ? "WinLevelsForStars" : "NoLevelsForStars", ui::kBody,
             {.at = {0, -65}, .size = {760, 130}});
    // With all restaurants completed there is no next level, so the dialog ends with its text and
    // Play cannot be reached.
    if (!hasLevel) return;
    ui::IconTextButton(body, "Play", "ui/play", "PlayNextLevel", ui::Tint::Green,
                       {.anchor = anchor::kBottom, .at = {0, 20}, .size = {460, 0}})
        .OnTap(this, &NoStarsEnoughUI::Play);
}

void NoStarsEnoughUI::Play() {
    // No scene is named here, unlike on the jobs tab. If nothing could be opened, the hearts popup
    // replaces this dialog.
    if (!RestaurantPreparing().LoadRestaurantOpener()) BuyHeartsPopupOpener::OpenPopup(PopupOpenMode::Replace);
}

}  // namespace vantorel
