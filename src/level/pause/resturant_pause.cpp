/*
 * Shows the pause menu and holds the level still behind it. Enabling the menu pauses everything,
 * and closing it lifts the pause and, in running play, asks for a customer. Resume therefore needs
 * no more than the ordinary close, while Lobby first announces an interrupted level and then has
 * the level leave.
 */
#include "level/pause/resturant_pause.h"

#include "core/popups/open_popup.h"
#include "core/save/data_utils.h"
#include "core/settings/sound_switches.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/hearts.h"
#include "engine/text/localization.h"
#include "level/engine/i_main_restaurant.h"

namespace vantorel {
namespace {

/// Returns its changes.
Signal<bool>& AddSwitch(Object& row, std::string name, Sprite icon, bool on) {
    // Icon and switch share an inner row, so the wide gap of the outer row falls between the pairs
    // and not inside them.
    Object& pair = ui::Row(row, 16);
    ui::Icon(pair, icon, {.size = {84, 84}});
    return ui::Switch(pair, std::move(name), on).State().Changed();
}

}  // namespace

void ResturantPause::Open() {
    OpenPopup<ResturantPause>(PopupOpenMode::ChildOnTop);
}

void ResturantPause::Awake() {
    Object& body = MakeFrame({.title = "Paused", .size = {980, 720}});
    ui::Value(body, "Level", ui::kHeading, {.at = {0, 200}})
        .SetText(Translate("Level") + " " + std::to_string(DataUtils::GetPlayerNextLevel()));
    AddSwitches(body);

    Object& buttons = ui::Row(body, ui::kGap, {.at = {0, -110}});
    ui::IconTextButton(buttons, "Lobby", "ui/home", "LeaveLevel", ui::Tint::Red, {.size = {400, 0}})
        .OnTap(this, &ResturantPause::GoToLobby);
    ui::IconTextButton(buttons, "Resume", "ui/play", "ResumeLevel", ui::Tint::Green, {.size = {400, 0}})
        .OnTap(this, &ResturantPause::CloseButtonClick);
    // With unlimited lives leaving costs nothing, so the warning is left out. Anything added to
    // the menu below this return would be missing in that case too.
    if (Hearts::Instance().UnlimitedLivesLeft() > TimeSpan::zero()) return;
    ui::Text(body, "LeavingCostsLife", ui::kNote, {.at = {0, -230}, .size = {820, 50}});
}

void ResturantPause::AddSwitches(Object& body) {
    Object& row = ui::Row(body, 90, {.at = {0, 70}});
    // The current setting is just the switch's starting value; later changes reach the setter
    // through the returned signal.
    AddSwitch(row, "Music", "ui/music", SoundManager::MusicEnabled()).Subscribe(this, sound_switches::SetMusic);
    AddSwitch(row, "Sound", "ui/sound", SoundManager::SfxEnabled()).Subscribe(this, sound_switches::SetSound);
}

void ResturantPause::OnEnable() {
    MainRestaurantReferenceHolder::Get().SetPauseState(RestaurantPausable::All);
}

// Uses Find, which can give null, where the other methods use Get: the menu may close when no
// level is left, and then there is nothing to resume.
void ResturantPause::BeforeClose() {
    IMainRestaurant* level = MainRestaurantReferenceHolder::Find();
    if (!level) return;
    // Must precede the call for a customer, which a paused level refuses. While the result is
    // showing, RestaurantLevel turns this None back into All.
    level->SetPauseState(RestaurantPausable::None);
    // If play began behind this menu, a queue's first call was refused and nothing else would start it.
    if (level->State() == GameplayState::BaseGameplay) level->TrySpawnWaiter();
}

// The leave is announced before the level is told to go, so that listeners hear of the
// interruption first.
void ResturantPause::GoToLobby() {
    IMainRestaurant& level = MainRestaurantReferenceHolder::Get();
    level.AnnounceLeave(LevelCompletionStatus::Interrupted);
    level.GoToLobby();
}

}  // namespace vantorel
