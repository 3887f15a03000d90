/*
 * Edits a line of UTF-8 text from the global Input's signals, which it follows only while enabled.
 * Typed text and Backspace count only with focus and pass through Type, which limits the length,
 * stores the text and redraws. Show derives both label and placeholder from the text, the focus
 * and the caret, so it must run after a change to any of them.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx; every other byte
    // starts one.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int CharacterCount(const std::string& utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, StartsCharacter));
}

std::string FirstCharacters(const std::string& utf8, int count) {
    // Stops at the start of the first character too many, so no character is cut in half. With
    // count 2, "aéb" counts down to 1, 0 and -1 and ends before the b. A count of 0 or -1 gives an
    // empty string, which covers Backspace in an empty field.
    const auto end = std::ranges::find_if(utf8, [&](char byte) { return StartsCharacter(byte) && --count < 0; });
    return {utf8.begin(), end};
}

}  // namespace

InputField::InputField(Label& label, Object& placeholder) : label(label), placeholder(placeholder) {}

void InputField::OnEnable() {
    Input& input = Global<Input>();
    // Any press ends the typing. A tap on the field itself relies on this signal coming before
    // OnPointerDown, which gives the focus back.
    input.pressed.Subscribe(WhileEnabled(), [this] { SetFocused(false); });
    input.textEntered.Subscribe(WhileEnabled(), [this](const std::string& typed) { Append(typed); });
    input.keyPressed.Subscribe(WhileEnabled(), [this](Key key) { OnKey(key); });
    Show();
}

void InputField::SetText(const std::string& value) {
    Type(value);
    // Set after Type, which clears the flag. An empty text has nothing to replace, so it does not
    // count as prefilled.
    prefilled = !text.Value().empty();
}

void InputField::Type(const std::string& value) {
    prefilled = false;
    text.Set(FirstCharacters(value, maxCharacters));
    Show();
}

void InputField::SetFocused(bool value) {
    focused = value;
    Show();
}

void InputField::Update() {
    const bool lit = std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    // The exchange stands first so that `caretLit` follows the clock even without focus. The label
    // is redrawn only when the caret turns on or off, twice per blink.
    if (std::exchange(caretLit, lit) != lit && focused) Show();
}

void InputField::Append(const std::string& typed) {
    if (focused) Type(prefilled ? typed : text.Value() + typed);
}

void InputField::OnKey(Key key) {
    if (!focused) return;
    if (key == Key::Backspace) {
        Type(prefilled ? std::string() : FirstCharacters(text.Value(), CharacterCount(text.Value()) - 1));
    } else {
        // Any key but Backspace ends the typing, and only Enter submits. The focus is dropped
        // before publishing, so a subscriber can set it again and have it last.
        SetFocused(false);
        if (key == Key::Enter) submitted.Publish();
    }
}

void InputField::Show() {
    label->SetText(focused && caretLit ? text.Value() + "|" : text.Value());
    placeholder->SetActive(!focused && text.Value().empty());
}

}  // namespace engine
