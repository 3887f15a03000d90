/*
 * Asks for a name in a sheet and hands it back through one Completion, whose state the buttons'
 * copies share. Cancel completes it with an empty text, Confirm with the trimmed name.
 * ShowSignInSheet gives the completion's task to ShowSystemSheet, waits for the sheet and then
 * reads the answer.
 */
#include "core/services/account/sign_in_sheet.h"

#include "core/services/account/player_name.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "core/ui/system_sheet.h"

namespace vantorel {
namespace {

constexpr int kLongestName = 20;

InputField& AddNameField(Object& column, const std::string& name) {
    Object& row = ui::Row(column, 16);
    ui::Icon(row, "account/chef_avatar", {.size = {104, 104}});
    InputField& field = ui::TextField(row, "AccountName", "sign_in_placeholder", {.size = {620, 100}});
    field.maxCharacters = kLongestName;
    field.SetText(name);
    // The pencil empties the field instead of editing the old name, and focuses it for typing.
    const auto clear = [&field] {
        field.SetText("");
        field.SetFocused(true);
    };
    ui::SquareButton(row, "Edit", "account/pencil", ui::Tint::Blue, {.size = {101, 108}}).OnTap(&field, clear);
    return field;
}

ui::DialogFrame& BuildSheet(std::string_view title, const std::string& name, const Completion<std::string>& answer) {
    auto& frame = ui::MakeSystemSheet("SignInSheet", title, 1060);
    Object& column = ui::Column(frame.body, 20);
    ui::Icon(column, "account/two_devices", {.size = {520, 210}});
    ui::Text(column, "sign_in_text", ui::kBody, {.size = {920, 120}});
    InputField& field = AddNameField(column, name);
    ui::Text(column, "sign_in_note", ui::kNote, {.size = {920, 50}});

    Object& buttons = ui::Row(column);
    ui::TextButton(buttons, "Cancel", "sign_in_cancel", ui::Tint::Red).OnTap(&frame, [answer] { answer.Complete(""); });
    auto& confirm = ui::TextButton(buttons, "Confirm", "sign_in_confirm", ui::Tint::Green);
    confirm.OnTap(&field, [answer, &field] { answer.Complete(Trim(field.Text().Value())); });
    // Confirm is off for a text of blanks alone, since an empty answer means that the player
    // cancelled.
    field.Text().Subscribe(&confirm,
                           [&confirm](const std::string& text) { confirm.SetInteractable(!Trim(text).empty()); });
    // Comes last, as the height depends on all the rows added above.
    frame.FitHeightTo(column);
    return frame;
}

}  // namespace

Task<std::string> ShowSignInSheet(std::string accountName, std::string title) {
    const Completion<std::string> answer;
    // Saved gives kGuest itself, not its translation, so a guest who confirms it unchanged answers
    // with the text that PlayerName knows a guest by.
    const std::string name = accountName.empty() ? PlayerName::Saved() : accountName;
    const Ref<ui::DialogFrame> frame = BuildSheet(title, name, answer);
    const Task<std::string> confirmed = answer.GetTask();
    const Task<> sheet = ui::ShowSystemSheet(frame, confirmed);
    co_await sheet;
    co_return confirmed.Result();
}

}  // namespace vantorel
