/*
 * Tracks which skin keys are known and which are on offer, and keeps customer objects for reuse by
 * character and skin. Both key sets start empty, so LoadAdditionalSkins has to run before skins
 * can be checked or selected. Creating a customer first parks that character's others, so at most
 * one of them is in play. Wardrobe changes load the saved state, edit it and save it again. Shop
 * figures are kept apart, one for each character, and are destroyed instead of parked.
 */
#include "level/characters/characters_manager.h"

#include "core/events/core_events.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/services/seasons_service.h"
#include "engine/animation/rig.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "level/characters/character_view_controller.h"
#include "level/characters/wardrobe.h"

namespace vantorel {
namespace {

constexpr char kUniformSkin[] = "UniformSkin";
constexpr int kLevelsBeforeUniforms = 6;

bool IsAmong(const std::set<std::string>& skins, const std::string& skinKey, std::string_view action) {
    if (!skins.contains(skinKey)) LogWarning("Can`t {} unregistered skin {}.", action, skinKey);
    return skins.contains(skinKey);
}

}  // namespace

CharactersManager::CharactersManager() : skins(ReadSkinsTable()) {
    // The restored progress may offer fewer skins.
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] {
        // LoadAdditionalSkins only adds keys, so offers from before the restore would survive
        // without this. `allSkins` keeps its old keys, which therefore still pass the checks for
        // opening and owning.
        availableSkins.clear();
        LoadAdditionalSkins();
    });
}

void CharactersManager::Initialize() {
    if (GPrefs::GetString(CharactersStateDataKey).empty()) CharactersStateData::Load().Save();
}

void CharactersManager::LoadAdditionalSkins() {
    availableSkins.insert(DefaultSkinsKey);
    // Strictly more: with 6 levels won the uniform is not yet offered, with 7 it is.
    if (Progress::LevelsWon() > kLevelsBeforeUniforms) availableSkins.insert(kUniformSkin);
    // A season's skins are offered while it runs, and worn by whoever won them ever after.
    const ISeasonsService* seasons = FindGlobal<ISeasonsService>();
    if (const auto season = seasons ? seasons->TryGetSeasonSkinsSettings() : std::nullopt) {
        allSkins.insert(season->skinsKey);
        if (season->isActive) availableSkins.insert(season->skinsKey);
    }
    // Ownership is asked only of keys in `allSkins`, so a key that was offered or opened but left
    // out here would count as not owned.
    allSkins.insert(availableSkins.begin(), availableSkins.end());
    for (const CharacterState& state : CharactersStateData::Load().States) {
        allSkins.insert(state.OpenedSkins.begin(), state.OpenedSkins.end());
    }
}

CharacterView& CharactersManager::CreateCharacter(CharacterType character, Vec2 position, Object& parent) {
    const std::string skinKey = SkinToShow(character, GetCharacterSelectedSkin(character));
    // This also parks the object about to be reused, which rids it of the last visit's controller
    // and activity before the new visit begins.
    for (const auto& [key, other] : loadedSkins) {
        if (other && key.first == character) Park(other);
    }
    // A pair met for the first time gets an empty entry here, and the reference lets the next line
    // fill it, or replace an object that is being destroyed. The key holds the skin shown, so a
    // fallback shares the default skin's object.
    Ref<CharacterView>& view = loadedSkins[{character, skinKey}];
    if (!view || view->GetObject().IsBeingDestroyed()) view = CharacterView::Create(parent, character, skinKey);
    view->GetObject().SetParent(parent, false);
    view->GetObject().SetWorldPosition(position);
    view->GetObject().SetActive(true);
    return view;
}

Rig& CharactersManager::CreateShopCharacterWithSkin(CharacterType character, const std::string& skinKey,
                                                    Object& parent) {
    // The skin comes from the caller and not from the saved selection, so the shop can show one
    // that the character does not own.
    ReleaseShopCharacter(character);
    Rig& figure = AddRig(parent, RigName(character), SkinToShow(character, skinKey));
    loadedShopSkins[character] = figure.GetObject();
    return figure;
}

void CharactersManager::ReleaseShopCharacter(CharacterType character) {
    // The entry is emptied as the figure is taken out, so a second call, or one for a character
    // without a figure, does nothing.
    if (const Ref<Object> figure = std::exchange(loadedShopSkins[character], {})) figure->Destroy();
}

void CharactersManager::DestroyAllCharacters() {
    // Parked customers stay in `loadedSkins`, where CreateCharacter finds them again.
    for (const auto& [key, view] : loadedSkins) {
        if (view) Park(view);
    }
    for (const CharacterType character : EnumValues<CharacterType>()) ReleaseShopCharacter(character);
}

void CharactersManager::Park(CharacterView& view) {
    Object& object = view.GetObject();
    if (object.IsBeingDestroyed()) return;
    for (CharacterViewController* controller : FindAllOn<CharacterViewController>(object)) {
        // Disabling renews the controller's `binding`, which cuts it off from the visit's model
        // before the component is destroyed. It also precedes OnStore, so nothing the view does
        // there is reported to that model.
        controller->SetEnabled(false);
        controller->DestroyComponent();
    }
    view.OnStore();
    object.SetActive(false);
    // Made at the first parking, under the persistent scene, so that parked customers outlive the
    // level's own objects.
    if (!cacheParent) cacheParent = Scenes().Persistent().AddChild("CharactersCache");
    object.SetParent(cacheParent, false);
}

void CharactersManager::OpenSkinForCharacter(CharacterType character, const std::string& skinKey) {
    if (!IsAmong(allSkins, skinKey, "open")) return;
    // SelectSkinForCharacter accepts only skins on offer, so without this an opened skin could
    // still be refused.
    availableSkins.insert(skinKey);
    CharactersStateData wardrobe = CharactersStateData::Load();
    wardrobe.GetCharacterState(character).OpenSkin(skinKey);
    wardrobe.Save();
}

void CharactersManager::OpenSkinForAllCharacters(const std::string& skinKey) {
    CharactersStateData wardrobe = CharactersStateData::Load();
    for (CharacterState& state : wardrobe.States) state.OpenSkin(skinKey);
    wardrobe.Save();
    // Sent after the save, because listeners that ask about ownership are answered from the store.
    GetEvent<SkinsUpdatesEvent>().InvokeForGlobal();
}

void CharactersManager::SelectSkinForCharacter(CharacterType character, const std::string& skinKey) {
    if (!IsAmong(availableSkins, skinKey, "select")) return;
    CharactersStateData wardrobe = CharactersStateData::Load();
    CharacterState& state = wardrobe.GetCharacterState(character);
    // A skin not on offer was refused above with a warning; one that is merely not owned leaves
    // the selection as it was, without a message.
    if (state.OwnSkin(skinKey)) state.SelectedSkin = skinKey;
    wardrobe.Save();
}

std::string CharactersManager::GetCharacterSelectedSkin(CharacterType character) const {
    return CharactersStateData::Load().GetCharacterState(character).SelectedSkin;
}

bool CharactersManager::IsSkinOwned(CharacterType character, const std::string& skinKey) const {
    return IsAmong(allSkins, skinKey, "check") &&
           CharactersStateData::Load().GetCharacterState(character).OwnSkin(skinKey);
}

bool CharactersManager::IsSkinSelected(CharacterType character, const std::string& skinKey) const {
    return IsAmong(allSkins, skinKey, "check") && GetCharacterSelectedSkin(character) == skinKey;
}

std::optional<StoreSkinInfo> CharactersManager::TryGetSkinInfoForCharacter(CharacterType character,
                                                                           const std::string& skinKey) const {
    const SkinData* skin = FindSkin(character, skinKey);
    if (!skin) return std::nullopt;
    return StoreSkinInfo{skinKey, skin->ObtainingMethod, skin->Price, skin->SkinIcon, IsSkinOwned(character, skinKey)};
}

std::vector<StoreSkinInfo> CharactersManager::GetAvailableSkinsForCharacter(CharacterType character) const {
    std::vector<StoreSkinInfo> offered;
    for (const SkinData& skin : skins) {
        if (skin.Character != character || !availableSkins.contains(skin.SkinKey)) continue;
        // The result always holds a value, since the row comes from the same table that FindSkin
        // searches.
        offered.push_back(*TryGetSkinInfoForCharacter(character, skin.SkinKey));
    }
    return offered;
}

const SkinData* CharactersManager::FindSkin(CharacterType character, const std::string& skinKey) const {
    for (const SkinData& skin : skins) {
        // The first matching row wins. The pointer leads into `skins`, so it holds only while that
        // table is left unchanged.
        if (skin.Character == character && skin.SkinKey == skinKey) return &skin;
    }
    return nullptr;
}

/// A save may name a skin that this version lacks; that must not keep every level from starting.
std::string CharactersManager::SkinToShow(CharacterType character, const std::string& skinKey) const {
    if (FindSkin(character, skinKey)) return skinKey;
    LogError("Can`t create character!");
    return DefaultSkinsKey;
}

}  // namespace vantorel
