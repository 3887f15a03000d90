/*
 * Assembles a tinted button from a frame, a picture assigned by asset type and a caption, both
 * scaled by the button's width.
 */
#include "lobby/top_menu/picture_button.h"

#include "core/asset_packs/custom_sprite_assigner.h"

namespace vantorel {

ui::PushButton& AddPictureButton(Object& parent, std::string name, CustomAssetType picture, std::string_view captionKey,
                                 ui::Tint tint, Vec2 size) {
    ui::PushButton& button = ui::SpriteButton(parent, std::move(name), ui::Tinted("button", tint), {.size = size});
    // The picture is a square of 0.88 of the width: on a button 210 wide it is 184.8 each way,
    // with caption text of size 42.
    const ui::Place place{.anchor = anchor::kBottom, .at = {0, 56}, .size = Vec2{size.x * 0.88f}};
    ui::Icon(button.Face(), {}, place).GetObject().Add<CustomSpriteAssigner>(picture);
    ui::Text(button.Face(), captionKey, ui::Sized(ui::kCaption, size.x / 5),
             {.anchor = anchor::kBottom, .at = {0, 22}, .size = {size.x - 16, size.x * 0.28f}});
    return button;
}

}  // namespace vantorel
