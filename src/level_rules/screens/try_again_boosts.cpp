/*
 * Fills the screen before another attempt with goals, boosters and a Play button in one column.
 * Play hands over to the level's TryAgain; the close button aborts the boosts, dismisses the frame
 * and then tells OnClosed's subscribers.
 */
#include "level_rules/screens/try_again_boosts.h"

#include "core/ui/kit.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts_panel.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "level_rules/screens/goal_cards.h"

namespace vantorel {
namespace {

/// Narrow enough for the chef who points at it to stand on every screen.
constexpr float kWidth = 1000;

}  // namespace

void TryAgainBoosts::Wire() {
    // Has to come first, as the title and close button belong to the frame. The height of 900 is
    // provisional: FitHeightTo replaces it once the column is filled.
    Object& body = MakeFrame({kWidth, 900});
    frame->title->SetKey("level_number", level.CurrentLevelOfGame());
    frame->close->OnTap(this, &TryAgainBoosts::Close);
    AddChef("Point");
    Object& column = ui::Column(body, 32);
    AddGoalCards(column, level.Data());
    Object& heading = ui::Row(column, 16);
    ui::Text(heading, "boost_choose", ui::Sized(ui::kHeading, 42), {.size = {540, 60}});
    BoostsPanel::AddOpener(heading, {.size = {320, 88}});
    PregameBoostButtonsUi::Make(column);
    ui::IconTextButton(column, "Play", "ui/play", "lobby_play", ui::Tint::Green, {.size = {460, 0}})
        .OnTap(this, [this] { level.TryAgain(); });
    frame->FitHeightTo(column);
}

void TryAgainBoosts::Close() {
    GetEvent<BoostsAbortGameEvent>().InvokeForGlobal();
    frame->Dismiss();
    OnClosed.Publish();
}

}  // namespace vantorel
