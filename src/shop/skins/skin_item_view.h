#pragma once

#include "core/ui/buttons.h"
#include "level/characters/skin_data.h"

namespace vantorel {

/// A skin's card, named after its key: picture, name, and the button "Get" or whether it is worn.
class SkinItemView : public Component {
public:
    static SkinItemView& Make(Object& parent, const StoreSkinInfo& info);

    const std::string& SkinKey() const { return skinKey; }
    /// Selected is the skin that the figure shows; worn is the one that the character comes to the restaurant in.
    void Show(bool selected, bool owned, bool worn);

    Signal<> pressed;
    Signal<> getPressed;

private:
    std::string skinKey;
    Ref<ui::PushButton> button;
    Ref<Object> getButton;
    Ref<Object> wornMark;
    Ref<Label> state;
};

/// The picture and the name of a skin, hanging from the parent's top edge.
void AddSkinPortrait(Object& parent, const StoreSkinInfo& info);

}  // namespace vantorel
