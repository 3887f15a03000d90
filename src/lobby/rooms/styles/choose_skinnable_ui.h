#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

class SkinnableObject;

namespace ui {
class PushButton;
}

enum class ChooseSkinnableUIState { Choosing, Selected, Canceled };

/// The lobby's one style chooser: a tray at the bottom of the screen with a button for each style, which previews it
/// in the room, between Cancel and Select.
class ChooseSkinnableUI : public Component {
public:
    void Show(SkinnableObject& skinnable, int firstIndex);

    ChooseSkinnableUIState State() const { return state; }
    int SelectedIndex() const { return selectedIndex; }

private:
    void AddStyleButton(Object& row, int index);
    void OnItemClick(int index);
    void Close(ChooseSkinnableUIState answer);

    ChooseSkinnableUIState state = ChooseSkinnableUIState::Canceled;
    int selectedIndex = 0;
    Ref<SkinnableObject> object;
    Ref<Object> tray;
    std::vector<Ref<ui::PushButton>> buttons;
};

}  // namespace vantorel
