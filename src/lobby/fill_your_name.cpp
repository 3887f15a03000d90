/*
 * Builds the dialog that takes the player's name and moves the prologue on. The Continue button
 * and the field's own submission both end in ContinueButtonClicked, which saves the trimmed name,
 * publishes the next step and closes the lobby's pages. Skip merely fills in the guest name, so
 * the player still has to continue.
 */
#include "lobby/fill_your_name.h"

#include "core/events/prolog_events.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/account/player_name.h"
#include "core/sound/sound_manager.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_controller.h"

namespace vantorel {
namespace {

constexpr int kLongestName = 14;

}  // namespace

void FillYourName::Awake() {
    frame = ui::DialogFrame::Make(GetObject(), {.title = "name_title", .size = {1040, 0}, .closeButton = false});
    Object& column = ui::Column(frame->body);
    ui::Icon(column, "lobby/name_tag");
    ui::Text(column, "name_question", ui::kBody, {.size = {880, 60}});
    nameText = ui::TextField(column, "Name", "name_placeholder", {.size = {640, 104}});
    nameText->maxCharacters = kLongestName;
    nameText->SetText(GPrefs::GetString(SaveKeys::PlayerName));

    Object& buttons = ui::Row(column);
    ui::TextButton(buttons, "Skip", "name_skip", ui::Tint::Blue).OnTap(this, [this] {
        nameText->SetText(std::string(PlayerName::kGuest));
    });
    ui::PushButton& proceed = ui::TextButton(buttons, "Continue", "lobby_continue", ui::Tint::Green);
    proceed.OnTap(this, &FillYourName::ContinueButtonClicked);
    nameText->submitted.Subscribe(this, &FillYourName::ContinueButtonClicked);
    // Grey is only a look; the tap still arrives and ContinueButtonClicked refuses it. Both trim
    // first, so a name of spaces counts as empty in both places.
    nameText->Text().Subscribe(&proceed, [&proceed](const std::string& name) {
        proceed.SetFrame(ui::Tinted("button", Trim(name).empty() ? ui::Tint::Grey : ui::Tint::Green));
    });
    frame->FitHeightTo(column);
}

void FillYourName::OnEnable() {
    frame->Appear();
    nameText->SetFocused(true);
}

void FillYourName::ContinueButtonClicked() {
    const std::string name(Trim(nameText->Text().Value()));
    if (name.empty()) {
        Log("Enter valid name");
        SoundManager::PlaySFXSound("Denied");
        // Ends a shake still under way, so a quick second tap doesn't start from a shifted
        // position.
        CompleteTweens(nameText->GetObject());
        PunchPosition(nameText->GetObject(), {24, 0}, 0.5f);
        nameText->SetFocused(true);
        return;
    }
    // Saved before the event, so its listeners already find the new name.
    GPrefs::SetString(SaveKeys::PlayerName, name);
    GetEvent<PrologNextStepGameEvent>().InvokeForGlobal();
    LobbyController::instance()->DisableAllSpecificPages();
}

}  // namespace vantorel
