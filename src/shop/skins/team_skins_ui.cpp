/*
 * Runs the wardrobe page, where a character is chosen, its figure stands on the podium and its
 * skins lie in cards. ShowCharacter rebuilds the cards and calls ShowSkin, which sets up the
 * figure and ends in ShowOwnership, where cards and portraits are refreshed from
 * CharactersManager. `currentSkinKey` is the skin on the figure and can differ from the worn one
 * while the purchase dialog is open. `upgradeAnimating` holds off other choices during the
 * celebration.
 */
#include "shop/skins/team_skins_ui.h"

#include <ranges>

#include "core/motion/pops.h"
#include "core/sound/sound_manager.h"
#include "core/vfx/vfx_system.h"
#include "engine/animation/rig.h"
#include "engine/tasks/waits.h"
#include "level/characters/characters_manager.h"
#include "shop/shop_scene.h"
#include "shop/skins/skin_item_view.h"
#include "shop/skins/skin_purchase_view.h"
#include "shop/team/team_figure.h"
#include "shop/widgets/character_selector.h"

namespace vantorel {
namespace {

constexpr CharacterType kDefaultCharacter = CharacterType::FLYNN;
constexpr Vec2 kSelectorAt{-680, -76};
// The rays, the podium and the figure are all placed from this point, so they move together.
constexpr Vec2 kFeetAt{-130, -370};
constexpr float kFigureScale = 135;
constexpr float kCelebrationSeconds = 1.5f;

CharactersManager& Characters() {
    return Global<CharactersManager>();
}

}  // namespace

void TeamSkinsUI::Awake() {
    Object& page = GetObject();
    ui::Rays(page, {.at = kFeetAt + Vec2{0, 340}, .size = {860, 860}});
    ui::Icon(page, "shop/podium", {.at = kFeetAt - Vec2{0, 28}});
    selectedCharacterPosition = page.AddChild("Figure", kFeetAt);

    characterSelector = TeamUiCharacterSelector::Make(ui::Grid(page, 2, {16, 14}, {.at = kSelectorAt}),
                                                      TeamUiCharacterSelector::Look::Portraits);
    characterSelector->OnCharacterSelected.Subscribe(this, &TeamSkinsUI::OnCharacterSelected);

    Object& wardrobe = ui::Panel(page, "Wardrobe", "ui/panel", {.at = {530, -90}, .size = {760, 690}});
    ui::Title(wardrobe, "skin_wardrobe", ui::Tint::Purple, {.anchor = anchor::kTop, .at = {0, 58}, .size = {620, 0}});
    itemsRoot = ui::Scroll(wardrobe, Axis::Horizontal, {.at = {0, -16}, .size = {672, 548}}).Content();
}

void TeamSkinsUI::OnEnable() {
    // A showing starts from the default character, whoever was on the podium before. The
    // subscription below lasts while the page is enabled, so a hidden page doesn't rebuild its
    // cards.
    ShowCharacter(kDefaultCharacter);
    GetEvent<SkinsUpdatesEvent>().Subscribe(WhileEnabled(), [this] { ShowCharacter(selectedWaiter); });
}

void TeamSkinsUI::OnDisable() {
    // Cleared here as well as in UpgradeAnimation, so that a page hidden in mid-celebration takes
    // taps when it is shown again.
    upgradeAnimating = false;
    Characters().ReleaseShopCharacter(selectedWaiter);
}

void TeamSkinsUI::OnCharacterSelected(CharacterType character) {
    if (!upgradeAnimating && character != selectedWaiter) ShowCharacter(character);
}

void TeamSkinsUI::ShowCharacter(CharacterType character) {
    // The release needs the old character, so it comes before `selectedWaiter` changes.
    Characters().ReleaseShopCharacter(selectedWaiter);
    selectedWaiter = character;
    characterSelector->SetActiveCharacter(character);

    for (const Ref<SkinItemView>& item : items) item->GetObject().Destroy();
    items.clear();
    const std::vector<StoreSkinInfo> skins = Characters().GetAvailableSkinsForCharacter(character);
    // Skins A, B and C become cards C, B and A. The handlers copy `info`, because the list ends
    // with this method while the cards live on.
    for (const StoreSkinInfo& info : skins | std::views::reverse) {
        SkinItemView& item = SkinItemView::Make(itemsRoot, info);
        item.pressed.Subscribe(this, [this, info] { OnSkinSelected(info.SkinKey); });
        item.getPressed.Subscribe(this, [this, info] { OnSkinGetPressed(info); });
        items.emplace_back(item);
    }
    // Comes after the cards are made, because ShowOwnership marks them.
    ShowSkin(Characters().GetCharacterSelectedSkin(character));
}

void TeamSkinsUI::ShowSkin(const std::string& skinKey) {
    currentSkinKey = skinKey;
    Object& rig =
        Characters().CreateShopCharacterWithSkin(selectedWaiter, skinKey, selectedCharacterPosition).GetObject();
    rig.SetScale(kFigureScale);
    figure = rig.Add<TeamUpgradeCharacterAnimation>();
    figure->React("Wave");
    Bounce(selectedCharacterPosition, {0.08f, -0.08f}, 0.4f, 6);
    ShowOwnership();
}

void TeamSkinsUI::ShowOwnership() {
    const CharactersManager& characters = Characters();
    for (const Ref<SkinItemView>& item : items) {
        const std::string& key = item->SkinKey();
        item->Show(key == currentSkinKey, characters.IsSkinOwned(selectedWaiter, key),
                   characters.IsSkinSelected(selectedWaiter, key));
    }
    for (const CharacterType type : EnumValues<CharacterType>()) {
        const auto worn = characters.TryGetSkinInfoForCharacter(type, characters.GetCharacterSelectedSkin(type));
        // A character whose selected skin has no info keeps the portrait it had.
        if (worn) characterSelector->SetPortrait(type, worn->IconReference);
    }
}

void TeamSkinsUI::OnSkinSelected(const std::string& skinKey) {
    if (upgradeAnimating || skinKey == currentSkinKey) return;
    // Selecting comes first, so that ShowOwnership reads the new choice when ShowSkin calls it.
    Characters().SelectSkinForCharacter(selectedWaiter, skinKey);
    ShowSkin(skinKey);
}

void TeamSkinsUI::OnSkinGetPressed(const StoreSkinInfo& info) {
    if (upgradeAnimating) return;
    // Kept before ShowSkin overwrites `currentSkinKey`. If the figure shows A and "Get" is pressed
    // on B, B is tried on; buying keeps it, and closing brings A back. If B was on the figure
    // already, closing leaves it there.
    const std::string skinToReturn = currentSkinKey;
    if (info.SkinKey != currentSkinKey) ShowSkin(info.SkinKey);
    auto& view = GetObject().AddChild("SkinPurchaseView").Add<SkinPurchaseView>(selectedWaiter, info);
    view.closed.Subscribe(this, [=, this](bool isBought) { OnPurchaseClosed(info.SkinKey, isBought, skinToReturn); });
    ShopSceneRoot::instance()->ShowMenuButton(false);
}

void TeamSkinsUI::OnPurchaseClosed(const std::string& skinKey, bool isBought, const std::string& skinToReturn) {
    ShopSceneRoot::instance()->ShowMenuButton(true);
    if (isBought) {
        Characters().SelectSkinForCharacter(selectedWaiter, skinKey);
        // The figure already has the bought skin on, so the cards and portraits are refreshed
        // without making a new figure.
        ShowOwnership();
        UpgradeAnimation();
    } else if (skinToReturn != currentSkinKey) {
        ShowSkin(skinToReturn);
    }
}

Routine TeamSkinsUI::UpgradeAnimation() {
    upgradeAnimating = true;
    SoundManager::PlaySFXSound(AllAudioType::WaiterUpgraded);
    Global<VFXSystem>().PlayOneShot("Celebration", GetObject());
    figure->React("Cheer");
    co_await Seconds(kCelebrationSeconds);
    upgradeAnimating = false;
}

}  // namespace vantorel
