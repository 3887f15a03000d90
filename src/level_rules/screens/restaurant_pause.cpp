#include "level_rules/screens/restaurant_pause.h"

#include "core/model/progress.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/lives.h"
#include "engine/text/localization.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts_panel.h"
#include "level_rules/boosters/pregame_boost_buttons_ui.h"
#include "screens/settings/sound_switches.h"

namespace vantorel {
namespace {

/// Returns its changes.
Signal<bool>& AddSwitch(Object& row, std::string name, Sprite icon, bool on) {
    Object& pair = ui::Row(row, 16);
    ui::Icon(pair, icon, {.size = {84, 84}});
    return ui::Switch(pair, std::move(name), on).State().Changed();
}

/// The next level over the whole game, which is the one being played.
void AddLevelCaption(Object& parent) {
    ui::Value(parent, "Level", ui::kHeading, {.size = {900, 64}}).SetComposed([] {
        return fmt::format("{} {}", Translate("Level"), Progress::NextLevel());
    });
}

/// In the corner where every screen of the level that spends gems shows them, over the HUD's buttons and clear of the
/// customers' bubbles. A second tap of a double tap on the pause button reaches no gem shop: its plus takes only a
/// deliberate tap.
void AddGems(Object& screen) {
    ui::GemsIndicator(screen, ui::kTopRightCorner);
}

}  // namespace

void RestaurantPause::Open() {
    OpenPopup<RestaurantPause>(PopupOpenMode::ChildOnTop);
}

void RestaurantPause::Awake() {
    Object& column = ui::Column(MakeFrame({.title = "Paused", .size = {1040, 720}}));
    AddLevelCaption(column);
    AddGems(GetObject());
    AddSwitches(column);
    if (PregameBoostButtonsUi::IsAnyBoostOpened()) {
        Object& tray = ui::Panel(column, "Tray", "ui/inset", {.size = {944, 310}});
        ui::Text(tray, "boost_use_now", ui::Sized(ui::kHeading, 36),
                 {.anchor = anchor::kTopLeft, .at = {24, -14}, .size = {520, 0}});
        BoostsPanel::AddOpener(tray, {.anchor = anchor::kTopRight, .at = {-20, -8}, .size = {370, 80}});
        PregameBoostApplierImmediately::Make(tray, {.anchor = anchor::kBottom, .at = {0, 24}});
    }
    Object& buttons = ui::Row(column);
    ui::IconTextButton(buttons, "Lobby", "ui/home", "LeaveLevel", ui::Tint::Red, {.size = {400, 0}})
        .OnTap(this, &RestaurantPause::OnLobbyClick);
    ui::IconTextButton(buttons, "Resume", "ui/play", "ResumeLevel", ui::Tint::Green, {.size = {400, 0}})
        .OnTap(this, &RestaurantPause::CloseButtonClick);
    if (!Global<Lives>().HasUnlimitedLives()) {
        ui::Text(column, "LeavingCostsLife", ui::kNote, {.size = {820, 44}});
    }
    Frame().FitHeightTo(column);
}

void RestaurantPause::AddSwitches(Object& body) {
    Object& row = ui::Row(body, 90);
    AddSwitch(row, "Music", "ui/music", SoundManager::MusicEnabled()).Subscribe(this, sound_switches::SetMusic);
    AddSwitch(row, "Sound", "ui/sound", SoundManager::SfxEnabled()).Subscribe(this, sound_switches::SetSound);
}

void RestaurantPause::OnEnable() {
    IMainRestaurant::instance()->SetPauseState(RestaurantPausable::All);
}

void RestaurantPause::BeforeClose() {
    // It also hides to make room for the gem shop, and then the level must go on standing still.
    if (!IsClosing()) return;
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (!level) return;
    level->SetPauseState(RestaurantPausable::None);
    // If play began behind this menu, a queue's first call was refused and nothing else would start it.
    if (level->State() == GameplayState::BaseGameplay) level->TrySpawnWaiter();
}

void RestaurantPause::OnLobbyClick() {
    if (!seasonWarning.Confirm()) return;
    IMainRestaurant& level = *IMainRestaurant::instance();
    level.AnnounceLeave(LevelCompletionStatus::Interrupted);
    level.GoToLobby();
}

}  // namespace vantorel
