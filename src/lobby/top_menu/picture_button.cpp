#include "lobby/top_menu/picture_button.h"

namespace vantorel {

ui::PushButton& AddPictureButton(Object& parent, std::string name, Sprite picture, std::string_view captionKey,
                                 ui::Tint tint, Vec2 size) {
    ui::PushButton& button = ui::SpriteButton(parent, std::move(name), ui::Tinted("button", tint), {.size = size});
    ui::Icon(button.Face(), picture, {.anchor = anchor::kBottom, .at = {0, 56}, .size = Vec2{size.x * 0.88f}});
    ui::Text(button.Face(), captionKey, ui::Sized(ui::kCaption, size.x / 5),
             {.anchor = anchor::kBottom, .at = {0, 22}, .size = {size.x - 16, size.x * 0.28f}});
    return button;
}

}  // namespace vantorel
