/*
 * Builds the level's HUD and turns the level's calls into changes on the interior panel or into
 * something that flies over the kitchen. `Create` has to come first, because `Awake` makes the
 * interior and the `flights` parent that the other methods use unchecked. Coin amounts, tips and
 * combo texts share one `TextPlacer`: a text takes room, its id travels inside a callback, and the
 * callback gives the room back. A win opens its screen directly. A loss opens the first fail
 * panel, which either brings the interior back or leads through `OnCloseFirstFailedPopup` to the
 * failed screen.
 */
#include "level_rules/hud/restaurant_ui.h"

#include "core/model/ads_settings.h"
#include "core/model/level_data.h"
#include "core/motion/pops.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "level/characters/character_view.h"
#include "level/characters/order_popup.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level/engine/restaurant_stage.h"
#include "level_rules/combos/combo_text_animation.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/hud/restaurant_goal.h"
#include "level_rules/hud/restaurant_interior_ui.h"
#include "level_rules/screens/first_fail_boost_ui.h"
#include "level_rules/screens/goal_achieve_ui.h"
#include "level_rules/screens/goal_failed_ui.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr float kGoalPanelDelay = 0.6f;
/// The parts of the HUD that floating texts keep clear of.
constexpr const char* kHudParts[]{"Rules", "Goal", "ComboBar", "Buttons", "Wallet"};
/// Floating texts keep this far, in world units, from the screen's edges.
constexpr float kViewMargin = 0.1f;

/// What the graphics below `object` cover, in the world.
Rect CoveredBy(const Object& object) {
    // Starts inside out, so that the first graphic replaces both corners. With no graphics it
    // stays inverted, and the placer then finds no overlap with it.
    Rect covered{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Graphic* piece : FindAll<Graphic>(&object)) {
        const Rect bounds = piece->WorldBounds();
        covered = {glm::min(covered.min, bounds.min), glm::max(covered.max, bounds.max)};
    }
    return covered;
}

// A goal other than dishes and likes, such as combos, is treated as one of coins.
EarningKind EarningOf(MainLevelGoalType goal) {
    if (goal == MainLevelGoalType::Dishes) return EarningKind::Dish;
    return goal == MainLevelGoalType::Likes ? EarningKind::Like : EarningKind::Coins;
}

}  // namespace

RestaurantUI& RestaurantUI::Create(IMainRestaurant& level) {
    Object& root = ui::MakeCanvas(level.MyCanvas(), "RestaurantUI", layer::kTopPanel);
    // The popup manager sits on the same root and is already the current one when the HUD
    // component is added.
    Global<AppFacade>().SetCurrentPopupManager(root.Add<PopupManager>());
    return root.Add<RestaurantUI>(level);
}

void RestaurantUI::Awake() {
    // Both children fill the root. `flights` is also the measure that turns text footprints from
    // canvas pixels into world units, so it must exist before the first earning is shown.
    interiorUI = ui::Fill(GetObject(), "Interior").Add<RestaurantInteriorUI>(level);
    flights = ui::Fill(GetObject(), "Flights");
    flights->SetSorting(layer::kCoinLayer);
}

void RestaurantUI::SetGoalProgressProvider(const IGoalProgressProvider& provider) {
    interiorUI->SetGoalProgressProvider(provider);
}

Task<> RestaurantUI::AppearAnimation() {
    return interiorUI->AppearAnimation();
}

Task<> RestaurantUI::ShowGoalPanel() {
    co_await Seconds(kGoalPanelDelay);
    const Task<> shown = RestaurantGoal::Show(GetObject(), level.Data(), level.CurrentLevelOfGame());
    co_await shown;
}

void RestaurantUI::SetDuration(const std::string& duration) {
    interiorUI->SetDuration(duration);
}

void RestaurantUI::SetAlertTimerActive(bool isActive) {
    interiorUI->SetAlertTimerActive(isActive);
}

void RestaurantUI::ShowClosedTab(bool isShow) {
    interiorUI->closedTab->SetActive(isShow);
}

void RestaurantUI::CelebrateGoal() {
    interiorUI->CelebrateGoal();
}

void RestaurantUI::AnimateEarning(int earning, Vec2 startPosition, std::function<void()> landed) {
    const EarningKind kind = EarningOf(level.Data().MainGoalType);
    // Dishes and likes fly without an amount, so they need no room. An amount appears where its
    // coins start, whatever is there, so its room is reserved without a search and later tips and
    // combos keep off it. The x scale of `flights` converts the footprint: at a scale of 0.01, a
    // corner 50 pixels out lies 0.5 units from the start.
    if (kind == EarningKind::Coins && earning != 0) {
        const float scale = flights->LocalToWorld().x.x;
        const Rect room{startPosition + kEarningAmountFootprint.min * scale,
                        startPosition + kEarningAmountFootprint.max * scale};
        // A timer gives the room back once the amount's time is over, independent of when the
        // flight calls `landed`.
        After(this, kEarningAmountSeconds, Releasing(textPlacer.Reserve(room)));
    }
    // For a dish or a like the amount handed on is 0. Its coins still reach the shown counter
    // through `landed`.
    FlyEarning(level.Pools(), flights,
               {.kind = kind,
                .from = startPosition,
                .to = interiorUI->mainGoal->WorldPosition(),
                .amount = kind == EarningKind::Coins ? earning : 0,
                .hit = [this] { interiorUI->PlayGoalVFX(); },
                .counted = std::move(landed)});
}

void RestaurantUI::AnimateTipEarning(int tipAmount, Vec2 startPosition, std::function<void()> landed) {
    // Returns before any room is taken, so there is nothing to release. `landed` is not called in
    // this case.
    if (tipAmount == 0) return;
    const TextPlacer::Placement place = PlaceText(startPosition, kTipFootprint);
    // The arrival callback holds a `Ref` and tests it, so coins that arrive after the interior is
    // gone pulse nothing.
    const Ref<RestaurantInteriorUI> hud = interiorUI;
    const auto arrived = [hud] {
        if (hud) PulseHit(hud->coinPosition);
    };
    // The tip starts at the place found, which can differ from `startPosition`. When it ends, its
    // room is given back before the counters move; `landed` may be empty and is tested first.
    AnimateTip(level.Pools(), flights, {tipAmount, place.at, interiorUI->coinPosition->WorldPosition(), arrived},
               [landed = std::move(landed), release = Releasing(place.id)] {
                   release();
                   if (landed) landed();
               });
}

void RestaurantUI::AnimateCombo(OrderPopup& popup, int comboLevel, int payout) {
    // The bubble lends this anchor until `ReleaseComboPosition`. The end callback touches it only
    // while the `Ref` to the bubble still holds; if the bubble is gone, just the text's room is
    // released.
    Object& anchor = popup.GetFreeComboTransform();
    const TextPlacer::Placement place = PlaceText(anchor.WorldPosition(), kComboTextFootprint, true);
    AnimateComboText(level.Pools(), flights, place.at, comboLevel, payout,
                     [release = Releasing(place.id), &anchor, bubble = Ref(popup)] {
                         release();
                         if (bubble) bubble->ReleaseComboPosition(anchor);
                     });
}

TextPlacer::Placement RestaurantUI::PlaceText(Vec2 wanted, const Rect& footprint, bool clearOfHeads) {
    // Gathered anew for each text, since bubbles, customers and HUD parts come and go. Texts
    // already shown are not listed here, because the placer counts those itself.
    std::vector<Rect> obstacles;
    for (const OrderPopup* bubble : FindAll<OrderPopup>(nullptr)) {
        if (const std::optional<Rect> shown = bubble->ShownRect()) obstacles.push_back(*shown);
    }
    if (clearOfHeads) AddHeads(obstacles);
    for (const char* part : kHudParts) {
        // The names in `kHudParts` must match objects below the interior: a part that is not found
        // is passed over silently, just like an inactive one.
        if (const Object* hud = interiorUI->GetObject().Find(part); hud && hud->IsActiveInHierarchy()) {
            obstacles.push_back(CoveredBy(*hud));
        }
    }
    // Set again before each search, so that the area follows the camera. The negative growth
    // shrinks the view: one from -5 to 5 across leaves -4.9 to 4.9.
    textPlacer.SetArea(Camera::Main().View().Grown({-kViewMargin, -kViewMargin}));
    const float scale = flights->LocalToWorld().x.x;
    return textPlacer.Place(wanted, {footprint.min * scale, footprint.max * scale}, obstacles);
}

void RestaurantUI::AddHeads(std::vector<Rect>& obstacles) {
    // A head as it would stand at x 0: all of those on show, as one.
    std::optional<Rect> head;
    for (const CharacterView* customer : FindAll<CharacterView>(nullptr)) {
        const std::optional<Rect> shown = customer->HeadRect();
        if (!shown) continue;
        obstacles.push_back(*shown);
        // Only x is taken off, so heads keep their height. A customer at x 3 whose head spans 2.6
        // to 3.4 gives -0.4 to 0.4; another giving -0.5 to 0.3 widens the union to -0.5 to 0.4.
        const Vec2 x{customer->GetObject().WorldPosition().x, 0};
        head = head ? Rect{glm::min(head->min, shown->min - x), glm::max(head->max, shown->max - x)}
                    : Rect{shown->min - x, shown->max - x};
    }
    // A customer may come to any spot while the text is shown.
    const RestaurantStage* stage = FindInScenes<RestaurantStage>();
    // Without a visible head there is no size to project onto the spots. Heads added above stay in
    // the list either way.
    if (!head || !stage) return;
    // A spot at x 2 with a head of -0.5 to 0.4 blocks 1.5 to 2.4. The head of a customer already
    // standing there is then listed twice and weighs more when no clear place is left.
    for (const Vec2 spot : stage->orderSpots)
        obstacles.push_back({head->min + Vec2(spot.x, 0), head->max + Vec2(spot.x, 0)});
}

std::function<void()> RestaurantUI::Releasing(int placement) {
    // The callback can outlive the HUD, hence the `Ref`. Calling it twice does no harm, since ids
    // are not reused and erasing an absent one does nothing.
    return [ui = Ref(this), placement] {
        if (ui) ui->textPlacer.Release(placement);
    };
}

void RestaurantUI::ShowLevelCompleted(int coinEarned, int comboCoins, int seasonCoins) {
    interiorUI->SetShown(false);
    LevelScreen::Open<GoalAchieveUI>(GetObject(), level, coinEarned, comboCoins, seasonCoins);
}

void RestaurantUI::ShowLevelFailed(const FailPopupSettings& settings) {
    // Settled when the panel opens and not refreshed while it is up: the setting must allow it, no
    // video may have been used on this level, and an ad must be ready.
    const bool adsAvailable =
        Global<AdsSettings>().ContinueLevelWithAds && !adWatched && Global<AdManager>().IsRewardedAdsReady();
    interiorUI->SetShown(false);
    auto& firstFailUI = LevelScreen::Open<FirstFailBoostUi>(GetObject(), level, settings, adsAvailable);
    firstFailUI.OnContinued.Subscribe(this, [this](bool forVideo) {
        // Or-ed in, so that a later continue without a video does not clear it: after true, then
        // false, it is still true and the next loss offers no ad.
        adWatched |= forVideo;
        interiorUI->SetShown(true);
    });
    // The event goes out before `pausePopUp` is tested, so a listener that sets the flag as it
    // runs holds the failed screen back.
    firstFailUI.OnClosed.Subscribe(this, [this] {
        GetEvent<RestaurantPreLoseEvent>().InvokeForGlobal();
        OnCloseFirstFailedPopup();
    });
}

void RestaurantUI::OnCloseFirstFailedPopup() {
    // `failedUI` also guards the payment below: a second call while the screen is open neither
    // settles nor opens anything.
    if (pausePopUp || failedUI) return;
    // Must be read before `SettleLoss`. Taken after it, the screen would get the settled values as
    // its starting point.
    const GoalFailedUI::Savings before = GoalFailedUI::Savings::Now();
    level.SettleLoss();
    failedUI = LevelScreen::Open<GoalFailedUI>(GetObject(), level, before);
}

Object& RestaurantUI::GameTimer() const {
    return interiorUI->gameTimer;
}

Object& RestaurantUI::GoalFillBar() const {
    return interiorUI->goalFillBar->GetObject();
}

Object& RestaurantUI::ComboBar() const {
    return interiorUI->comboBar;
}

}  // namespace vantorel
