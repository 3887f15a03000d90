/*
 * Builds the gift box popup in code and runs its two taps. Awake reads the length from the general
 * data, lays out a picture for every known length and keeps only the matching one active. The
 * first tap starts GiveReward, which adds the lives, opens the lid and keeps the button off for a
 * while; the tap after that hides the popup. The minutes read in Awake serve both the picture and
 * the reward, so the two agree.
 */
#include "lobby/offers/infinite_lives_box.h"

#include <fmt/format.h>

#include <array>

#include "core/model/app_model.h"
#include "core/motion/pops.h"
#include "core/sound/sound_manager.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"
#include "core/wallet/lives.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "lobby/lobby_controller.h"

namespace vantorel {
namespace {

/// From the opening tap to the button's return.
constexpr float kButtonBackDelay = 3;

/// The lengths that have a picture: a dial and the time written beside it.
struct Duration {
    int minutes;
    const char* name;
    const char* dial;
};
// From one hour up the lengths share a dial, and the number written beside it tells them apart. A
// length missing from this table can still be given, but has no picture.
constexpr std::array<Duration, 8> kDurations{{{15, "duration_15Mins", "bank/lives_15"},
                                              {30, "duration_30Mins", "bank/lives_30"},
                                              {60, "duration_1Hour", "bank/lives_60"},
                                              {120, "duration_2Hours", "bank/lives_60"},
                                              {180, "duration_3Hours", "bank/lives_60"},
                                              {240, "duration_4Hours", "bank/lives_60"},
                                              {300, "duration_5Hours", "bank/lives_60"},
                                              {360, "duration_6Hours", "bank/lives_60"}}};

// Without a lobby controller the step is 1, which reads "InfiniteLifeMinutes_Hour1". A key that is
// missing or does not parse is logged and counts as 0 minutes, which matches no picture.
int ReadMinutes() {
    const int diff = LobbyController::instance() ? LobbyController::instance()->InfiniteLivesHourDiff() : 1;
    const std::string key = fmt::format("InfiniteLifeMinutes_Hour{}", diff);
    const CsvRow& data = Global<AppModel>().GeneralCsv.GeneralData.Data;
    const auto found = data.find(key);
    const std::optional<int> minutes = found == data.end() ? std::nullopt : TryParseInt(found->second);
    if (!minutes) LogError("ERROR! InfiniteLife Step Value NOT FOUND!");
    return minutes.value_or(0);
}

}  // namespace

void InfiniteLivesForUsersPopup::Awake() {
    infiniteLifeMinutes = ReadMinutes();
    Object& canvas = GetObject();
    canvas.Add<Canvas>().FollowCamera();
    ui::Shade(canvas);
    clickBtn = ui::SpriteButton(canvas, "TapToContinue", {}, {.size = {1920, 1080}});
    clickBtn->OnTap(this, &InfiniteLivesForUsersPopup::OnTapToContinueClicked);
    // Beside the button, not on its face, so that the box does not fade while the button is off.
    Object& face = ui::Box(canvas, "Box", {.size = {1920, 1080}});
    ui::Text(face, "lives_box_title", ui::kBanner, {.anchor = anchor::kTop, .at = {0, -60}, .size = {1400, 140}});
    for (const Duration& duration : kDurations) {
        Object& picture = ui::Row(face, ui::kGap, {.at = {0, 120}});
        picture.SetName(duration.name);
        ui::Icon(picture, duration.dial, {.size = {200, 200}});
        // Whole hours are written from 60 minutes up: 120 gives the hours text with 2, while 30
        // gives the minutes text with 30.
        const bool hours = duration.minutes >= 60;
        ui::Text(picture, hours ? "lives_box_hours" : "lives_box_minutes", ui::kBanner, {.size = {240, 140}})
            .SetKey(hours ? "lives_box_hours" : "lives_box_minutes", hours ? duration.minutes / 60 : duration.minutes);
        // Laid out now and shown when the box opens.
        picture.SetOpacity(0);
        // At most one entry matches. For 45 minutes none does, so every picture is switched off
        // and `shown` stays empty.
        if (duration.minutes == infiniteLifeMinutes) {
            shown = picture;
        } else {
            picture.SetActive(false);
        }
    }
    ui::Icon(face, "gifts/box_base", {.at = {0, -160}, .size = {336, 320}});
    // A separate icon from the base, so that it can fly up and fade while the base stays.
    lid = ui::Icon(face, "gifts/box_lid", {.at = {0, 0}, .size = {363, 136}}).GetObject();
    infoText =
        ui::Text(face, "lives_box_tap", ui::kCaption, {.anchor = anchor::kBottom, .at = {0, 40}, .size = {1200, 80}})
            .GetObject();
}

void InfiniteLivesForUsersPopup::OnTapToContinueClicked() {
    // Counts from 0, so the first tap makes it 1 and gives the reward. Any later tap finds it
    // above 1 and closes, so the reward is given once for each popup.
    if (++tapCounter == 1) {
        GiveReward();
        return;
    }
    HideWithEvent();
}

// The lives are the player's with the tap that opens the box; the box then only shows them.
Routine InfiniteLivesForUsersPopup::GiveReward() {
    // Off before anything else, so that a quick second tap cannot close the box while it is still
    // opening.
    DisableButton();
    // Comes before the wait, so the reward does not depend on the popup staying open to the end of
    // the routine.
    Global<Lives>().AddFreeUnlimitedLives(infiniteLifeMinutes);
    SoundManager::PlaySFXSound("GiftBoxExplosion");
    TweenPositionY(*lid, 420, 0.6f, Ease::OutBack);
    TweenOpacity(*lid, 0, 0.6f);
    if (shown) {
        shown->SetOpacity(1);
        PopIn(*shown, 0.4f);
    }
    infoText->SetActive(false);
    // Outlasts the lid's 0.6 seconds and the picture's 0.4, so both have come to rest when the
    // hint and the button return.
    co_await Seconds(kButtonBackDelay);
    infoText->SetActive(true);
    EnableButton();
}

void InfiniteLivesForUsersPopup::DisableButton() {
    clickBtn->SetInteractable(false);
}

void InfiniteLivesForUsersPopup::EnableButton() {
    clickBtn->SetInteractable(true);
}

}  // namespace vantorel
