#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "level/characters/character_type.h"

namespace vantorel {

inline constexpr char DefaultSkinsKey[] = "DefaultSkin";

NAMED_ENUM(SkinObtainingMethod, Free, Coins, Gems, SpecialEvent);

/// One character's look in one skin: a row of tables/skins.csv. The skin key is also the skin's name in the rig.
struct SkinData {
    std::string SkinKey;
    CharacterType Character{};
    Sprite SkinIcon;
    SkinObtainingMethod ObtainingMethod{};
    float Price = 0;
};

/// What the shop shows of a skin.
struct StoreSkinInfo {
    std::string SkinKey;
    SkinObtainingMethod ObtainingMethod{};
    float SkinPrice = 0;
    Sprite IconReference;
    bool IsPurchased = false;
};

std::vector<SkinData> ReadSkinsTable();

/// For AddRig.
std::string RigName(CharacterType character);

}  // namespace vantorel
