/*
 * Speaks the chef's greeting through a story panel: Awake makes the panel and ties its button to
 * closing, and AppearAnimation fills it with the text and the player's name.
 */
#include "lobby/characters/tobrin_say_hi_popup.h"

#include "core/model/lesson_flags.h"
#include "core/popups/open_popup.h"
#include "core/services/account/player_name.h"
#include "engine/text/localization.h"
#include "lobby/characters/story_panel.h"

namespace vantorel {

void TobrinSayHiPopup::Awake() {
    // Made here because both animations use the panel without testing for it.
    panel = StoryPanel::Create(GetObject(), layer::kPopup);
    panel->SetButton(StoryButton::Done);
    panel->pressed.Subscribe(this, &TobrinSayHiPopup::CloseButtonClick);
}

Task<> TobrinSayHiPopup::AppearAnimation() {
    panel->Show(Speaker::Tobrin, WithPlayerName(Translate("LobbyMsg"), PlayerName::ToShow()));
    panel->Portrait().Play("Wave");
    return {};
}

Task<> TobrinSayHiPopup::ClosingAnimation() {
    return panel->Close();
}

bool TobrinSayHiPopupOpener::ShouldShowPopup() {
    return LessonFlags::IsLobbyLessonDone();
}

std::shared_ptr<IPopupCreator> TobrinSayHiPopupOpener::GetPopupCreator() {
    return CreatorOf<TobrinSayHiPopup>(LobbyButtonsGroup::None);
}

}  // namespace vantorel
