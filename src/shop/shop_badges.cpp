/*
 * Decides when the shop and team buttons deserve a mark and runs the small animations on them.
 * AddBadge joins a button, its sign and one of the two public checks, which runs again whenever
 * the button is enabled. The gem pulse stands apart and follows the wallet's gems.
 */
#include "shop/shop_badges.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/progress.h"
#include "core/motion/scale_effects.h"
#include "core/ui/elements.h"
#include "core/wallet/wallet.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "shop/equipment/cooking_items_helper.h"
#include "shop/team/team_level.h"

namespace vantorel {
namespace {

class ExclamationController : public Component {
public:
    ExclamationController(Object& exclamationSign, bool (*isNeeded)())
        : exclamationSign(exclamationSign), isNeeded(isNeeded) {}

private:
    // It waits for the lobby to start, which may grant team levels, and for the restaurant's tables.
    Routine CheckExclamation() {
        // The sign is hidden first, so that the answer from the last showing doesn't stay up
        // during the waits.
        exclamationSign->SetActive(false);
        co_await NextFrame();
        co_await Until([] { return Global<CsvLoadingService>().HasRestaurantCsv(); });
        exclamationSign->SetActive(isNeeded());
    }

    void OnEnable() override { CheckExclamation(); }

    Ref<Object> exclamationSign;
    bool (*isNeeded)();
};

class ShopStarAnimation : public Component {
    static constexpr int kGemsForPulse = 10;
    static constexpr float kMinScale = 0.85f;
    static constexpr float kMaxScale = 1.15f;

    void Start() override { Pulse(); }

    Routine Pulse() {
        // The gems are looked at between pulses, so a drop below ten hides the icon at the end of
        // the current two-second pulse.
        while (Global<Wallet>().TotalGems() >= kGemsForPulse) {
            co_await TweenScale(GetObject(), kMinScale, 1);
            co_await TweenScale(GetObject(), kMaxScale, 1);
        }
        GetObject().SetActive(false);
    }
};

void AddBadge(Object& button, bool (*isNeeded)()) {
    Object& sign = *ui::Badge(button).GetObject().Parent();
    sign.Add<PingPongScaler>();
    // The controller sits on the button and not on the sign, because it switches the sign off and
    // must still react when the button is enabled.
    button.Add<ExclamationController>(sign, isNeeded);
}

}  // namespace

bool IsEquipmentRecommended() {
    using namespace CookingItemsHelper;
    if (Global<AppModel>().AllRestaurantsCompleted()) return false;
    const int levelsWon = Progress::CurrentRestaurantLevelsWon();
    return std::ranges::any_of(Data(), [&](const auto& row) {
        // An item recommended from level 5 counts once 5 levels are won, not at 4, and it must
        // also have an upgrade available.
        return GetRecommendedLevel(row.first) <= levelsWon && IsUpgradeAvailable(row.first);
    });
}

bool IsTeamUpgradeRecommended() {
    return !Global<AppModel>().AllRestaurantsCompleted() && team::IsUpgradeRecommended();
}

void AddShopBadge(Object& button) {
    AddBadge(button, IsEquipmentRecommended);
}

void AddTeamBadge(Object& button) {
    AddBadge(button, IsTeamUpgradeRecommended);
}

void AddGemPulse(Object& parent) {
    const ui::Place corner{.anchor = anchor::kTopRight, .at = {18, 14}, .size = {60, 60}};
    ui::Icon(parent, "ui/gem", corner).GetObject().Add<ShopStarAnimation>();
}

}  // namespace vantorel
