/*
 * Puts the root at the tip of the tail and raises the box above it by the tail's length, so
 * placing the root aims the bubble.
 */
#include "core/ui/info_popup_panel.h"

#include "core/motion/scale_effects.h"

namespace vantorel {

InfoPopupPanel& InfoPopupPanel::Make(Object& parent, Vec2 size) {
    constexpr float kTailLength = 32;
    Object& root = parent.AddChild("InfoPopupPanel");
    // Hidden before Tick is added, so the pop belongs to the first showing rather than to the
    // making.
    root.SetActive(false);
    root.Add<Tick>();
    Object& bubble =
        ui::Panel(root, "Bubble", "ui/bubble", {.anchor = anchor::kBottom, .at = {0, kTailLength}, .size = size});
    ui::Icon(root, "ui/bubble_tail", {.anchor = anchor::kBottom});

    InfoPopupPanel& panel = root.Add<InfoPopupPanel>();
    panel.text = ui::Value(bubble, "Text", ui::Sized(ui::kBody, 34));
    panel.text->GetObject().Stretch(28, 14, 28, 22);
    return panel;
}

}  // namespace vantorel
