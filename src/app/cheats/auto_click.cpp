#include "app/cheats/auto_click.h"

#include "app/cheats/cheats_panel.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "engine/scene/search.h"
#include "level/engine/i_main_restaurant.h"
#include "stations/common/item_producer.h"

namespace vantorel {
namespace {

bool IsAutoClickOn() {
    return GPrefs::GetBool("AutoClickCheat");
}

}  // namespace

void SecondIndridientAutoClick::Start() {
    secondIngridient = IsAutoClickOn() ? GetObject().Get<IItemProducer>() : nullptr;
    if (!secondIngridient) DestroyComponent();
}

void SecondIndridientAutoClick::Update() {
    // Only when a player's tap would count: not before play, under a popup or while the level stands still.
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (!secondIngridient || !level || level->State() != GameplayState::BaseGameplay ||
        level->PauseState() != RestaurantPausable::None) {
        return;
    }
    if (secondIngridient->CanProduce()) secondIngridient->Produce();
}

void AddAutoClickers(Object& root) {
    if (!CheatsEnabled()) return;
    FindObject(&root, Inactive::Include, [](Object& object) {
        if (object.Get<IItemProducer>()) object.Add<SecondIndridientAutoClick>();
        return false;
    });
}

engine::Toggle& EnableAutoClickCheat::Add(Object& parent, Vec2 size) {
    Object& pair = ui::Row(parent, 16, {.size = size});
    ui::Value(pair, "AutoClickLabel", ui::kBody, {.size = {size.x - 160, 60}}).SetText("Auto-tap");
    // It shows the saved switch and nothing in the game writes it: a developer turns it on in the save itself.
    engine::Toggle& currentState = ui::Switch(pair, "AutoClick", IsAutoClickOn());
    currentState.SetInteractable(false);
    return currentState;
}

}  // namespace vantorel
