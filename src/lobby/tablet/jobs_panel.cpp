/*
 * Fills the tablet's jobs tab with a sideways list of restaurant cards. AddJobs picks the
 * restaurants and hands each to AddJobCard, which draws the picture, the texts and the progress
 * and then ends in one of two ways: the current restaurant gets a button to play, the others a
 * lock. The unlocking animation belongs to the current card, and a saved flag for each scene keeps
 * it from being repeated.
 */
#include "core/analytics/analytics_events.h"
#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "core/services/milestone_events.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/render/particle_emitter.h"
#include "engine/runtime/global.h"
#include "engine/tween/tweens.h"
#include "level/preparation/restaurant_preparing.h"
#include "lobby/tablet/download_row.h"
#include "lobby/tablet/restaurant_picture.h"
#include "lobby/tablet/tablet_panels.h"
#include "monetization/lives/buy_hearts_popup_opener.h"

namespace vantorel {
namespace {

using Restaurant = RestaurantsConfig::Entry;

constexpr Vec2 kCardSize{400, 690};
constexpr Vec2 kFootSize{340, 120};
constexpr ui::Place kFoot{.anchor = anchor::kBottom, .at = {0, 32}, .size = kFootSize};
constexpr float kUnlockDelay = 0.4f;

void LoadRestaurant(const Restaurant& restaurant) {
    ReportTabletEvent(NewFirebaseEvents::checklist_jobs_cook_now_click);
    // A false result means that no restaurant was opened, and the hearts popup comes up instead.
    if (!RestaurantPreparing(restaurant.sceneName).LoadRestaurantOpener()) {
        BuyHeartsPopupOpener::OpenPopup(PopupOpenMode::Replace);
    }
}

// The lock is returned so that PlayUnlockOnce can animate it; AddLockedLook leaves it where it is.
Object& AddLock(Object& card) {
    return ui::Icon(card, "ui/lock", {.anchor = anchor::kTopRight, .at = {-4, -4}, .size = {104, 104}}).GetObject();
}

/// The first time that a new restaurant can be played, its lock springs off and its button pops up.
void PlayUnlockOnce(const Restaurant& restaurant, Object& card, Object& cookNow) {
    const std::string key = fmt::format("{}_UnlockShown", restaurant.sceneName);
    // The id is tested first, so BurgerRestaurant returns without claiming its key.
    if (restaurant.id == RestaurantId::BurgerRestaurant || !GPrefs::ClaimOnce(key)) return;

    // The lock hangs from the top right corner, so an x of -200, half the card's width of 400,
    // brings it to the middle.
    Object& lock = AddLock(card);
    // The button stays at scale 0 until the last step brings it back to 1, while the lock shrinks
    // away.
    cookNow.SetScale(0);
    Sequence(card)
        .AppendInterval(kUnlockDelay)
        .Append(TweenScale(lock, 1.8f, 0.3f, Ease::OutBack))
        .Join(TweenPosition(lock, {-kCardSize.x / 2, -190}, 0.3f))
        .Append(PunchRotation(lock, 25, 0.5f))
        .AppendCallback([&card] {
            SoundManager::PlaySFXSound(AllAudioType::ToolUpgraded);
            Object& sparkles = card.AddChild("Sparkles", {0, 150});
            sparkles.SetScale(200);
            sparkles.Add<ParticleEmitter>("Sparkle").Play();
        })
        .Append(TweenScale(lock, 0, 0.2f, Ease::InBack))
        .Join(TweenScale(cookNow, 1, 0.4f, Ease::OutBack));
}

void AddCookNow(Object& card, const Restaurant& restaurant, Object& progress) {
    auto& button = ui::TextButton(card, "CookNow", "jobs_cook_now", ui::Tint::Green, kFoot);
    // The handler keeps a reference to the entry and not a copy, so the entry must outlive the
    // card.
    button.OnTap(&card, [&restaurant] { LoadRestaurant(restaurant); });
    card.Add<DownloadRow>(restaurant.sceneName, button.GetObject(), progress);
    // This comes last because it scales the finished button down to 0 before popping it up.
    PlayUnlockOnce(restaurant, card, button.GetObject());
}

void AddLockedLook(Object& card, const Restaurant& restaurant) {
    AddLock(card);
    Object& foot = ui::Panel(card, "Locked", "ui/inset", kFoot);
    // A restaurant without a kitchen cannot be reached by playing on, so its caption says that it
    // is coming soon.
    ui::Text(foot, restaurant.hasKitchen ? "jobs_locked" : "coming_soon", ui::Sized(ui::kNote, 30),
             {.size = kFootSize - 24.f});
}

void AddJobCard(Object& list, const Restaurant& restaurant, bool isCurrent) {
    Object& card =
        ui::Panel(list, restaurant.sceneName, isCurrent ? "ui/card_selected" : "ui/card", {.size = kCardSize});
    AddRestaurantPicture(card, restaurant, {.anchor = anchor::kTop, .at = {0, -18}});
    ui::Text(card, restaurant.localizationKey, ui::Sized(ui::kHeading, 38), {.at = {0, -36}, .size = {364, 60}});
    ui::Text(card, restaurant.jobTitleKey, ui::Sized(ui::kNote, 30), {.at = {0, -86}, .size = {360, 44}});

    Object& progress = AddRestaurantProgress(card, restaurant, {.at = {0, -148}, .size = {330, 52}});
    if (isCurrent) return AddCookNow(card, restaurant, progress);
    progress.SetOpacity(0.45f);
    AddLockedLook(card, restaurant);
}

}  // namespace

void AddJobs(Object& panel) {
    AddPanelTitle(panel, "jobs_title", 1100);
    const Vec2 size{panel.LocalRect().Size().x + 40, kCardSize.y + 32};
    Object& list =
        ui::Scroll(panel, Axis::Horizontal, {.anchor = anchor::kBottom, .at = {0, -6}, .size = size}, 16).Content();
    const int currentId = Global<AppModel>().GetCurrentRestaurant()->id;
    for (const Restaurant& restaurant : RestaurantsConfig::Restaurants()) {
        // Levels count from 1: with 40 levels, a next level of 40 still gets a card, while 41
        // means finished and is skipped.
        const int levels = Global<AppModel>().GetTotalLevelForRestaurant(restaurant.id);
        const bool isCurrent = static_cast<int>(restaurant.id) == currentId;
        // The current restaurant can count as finished by its own number in a save whose progress is out of order.
        if (!isCurrent && RestaurantPreparing::NextLevelOf(restaurant.sceneName) > levels) continue;
        AddJobCard(list, restaurant, isCurrent);
    }
}

}  // namespace vantorel
