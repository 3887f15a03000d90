/*
 * Finds the objects that lessons point at and tap, at the moment they are asked for. The plain
 * functions search when called, while those that need a parameter return an Anchor, a closure that
 * searches anew on every call. A lesson can therefore be put together before its targets exist,
 * and nothing found is kept from one call to the next. The shared search helpers throw
 * MissingTarget when nothing matches, so their callers use the result without a null check.
 */
#include "tutorial/lessons/anchors.h"

#include "level/characters/character_view_controller.h"
#include "level/characters/order_popup.h"
#include "level/customers/waiter_model.h"
#include "level_rules/boosters/ingame_boost_button.h"
#include "level_rules/boosters/pregame_boost_choose_button.h"
#include "level_rules/hud/restaurant_ui.h"
#include "lobby/level_cover/task_details_ui.h"
#include "lobby/lobby_controller.h"
#include "lobby/tablet/tablet_menu.h"
#include "lobby/todo/to_do_panel_controller.h"
#include "lobby/top_menu/top_menu.h"
#include "shop/team/team_ui.h"
#include "stations/burger/restaurant_controller.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"

namespace vantorel::anchors {
namespace {

/// The first active object of that name below the first T.
template <class T>
Object& PartOf(const std::string& name) {
    const auto isNamed = [&](const Object& object) { return object.Name() == name; };
    // Inactive objects are skipped, so a part that is hidden counts as missing and ends in the
    // throw below.
    Object* part = FindObject(&First<T>().GetObject(), Inactive::Skip, isNamed);
    if (!part) throw MissingTarget(name);
    return *part;
}

template <class T, class Test>
T& FirstThat(const Test& test) {
    // The first candidate to pass the test wins, in the order FindAll gives them; later matches
    // are not looked at.
    for (T* candidate : FindAll<T>(nullptr)) {
        if (test(*candidate)) return *candidate;
    }
    // The message carries the type alone, so CookingMeat and BurnedMeat fail with the same text.
    throw MissingTarget("the right " + TypeName(typeid(T)));
}

template <class BoostButton>
Anchor ButtonOf(BoostType type) {
    // The type is captured by value because the closure outlives this call.
    return [type]() -> Object& {
        return FirstThat<BoostButton>([type](const BoostButton& button) { return button.Type() == type; }).GetObject();
    };
}

}  // namespace

Object& DurationUi() {
    return First<RestaurantUI>().GameTimer();
}

Object& GoalUi() {
    return *First<RestaurantUI>().GoalFillBar().Parent();
}

Object& ComboBar() {
    return First<RestaurantUI>().ComboBar();
}

Anchor RestaurantBoost(BoostType type) {
    return ButtonOf<IngameBoostButton>(type);
}

Anchor WaiterLikeIcon(CharacterType type) {
    return [type]() -> Object& {
        // Both conditions must hold: a customer of the right type who is still walking in, or in
        // any other state, is passed over. A lesson using this anchor has to have that customer
        // waiting before the anchor is asked for.
        const auto isTheOne = [type](const CharacterViewController& customer) {
            return customer.State() == WaiterState::WaitingOrder && customer.Type() == type;
        };
        return *FirstThat<CharacterViewController>(isTheOne).Bubble().FillBar().Parent();
    };
}

Object& Bread() {
    return First<RestaurantController>().bread->GetObject();
}

Object& RawMeat() {
    return First<RestaurantController>().rawMeat->GetObject();
}

// How far the meat is cooked is not tested, so the same anchor serves the first level both while
// the meat cooks and when it is ready to be taken off.
Object& CookingMeat() {
    return FirstThat<CookingItem>([](const CookingItem& item) { return item.Ingredient() == burger::kMeat; })
        .GetObject();
}

Object& BurnedMeat() {
    return FirstThat<CookingItem>([](const CookingItem& item) {
               // Without the second condition this could pick a piece that is still cooking on
               // another pan.
               return item.Ingredient() == burger::kMeat && item.cookedType == CookedState::overCooked;
           })
        .GetObject();
}

Object& JuiceGlass() {
    return PartOf<RestaurantController>("JuiceGlass");
}

Anchor Burger(int burgerIndex) {
    return [burgerIndex]() -> Object& {
        const PlateRack& plates = *First<RestaurantController>().allBurger;
        // The check comes before either lookup by index. With three plates, 0 to 2 pass, while -1
        // and 3 throw.
        if (burgerIndex < 0 || burgerIndex >= plates.Count())
            throw MissingTarget("plate " + std::to_string(burgerIndex));
        // The answer changes with the plate: its spawn point while it is empty, the dish itself
        // once one has been started. The same Anchor thus follows a burger through a lesson.
        if (const ReadyDish* dish = plates.DishAt(burgerIndex)) return dish->GetObject();
        return *plates.At(burgerIndex).spawnPoint;
    };
}

Object& OpenTabletButton() {
    return PartOf<TopMenu>("Tablet");
}

Anchor LobbyButton(ActiveSpecificButton::NameOfButton buttonType) {
    return [buttonType]() -> Object& {
        return FirstThat<ActiveSpecificButton>(
                   [buttonType](const ActiveSpecificButton& button) { return button.nameOfButton == buttonType; })
            .GetObject();
    };
}

Object& QuestsButton() {
    Object* button = First<LobbyController>().QuestsButtonPos();
    // The lobby answers with a pointer that may be null; it becomes MissingTarget here, as for
    // every other anchor that finds nothing.
    if (!button) throw MissingTarget("Quests");
    return *button;
}

Object& ChestButton() {
    Object* button = First<LobbyController>().ChestButtonPosition();
    if (!button) throw MissingTarget("MenuChestChallengeButton");
    return *button;
}

Object& WinningPotButton() {
    Object* button = PartOf<TopMenu>("WinningPotButton").Find("Open");
    // PartOf vouches only for the outer object. Its child "Open" can be absent or switched off by
    // itself, so it gets its own check.
    if (!button || !button->IsActiveInHierarchy()) throw MissingTarget("the winning pot's button");
    return *button;
}

Object& TodosListButton() {
    return PartOf<TabletMenu>("ToDosTab");
}

Object& FirstTodoButton() {
    return PartOf<ToDoPanelController>("Do");
}

Object& SecondaryGoalImage() {
    return PartOf<TaskDetailsUI>("SecondaryGoal");
}

Anchor TaskDetailsBoost(BoostType type) {
    return ButtonOf<PregameBoostChooseButton>(type);
}

Object& WaiterUpgradeButton() {
    return PartOf<TeamUI>("UpgradeTeam");
}

}  // namespace vantorel::anchors
