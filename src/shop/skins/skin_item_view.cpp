/*
 * Builds a skin's card and redraws its state. Make lays out the fixed parts and turns taps into
 * the two signals. Show decides what is visible and has to follow Make, which leaves both the
 * "Get" button and the state text on.
 */
#include "shop/skins/skin_item_view.h"

#include <fmt/format.h>

#include "core/vfx/shimmer_vfx.h"
#include "shop/equipment/item_picture.h"

namespace vantorel {
namespace {

constexpr Vec2 kCardSize{300, 500};
constexpr Vec2 kWellSize{264, 300};
constexpr Color kWellAccent = Color::Hex(0x9b6bdf);
// "Get" and the state text share this place, so Show keeps just one of them active.
constexpr ui::Place kFoot{.anchor = anchor::kBottom, .at = {0, 24}, .size = {252, 100}};

// The button tells the player how the skin is obtained, and a method outside these three throws.
// The price is cast as in SkinPurchaseView, so the card and the dialog agree on it.
ui::PushButton& AddGetButton(Object& card, const StoreSkinInfo& info) {
    using enum SkinObtainingMethod;
    if (info.ObtainingMethod == Free) return ui::TextButton(card, "Get", "shop_free", ui::Tint::Green, kFoot);
    if (info.ObtainingMethod == SpecialEvent) {
        return ui::IconTextButton(card, "Get", "ui/gift", "skin_event", ui::Tint::Purple, kFoot);
    }
    if (info.ObtainingMethod != Gems) throw std::out_of_range("ObtainingMethod");
    return ui::PriceButton(card, "Get", "ui/gem", static_cast<int>(info.SkinPrice), kFoot);
}

}  // namespace

void AddSkinPortrait(Object& parent, const StoreSkinInfo& info) {
    Object& well = AddPictureWell(parent, kWellAccent, {.anchor = anchor::kTop, .at = {0, -18}, .size = kWellSize});
    ui::Icon(well, info.IconReference, {.anchor = anchor::kBottom, .size = {252, 288}});
    // The negative offset puts the name below the picture well instead of over the picture.
    ui::Text(well, "skin_" + info.SkinKey, ui::Sized(ui::kHeading, 36),
             {.anchor = anchor::kBottom, .at = {0, -58}, .size = {kWellSize.x, 54}});
}

SkinItemView& SkinItemView::Make(Object& parent, const StoreSkinInfo& info) {
    ui::PushButton& card = ui::SpriteButton(parent, info.SkinKey, "ui/card", {.size = kCardSize});
    auto& view = card.GetObject().Add<SkinItemView>();
    view.skinKey = info.SkinKey;
    view.button = card.OnTap(&view, [&view] { view.pressed.Publish(); });
    card.Face().Add<ShimmerVFX>();
    AddSkinPortrait(card.Face(), info);
    view.getButton =
        AddGetButton(card.GetObject(), info).OnTap(&view, [&view] { view.getPressed.Publish(); }).GetObject();
    view.state = ui::Value(card.Face(), "State", ui::Sized(ui::kHeading, 34), kFoot);
    view.wornMark =
        ui::Icon(card.Face(), "ui/check_round", {.anchor = anchor::kTopRight, .at = {6, 6}, .size = {84, 84}})
            .GetObject();
    return view;
}

// An owned skin that isn't worn shows the "skin_wear" text without the mark, and one not owned
// shows "Get". The shimmer plays on the selected card at each call.
void SkinItemView::Show(bool selected, bool owned, bool worn) {
    button->SetFrame(selected ? "ui/card_selected" : "ui/card");
    if (selected) button->Face().Require<ShimmerVFX>().DoAnimation(0);
    getButton->SetActive(!owned);
    wornMark->SetActive(worn);
    state->GetObject().SetActive(owned);
    state->SetKey(worn ? "skin_worn" : "skin_wear");
    state->SetColor(worn ? ui::kGreen : ui::kSoftInk);
}

}  // namespace vantorel
