/*
 * Builds the team tab once in Awake(): the chef, a card with a stand for each character, the stats
 * panel and the info bubble. The figures on the stands are not part of that; DressFigures() puts
 * them there whenever the tab is enabled, and so relies on the stands from AddFigures(). The
 * widgets made here are kept in members, which the rest of the class fills with levels, prices and
 * stars.
 */
#include "core/motion/timed_effects.h"
#include "core/ui/info_popup_panel.h"
#include "engine/animation/rig.h"
#include "engine/input/collider.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "level/characters/characters_manager.h"
#include "shop/team/team_figure.h"
#include "shop/team/team_level.h"
#include "shop/team/team_stat_row.h"
#include "shop/team/team_ui.h"
#include "shop/widgets/character_selector.h"
#include "shop/widgets/stars_panel.h"
#include "shop/widgets/two_currency_buy_button.h"

namespace vantorel {
namespace {

constexpr Vec2 kCardsAt{130, -46};
constexpr float kCardGap = 36;
/// From the middle of a card to the feet of its figure.
constexpr Vec2 kFeetOffset{0, 56};
constexpr float kFigureScale = 74;
constexpr Vec2 kChefAt{-790, -70};
constexpr float kChefScale = 76;
constexpr Vec2 kRowSize{1130, 124};
constexpr float kInfoSeconds = 4;

}  // namespace

void TeamUI::Awake() {
    PublishInstance();
    AddFigures();
    AddStatsPanel();
    infoPanel = InfoPopupPanel::Make(GetObject(), {640, 190});
    infoPanel->GetObject().Add<ObjectShowTime>(kInfoSeconds);
    // An open bubble is closed rather than left on screen with text from the previous language.
    Global<Localization>().languageChanged.Subscribe(this, [this] { infoPanel->GetObject().SetActive(false); });
}

void TeamUI::AddFigures() {
    // Added before the chef, so that the shadow lies under his feet.
    ui::Icon(GetObject(), "shop/floor_shadow", {.at = kChefAt, .size = {260, 64}});
    tobrin = AddRig(GetObject(), "tobrin");
    tobrin->GetObject().SetPosition(kChefAt);
    tobrin->GetObject().SetScale(kChefScale);

    characterSelector = TeamUiCharacterSelector::Make(ui::Row(GetObject(), kCardGap, {.at = kCardsAt}),
                                                      TeamUiCharacterSelector::Look::Stars);
    characterSelector->OnCharacterSelected.Subscribe(this, &TeamUI::OnCharacterSelected);
    for (const CharacterType type : EnumValues<CharacterType>()) {
        // The figure stands behind its card, and a tap on it counts for the card.
        Object& stand = characterSelector->CardOf(type).AddChild("Stand", kFeetOffset);
        stand.SetAsFirstSibling();
        // The area is 200 wide and reaches from the feet up to 350, so the figure above the card
        // can be tapped too.
        stand.Add<Collider>(Rect{{-100, 0}, {100, 350}});
    }
}

void TeamUI::AddStatsPanel() {
    popup = ui::Panel(GetObject(), "Stats", "ui/panel", {.at = {0, -332}, .size = {1800, 396}});
    const auto addRow = [this](const TeamStatRow::Look& look, float y, std::string_view infoKey) -> TeamStatRow& {
        TeamStatRow& row = TeamStatRow::Make(popup, look, {.anchor = anchor::kLeft, .at = {56, y}, .size = kRowSize});
        // The captured row is a component under `popup`, not a local, so the reference stays good
        // after this lambda returns. `infoKey` is only a view, so pass string literals.
        row.infoButton->OnTap(this, [this, &row, infoKey] { ShowInfo(infoKey, row.infoButton->GetObject()); });
        return row;
    };
    timeRow = addRow({"Patience", "ui/clock", "team_patience", ui::Tint::Blue, "s"}, 76, "team_patience_info");
    tipsRow = addRow({"Tips", "shop/tip_jar", "team_tips", ui::Tint::Gold, ""}, -62, "team_tips_info");

    constexpr float kRightColumn = 570;
    // One star for each level up to the cap: 3 stars of 104 make a row 312 wide.
    starsInPopup = StarsPanel::Make(popup, team::kTopLevel, 104, {.at = {kRightColumn, 94}});
    upgradeButton = TwoCurrencyBuyButton::Make(popup, "UpgradeTeam", {.at = {kRightColumn, -68}, .size = {480, 130}});
    upgradeButton->GetButton().OnTap(this, &TeamUI::OnUpgradeClicked);
    // Shares its column with the buy button; UpgradePopup() shows one of the two, depending on
    // whether there is a next level.
    topLevelMark = ui::Text(popup, "team_top_level", ui::Colored(ui::kHeading, ui::kGreen),
                            {.at = {kRightColumn, -50}, .size = {500, 150}})
                       .GetObject();
}

void TeamUI::ShowInfo(std::string_view key, const Object& button) {
    Object& bubble = infoPanel->GetObject();
    // Hidden while it is moved and given its new key, so a tap on the other row's button switches
    // an open bubble over in one go.
    bubble.SetActive(false);
    // Places the bubble half the button's height above its origin: 34 units for a button 68 high.
    bubble.SetWorldPosition(button.ToWorld({0, button.Size().y / 2}));
    infoPanel->SetKey(key);
    bubble.SetActive(true);
}

// They are made anew each time, since the other tab may have dressed them differently.
void TeamUI::DressFigures() {
    auto& characters = Global<CharactersManager>();
    // The list is rebuilt along with the figures; entries kept from last time would shift the new
    // ones away from their type's index.
    allWaiters.clear();
    for (const CharacterType type : EnumValues<CharacterType>()) {
        // Found by the name that AddFigures() gave it, so the two strings must stay the same.
        Object& stand = *characterSelector->CardOf(type).Find("Stand");
        for (Object* old : stand.Children()) old->Destroy();
        Object& figure = AddRig(stand, RigName(type), characters.GetCharacterSelectedSkin(type)).GetObject();
        figure.SetScale(kFigureScale);
        // Appended in the order of EnumValues, which has to match the numeric values, since the
        // list is indexed by the type cast to a number.
        allWaiters.emplace_back(figure.Add<TeamUpgradeCharacterAnimation>(static_cast<int>(type)));
    }
}

}  // namespace vantorel
