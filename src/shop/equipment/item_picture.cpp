/*
 * Draws an item from its layers, scaled and centred to fit a given place, and makes the tinted
 * panel behind it. The picture is measured once over all its layers, and those of the wanted level
 * are then placed by that measure.
 */
#include "shop/equipment/item_picture.h"

#include <algorithm>
#include <limits>

namespace vantorel {
namespace {

/// Beyond this, sprites blur.
constexpr float kLargestScale = 1.4f;
constexpr float kWellWhiteness = 0.62f;

Sprite SpriteAt(const PictureLayer& layer, int level) {
    std::string name = layer.sprite;
    // The level becomes a single character, so this works for levels 0 to 9 only.
    std::ranges::replace(name, '#', static_cast<char>('0' + level));
    return name;
}

Rect BoundsOf(const ItemPicture& picture) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2{kFar}, Vec2{-kFar}};
    for (const PictureLayer& layer : picture) {
        // Measures every layer with its level 0 sprite, even one that is hidden at the level
        // drawn. That keeps scale and centre the same from level to level, so an upgrade does not
        // make the picture jump.
        const Vec2 half = SpriteAt(layer, 0).Size() * layer.scale / 2.f;
        bounds = {glm::min(bounds.min, layer.at - half), glm::max(bounds.max, layer.at + half)};
    }
    return bounds;
}

}  // namespace

Object& AddItemPicture(Object& parent, const ItemPicture& picture, int level, ui::Place place) {
    Object& box = ui::Box(parent, "Picture", place);
    const Rect bounds = BoundsOf(picture);
    const Vec2 room = place.size / bounds.Size();
    // The tighter side decides: a 200 by 300 picture in a place of 420 by 270 gets min(2.1, 0.9) =
    // 0.9. One of 200 by 150 could grow by 1.8 but stops at 1.4.
    const float scale = std::min({room.x, room.y, kLargestScale});
    for (const PictureLayer& layer : picture) {
        if (level < layer.from || level > layer.to) continue;
        const Sprite sprite = SpriteAt(layer, level);
        ui::Icon(box, sprite,
                 {.at = (layer.at - bounds.Center()) * scale, .size = sprite.Size() * layer.scale * scale});
    }
    return box;
}

Object& AddPictureWell(Object& parent, Color accent, ui::Place place) {
    // Moves a channel 62% of its way to white: 0.5 becomes 0.81.
    const auto pale = [](float channel) { return glm::mix(channel, 1.f, kWellWhiteness); };
    Object& well = ui::Panel(parent, "Well", "ui/rounded", place);
    well.Require<Image>().SetColor({pale(accent.r), pale(accent.g), pale(accent.b)});
    ui::Panel(well, "Glow", "ui/glow", {.size = place.size});
    return well;
}

}  // namespace vantorel
