/*
 * Shows one skin and offers the step that its obtaining method allows: a purchase, a way to the
 * event or just a note. Buying, closing and leaving for the event all end in Hide, which dismisses
 * the frame and tells the listener whether the skin was bought.
 */
#include "shop/skins/skin_purchase_view.h"

#include "level/characters/characters_manager.h"
#include "level/characters/season_skin_source_link.h"
#include "shop/skins/skin_item_view.h"
#include "shop/widgets/character_selector.h"
#include "shop/widgets/two_currency_buy_button.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelAt{530, -80};
/// Light enough to see the figure through.
constexpr float kShadeOpacity = 0.3f;
constexpr ui::Place kFoot{.anchor = anchor::kBottom, .size = {480, 130}};

}  // namespace

void SkinPurchaseView::Awake() {
    const std::string title = NameKeyOf(character);
    Object& body = Open({.title = title, .size = {780, 730}, .tint = ui::Tint::Purple});
    frame->panel->SetPosition(kPanelAt);
    GetObject().Find("Shade")->SetOpacity(kShadeOpacity);
    AddSkinPortrait(body, skinInfo);
    // Event skins return before "Confirm" is made, so they can't be paid for here.
    if (skinInfo.ObtainingMethod == SkinObtainingMethod::SpecialEvent) {
        if (!SeasonSkinSourceLink::Leads(skinInfo.SkinKey)) {
            ui::Text(body, "skin_event_info", ui::kBody, kFoot);
            return;
        }
        ui::TextButton(body, "GoToEvent", "skin_event_go", ui::Tint::Purple, kFoot).OnTap(this, [this] {
            // Hides first, so that the listener has put its page back before the event opens.
            Hide(false);
            SeasonSkinSourceLink().OpenSource();
        });
        return;
    }

    auto& confirm = TwoCurrencyBuyButton::Make(body, "Confirm", kFoot);
    confirm.GetButton().OnTap(this, &SkinPurchaseView::OnBuyClick);
    switch (skinInfo.ObtainingMethod) {
        // A free skin keeps the zero cost, so TryPay takes nothing for it.
        case SkinObtainingMethod::Free:
            break;
        case SkinObtainingMethod::Gems:
            cost.Gems = static_cast<int>(skinInfo.SkinPrice);
            break;
        default:
            throw std::out_of_range("ObtainingMethod");
    }
    confirm.SetCost(cost);
}

void SkinPurchaseView::OnBuyClick() {
    // A failed payment leaves the dialog open. After a good one the skin is handed over before
    // Hide, because the listener selects it at once.
    if (!TryPay(cost)) return;
    Global<CharactersManager>().OpenSkinForCharacter(character, skinInfo.SkinKey);
    Hide(true);
}

void SkinPurchaseView::Hide(bool purchased) {
    frame->Dismiss();
    closed.Publish(purchased);
}

}  // namespace vantorel
