#pragma once

#include <string>

#include "engine/base/observable.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace engine {

class Label;

/// Takes what is typed from a tap on it until Enter or a tap elsewhere, and shows it in `label`.
class InputField : public Control {
public:
    /// `placeholder` is shown while the field is empty and not being typed in.
    InputField(Label& label, Object& placeholder);

    const Observable<std::string>& Text() const { return text; }
    /// A text given by the game stands until the player types: the first key, Backspace included, replaces it.
    void SetText(const std::string& value);
    bool IsFocused() const { return focused; }
    void SetFocused(bool value);

    int maxCharacters = 200;
    /// Typing has ended with Enter.
    Signal<> submitted;

    void OnPointerDown(const PointerEvent&) override { SetFocused(IsInteractable()); }

private:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;
    void Append(const std::string& typed);
    void Type(const std::string& value);
    void OnKey(Key key);
    void Show();

    Ref<Label> label;
    Ref<Object> placeholder;
    Observable<std::string> text;
    bool focused = false;
    bool caretLit = false;
    /// The text is the game's and not yet the player's.
    bool prefilled = false;
};

}  // namespace engine
