/*
 * Builds the settings dialog row by row into one column and wires each control as it is made. The
 * switches hand their new state to sound_switches, while the language and privacy buttons open a
 * further popup of the same TopPanel group. The panel has no fields of its own: what it shows
 * comes from SoundManager, Localization and the scene list. Leaving for the lobby clears the
 * popups before the scene changes.
 */
#include "screens/settings/settings_panel.h"

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/events/core_events.h"
#include "core/popups/app_facade.h"
#include "core/popups/open_popup.h"
#include "core/scenes/scene_management.h"
#include "core/services/links.h"
#include "core/services/privacy/data_privacy.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "screens/settings/languages_selection.h"
#include "screens/settings/sound_switches.h"

namespace vantorel {
namespace {

constexpr Vec2 kRowSize{860, 120};
constexpr float kRowSpacing = 12;
constexpr ui::Place kRowEnd{.anchor = anchor::kRight, .at = {-24, -2}};
// Fits beside the name in a row 860 wide: the text takes 136 to 436, and a button 360 wide that
// ends 24 from the right edge starts at 476.
constexpr ui::Place kRowButton{.anchor = anchor::kRight, .at = {-24, -4}, .size = {360, 102}};

/// A sunken strip with a sign and a name; its control goes at kRowEnd.
Object& AddRow(Object& column, std::string name, Sprite icon, std::string_view key) {
    Object& row = ui::Panel(column, std::move(name), "ui/inset", {.size = kRowSize});
    ui::Icon(row, icon, {.anchor = anchor::kLeft, .at = {28, -2}, .size = {84, 84}});
    ui::Text(row, key, ui::Aligned(ui::Sized(ui::kHeading, 46), TextAlign::Left),
             {.anchor = anchor::kLeft, .at = {136, -2}, .size = {300, 80}});
    return row;
}

// The last step of both paths through GoToLobby, which either calls it directly or passes it on to
// run after an unload.
void ReturnToLobby() {
    Global<SceneManagement>().OpenLobby();
    Global<Input>().SetMultiTouchEnabled(true);
}

}  // namespace

void SettingsPanel::Open() {
    OpenPopup(CreatorOf<SettingsPanel>(LobbyButtonsGroup::TopPanel), PopupOpenMode::ChildOnTop);
}

void SettingsPanel::Awake() {
    Object& column = ui::Column(MakeFrame({.title = "settings_title", .size = {980, 0}}), kRowSpacing);
    AddSwitches(column);
    AddLanguageRow(column);
    AddPrivacyRow(column);
    AddLinks(column);
    const Scene* lobby = SceneManagement::FindLobby();
    // True in two cases: the lobby is loaded but another scene is active, or it is not loaded and
    // `lobby` is null. GoToLobby relies on this check, because it unloads the active scene, which
    // must not be the lobby itself.
    if (lobby != &Scenes().Active()) {
        ui::IconTextButton(column, "GoToLobby", "ui/home", "settings_lobby", ui::Tint::Green)
            .OnTap(this, &SettingsPanel::GoToLobby);
    }
    // Has to follow the last row, the optional lobby button included: the frame was made with
    // height 0 and takes its height from the column.
    Frame().FitHeightTo(column);
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::settings_modal_view, {{"from", lobby ? "lobby" : "start_screen"}});
}

void SettingsPanel::BeforeClose() {
    // Sets normal speed whatever the scale was, so an opener that stopped the time need not start
    // it again.
    Time::SetScale(1);
}

void SettingsPanel::AddSwitches(Object& column) {
    Object& music = AddRow(column, "MusicRow", "ui/music", "settings_music");
    ui::Switch(music, "Music", SoundManager::MusicEnabled(), kRowEnd)
        .State()
        .Changed()
        .Subscribe(this, sound_switches::SetMusic);
    Object& sound = AddRow(column, "SoundRow", "ui/sound", "settings_sound");
    ui::Switch(sound, "Sound", SoundManager::SfxEnabled(), kRowEnd)
        .State()
        .Changed()
        .Subscribe(this, sound_switches::SetSound);
}

void SettingsPanel::AddLanguageRow(Object& column) {
    Object& row = AddRow(column, "LanguageRow", "ui/globe", "settings_language");
    auto& button = ui::IconTextButton(row, "Language", "ui/globe", "", ui::Tint::Blue, kRowButton);
    button.OnTap(this, &SettingsPanel::LanguageButtonClicked);
    const auto showLanguage = [&button] {
        const Language& language = Global<Localization>().CurrentLanguage();
        button.Picture().SetSprite(FlagOf(language));
        button.Caption().SetText(std::string(language.nativeName));
    };
    // The button is made with an empty caption, so it is filled once by hand; after that
    // languageChanged keeps it current.
    showLanguage();
    Global<Localization>().languageChanged.Subscribe(&button, showLanguage);
}

void SettingsPanel::AddPrivacyRow(Object& column) {
    Object& row = AddRow(column, "PrivacyRow", "ui/shield", "privacy_title");
    ui::TextButton(row, "Privacy", "privacy_open", ui::Tint::Blue, kRowButton).OnTap(this, [] {
        OpenPopup(CreatorOf<DataPrivacy>(LobbyButtonsGroup::TopPanel), PopupOpenMode::ChildReplace);
    });
}

void SettingsPanel::AddLinks(Object& column) {
    Object& row = AddRow(column, "LinksRow", "ui/people", "settings_follow");
    Object& links = ui::Row(row, 16, {.anchor = kRowEnd.anchor, .at = kRowEnd.at - Vec2{0, 3}});
    const ui::Place place{.size = {95, 102}};
    ui::SquareButton(links, "SocialPage", "ui/like", ui::Tint::Blue, place).OnTap(this, OpenFacebookPage);
    ui::SquareButton(links, "PhotoPage", "dialogs/camera", ui::Tint::Purple, place).OnTap(this, OpenInstagramPage);
}

void SettingsPanel::LanguageButtonClicked() {
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::settings_language_click);
    OpenPopup(CreatorOf<LanguagesSelection>(LobbyButtonsGroup::TopPanel), PopupOpenMode::ChildReplace);
}

void SettingsPanel::GoToLobby() {
    GetEvent<GoToLobbyGameEvent>().InvokeForGlobal();
    // This panel is a popup too and may go with the rest, so nothing below touches its members.
    if (const auto manager = Global<AppFacade>().CurrentPopupManager()) manager->RemoveAll(true);
    if (SceneManagement::FindLobby()) {
        // The lobby is still loaded here, so only the scene on top of it goes, and ReturnToLobby
        // is left to the unloading as its callback.
        Global<SceneManagement>().UnloadScene(Scenes().Active(), ReturnToLobby);
    } else {
        ReturnToLobby();
    }
}

}  // namespace vantorel
