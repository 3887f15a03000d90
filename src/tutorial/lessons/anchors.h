#pragma once

#include "engine/base/fault.h"
#include "engine/scene/search.h"
#include "lobby/top_menu/active_specific_button.h"
#include "tutorial/tutorial_screen.h"

namespace vantorel {

enum class BoostType;
enum class CharacterType;

/// Everything that lessons point at. Each is looked up in the loaded scenes when it is asked for, and throws
/// MissingTarget unless it is on show.
namespace anchors {

/// The first active component of that class.
template <class T>
T& First() {
    T* found = FindInScenes<T>();
    if (!found) throw MissingTarget(TypeName(typeid(T)));
    return *found;
}

// The HUD.
Object& DurationUi();
Object& GoalUi();
Object& ComboBar();
Anchor RestaurantBoost(BoostType type);
/// The patience bar, with the like on it, of a waiting customer.
Anchor WaiterLikeIcon(CharacterType type);

// The burger kitchen.
Object& Bread();
Object& RawMeat();
Object& CookingMeat();
Object& BurnedMeat();
Object& JuiceGlass();
/// That plate, or the dish on it if there is one.
Anchor Burger(int burgerIndex);

// The lobby and the shop.
Object& OpenTabletButton();
/// The first of the ways into the shop of that kind.
Anchor LobbyButton(ActiveSpecificButton::NameOfButton buttonType);
Object& QuestsButton();
/// The chest challenge's button, while a challenge runs.
Object& ChestButton();
/// The winning pot's button, while it shows.
Object& WinningPotButton();
Object& TodosListButton();
Object& FirstTodoButton();
Object& SecondaryGoalImage();
Anchor TaskDetailsBoost(BoostType type);
Object& WaiterUpgradeButton();

}  // namespace anchors
}  // namespace vantorel
