/*
 * Makes the button that uses a booster during a level. A tap either applies the booster or, when
 * none can be used, pauses the level and opens the shop on its booster tab. The effects are not
 * played by the tap but in answer to `BoostActivationGameEvent`.
 */
#include "level_rules/boosters/ingame_boost_button.h"

#include "core/catalog/boost_type.h"
#include "core/events/in_app_events.h"
#include "core/motion/pops.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "level/characters/character_view.h"
#include "level/characters/order_popup.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/hud/shout.h"

namespace vantorel {
namespace {

/// Over the kitchen, clear of the customers and their combo texts.
constexpr Vec2 kNamePlace{0, -160};
constexpr float kCometSeconds = 0.45f;

// Ends the pause that `OnClick` began. The level may no longer exist when the shop closes, so it
// is looked up again and checked.
void OnShopCloseCallback() {
    if (const Ref<IMainRestaurant> level = IMainRestaurant::instance()) level->SetPauseState(RestaurantPausable::None);
}

}  // namespace

IngameBoostButton& IngameBoostButton::Make(Object& parent, BoostType boostType) {
    ui::PushButton& button = ui::SpriteButton(parent, EnumName(boostType), "ui/square_purple", {.size = {92, 100}});
    auto& self = button.GetObject().Add<IngameBoostButton>(boostType);
    // Set after construction, since the icon belongs to the button's face; `OnBoostActivated`
    // bounces it.
    self.icon =
        ui::Icon(button.Face(), BoostsResources::GetSprite(boostType), {.at = {0, 9}, .size = {80, 80}}).GetObject();
    BoostStockMark::Make(button.Face(), boostType, 48);
    button.OnTap(&self, &IngameBoostButton::OnClick);
    GetEvent<BoostActivationGameEvent>().Subscribe(&self, &IngameBoostButton::OnBoostActivated);
    return self;
}

void IngameBoostButton::OnClick() {
    if (Global<BoostsIngameData>().CanUse(boostType)) return Boosts::ApplyBoost(boostType);
    // The pause comes before the shop opens, and the close callback lifts it; without that
    // callback the level would stay held.
    IMainRestaurant::instance()->SetPauseState(RestaurantPausable::All);
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal(
        {.tabToShow = InAppPanelTab::Boosts, .closeCallback = OnShopCloseCallback});
}

void IngameBoostButton::OnBoostActivated(BoostType type) {
    // Every button hears every activation, so each answers for its own booster only.
    if (type != boostType) return;
    Bounce(icon, {0.6f, 0.6f}, 0.5f, 4);
    Global<VFXSystem>().PlayOneShot("ButtonBoost", GetObject());
    Shout(ui::CanvasOf(GetObject()), BoostNameKey(type), 84, kNamePlace, 0.6f);
    // One comet flies from the button to the fill bar of each waiting customer; with nobody
    // waiting, only the button's own effects play.
    for (const Waiter* waiter : IMainRestaurant::instance()->WaitingCustomers()) {
        const Vec2 bubble = waiter->View().Bubble().FillBar().WorldPosition();
        Global<VFXSystem>().PlayCurved("BoostComet", GetObject().WorldPosition(), bubble, kCometSeconds);
    }
}

}  // namespace vantorel
