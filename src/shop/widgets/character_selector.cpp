/*
 * Builds a row of character cards and passes taps on them to its listeners. A tap only publishes
 * the type; the selected frame changes when a listener calls SetActiveCharacter(), so it can still
 * refuse the choice. The two looks differ in card size and in what accompanies the name: a stars
 * panel or a picture.
 */
#include "shop/widgets/character_selector.h"

#include "shop/team/team_level.h"
#include "shop/widgets/stars_panel.h"

namespace vantorel {
namespace {

constexpr Vec2 kStarsCardSize{216, 128};
constexpr Vec2 kPortraitCardSize{220, 268};

}  // namespace

TeamUiCharacterSelector& TeamUiCharacterSelector::Make(Object& layout, Look look) {
    auto& selector = layout.Add<TeamUiCharacterSelector>();
    const Vec2 size = look == Look::Stars ? kStarsCardSize : kPortraitCardSize;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        ui::PushButton& button = ui::SpriteButton(layout, EnumName(type), "ui/card", {.size = size});
        button.OnTap(&selector, [&selector, type] { selector.OnCharacterSelected.Publish(type); });
        // The name sits higher on a stars card to leave room for the stars below it.
        const float nameHeight = look == Look::Stars ? 68 : 22;
        ui::Text(button.Face(), NameKeyOf(type), ui::Sized(ui::kHeading, 32),
                 {.anchor = anchor::kBottom, .at = {0, nameHeight}, .size = {size.x - 32, 46}});
        if (look == Look::Stars) {
            StarsPanel::Make(button.Face(), team::kTopLevel, 46, {.anchor = anchor::kBottom, .at = {0, 24}});
        } else {
            // The picture starts without a sprite and waits for SetPortrait().
            ui::Icon(button.Face(), {}, {.anchor = anchor::kTop, .at = {0, -14}, .size = {180, 184}});
        }
        // ButtonOf() uses the type's number as the index, so the cards must be added in the order
        // of those numbers.
        selector.buttons.emplace_back(button);
    }
    return selector;
}

// Changes frames without publishing, so a listener of OnCharacterSelected can call it without
// starting a loop.
void TeamUiCharacterSelector::SetActiveCharacter(CharacterType type) {
    for (const CharacterType each : EnumValues<CharacterType>()) {
        ButtonOf(each).SetFrame(each == type ? "ui/card_selected" : "ui/card");
    }
}

Object& TeamUiCharacterSelector::CardOf(CharacterType type) const {
    return ButtonOf(type).GetObject();
}

StarsPanel& TeamUiCharacterSelector::StarsOf(CharacterType type) const {
    // Relies on the name "Stars" that StarsPanel::Make() gives its row; a portrait card has no
    // such child.
    return ButtonOf(type).Face().Find("Stars")->Require<StarsPanel>();
}

void TeamUiCharacterSelector::SetPortrait(CharacterType type, Sprite portrait) const {
    ButtonOf(type).Picture().SetSprite(portrait);
}

std::string NameKeyOf(CharacterType type) {
    return "character_" + EnumName(type);
}

}  // namespace vantorel
