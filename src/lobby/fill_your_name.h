#pragma once

#include "core/ui/dialog.h"

namespace engine {
class InputField;
}

namespace vantorel {

/// The lobby page on which the prologue asks for the player's name.
class FillYourName : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void ContinueButtonClicked();

    Ref<ui::DialogFrame> frame;
    Ref<InputField> nameText;
};

}  // namespace vantorel
