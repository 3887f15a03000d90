/*
 * Shows the challenge outside its own dialog, as a button in the lobby and as a small panel on
 * level screens. The lobby button also tries to start a challenge when the lobby comes up, and it
 * stays hidden while none is active. The panel first shows the points the player last saw, then
 * brings them up to the present total, after a win with a flying key. Both read their state from
 * ChestChallengeService, and the button only raises an event to open the dialog.
 */
#include "events/chest/chest_challenge_views.h"

#include <fmt/format.h>

#include "core/events/core_events.h"
#include "core/layers.h"
#include "core/motion/pops.h"
#include "core/motion/prize_animation.h"
#include "core/motion/scale_effects.h"
#include "core/vfx/vfx_component.h"
#include "engine/tasks/waits.h"
#include "events/chest/chest_challenge_popup.h"
#include "events/chest/chest_challenge_service.h"
#include "monetization/purchase_deal/deal_texts.h"

namespace vantorel {
namespace {

constexpr Vec2 kButtonSize{150, 150};

ChestChallengeService* Service() {
    return FindGlobal<ChestChallengeService>();
}

std::string TimeLeftText(const ChestChallengeService& service) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(service.TimeLeft()).count();
    return DealTexts::Countdown(static_cast<int>(seconds));
}

}  // namespace

// The lobby's button.

ChestChallengeButton& ChestChallengeButton::AddTo(Object& topPanel) {
    // Below the quests' button, beside the season's, so that the two never cover each other when both run.
    Object& holder =
        ui::Box(topPanel, "ChestChallengeSlot", {.anchor = anchor::kTopLeft, .at = {190, -292}, .size = kButtonSize});
    // The component sits on the holder and not on the button, because Refresh switches the button
    // off. On the button it would be disabled along with it and miss the event that should show it
    // again.
    ChestChallengeButton& view = holder.Add<ChestChallengeButton>();
    ui::PushButton& button = ui::SquareButton(holder, "MenuChestChallengeButton", "gifts/challenge_chest_3",
                                              ui::Tint::Gold, {.size = kButtonSize});
    // Only asks for the dialog; the subscriber to this event checks whether a challenge is still
    // active.
    button.OnTap(&view, [] { GetEvent<ChestChallengeOpenPopupEvent>().InvokeForGlobal(); });
    view.buttonComponent = button.GetObject();
    Object& rays = ui::Rays(button.GetObject(), {.size = {260, 260}});
    rays.SetAsFirstSibling();
    view.sparkles = rays;
    view.timeText = ui::Value(button.GetObject(), "Time", ui::kSmallCaption,
                              {.anchor = anchor::kBottom, .at = {0, -34}, .size = {200, 44}});
    return view;
}

void ChestChallengeButton::Start() {
    LobbyRestored();
}

// TryStartChallenge checks levels and cooldown itself, so calling it at each return to the lobby
// is harmless. Refresh follows in any case, since no event comes when nothing starts.
void ChestChallengeButton::LobbyRestored() {
    if (ChestChallengeService* service = Service()) service->TryStartChallenge();
    Refresh();
}

void ChestChallengeButton::OnEnable() {
    GetEvent<ChestChallengeChangedEvent>().Subscribe(WhileEnabled(), [this] { Refresh(); });
    // The timer event keeps the countdown moving; the change event covers starts, new points and
    // opened chests.
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

void ChestChallengeButton::Refresh() {
    const ChestChallengeService* service = Service();
    const bool active = service && service->IsActive();
    buttonComponent->SetActive(active);
    // Time and rays lie inside the hidden button, so they need no update.
    if (!active) return;
    timeText->SetText(TimeLeftText(*service));
    if (sparkles) sparkles->SetActive(service->HasRewardToClaim());
}

// The level screens' collectable.

void ChestChallengeCollectable::AddTo(Object& screen, bool won) {
    const ChestChallengeService* service = Service();
    // Without an active challenge the screen gets no panel at all.
    if (!service || !service->IsActive()) return;
    Object& root = ui::Panel(screen, "ChestChallengeCollectable", "ui/card",
                             {.anchor = anchor::kTopLeft, .at = {ui::kGap, -150}, .size = {360, 150}});
    ChestChallengeCollectable& view = root.Add<ChestChallengeCollectable>();
    // Start reads these fields, so they have to be filled in right after the component is added.
    view.won = won;
    view.collectable = root;
    // The panel shows the next unopened chest, or the last one when all are opened. With one of
    // three opened this gives 2, and the 1 taken off below leads to "gifts/challenge_chest_2".
    const int chest = std::min(service->Progress().ClaimedRewards, service->ChestsCount() - 1) + 1;
    view.endPoint =
        ui::Icon(root, ChestSprite(chest - 1), {.anchor = anchor::kLeft, .at = {8, 6}, .size = {130, 110}}).GetObject();
    Object& points = ui::Row(root, 4, {.anchor = anchor::kTopRight, .at = {-14, -14}});
    ui::Icon(points, "gifts/challenge_key", {.size = {52, 52}});
    view.progressText = ui::Value(points, "Points", ui::kNumber, {.size = {150, 54}});
    Object& time = ui::Row(root, 4, {.anchor = anchor::kBottomRight, .at = {-14, 12}});
    ui::Icon(time, "ui/clock", {.size = {40, 40}});
    view.timeText = ui::Value(time, "Time", ui::Sized(ui::kNote, 30), {.size = {150, 44}});
}

void ChestChallengeCollectable::Start() {
    ChestChallengeService* service = Service();
    // The challenge may have ended since AddTo, so it is checked again and the panel hidden before
    // Progress() is used.
    if (!service || !service->IsActive()) return collectable->SetActive(false);
    timeText->SetText(TimeLeftText(*service));
    const ChallengeProgressData& progress = service->Progress();
    // The old number comes first, so that the animation has something to count up from.
    ShowPoints(progress.LastShownCollectable);
    if (won && progress.LastShownCollectable < progress.CurrentCollectables) {
        ShowCollectAnimation();
    } else {
        // After a loss, or with nothing new, the present total appears at once and is recorded as
        // shown.
        ShowPoints(progress.CurrentCollectables);
        service->MarkCollectablesShown();
    }
}

// The goal follows the chests opened, not those reached. If chests need 10, 30 and 60, one is
// opened and 35 points are collected, the panel reads "35/30" until the second is opened.
int ChestChallengeCollectable::NearestRewardStep() {
    const ChestChallengeService* service = Service();
    if (!service || !service->IsActive()) return 0;
    // Once every chest is reached, the last one's points.
    return service->GetRewardPointOnStep(std::min(service->Progress().ClaimedRewards, service->ChestsCount() - 1));
}

void ChestChallengeCollectable::ShowPoints(int points) {
    progressText->SetText(fmt::format("{}/{}", points, NearestRewardStep()));
}

// A key for the points of the level flies from the middle of the screen to the chest.
Routine ChestChallengeCollectable::ShowCollectAnimation() {
    ChestChallengeService* service = Service();
    // Copied before the first wait, because the challenge can end during the waits and Progress()
    // would then have nothing to refer to.
    const int points = service->Progress().CurrentCollectables;
    // Recorded before the flight, so leaving the screen halfway does not bring the same points up
    // again next time.
    service->MarkCollectablesShown();
    co_await Seconds(delay);
    const Vec2 from = GetObject().Parent()->WorldPosition();
    const Vec2 to = endPoint->WorldPosition();
    PrizeAnimation& key = PrizeAnimation::CreateWith("gifts/challenge_key", from);
    // One step above this panel's own order, within the popup layer.
    key.GetObject().SetSorting(layer::kPopup, GetObject().EffectiveSorting().order + 1);
    key.Play(from, VFXComponent::CalcutaleMiddlePoint(from, to), to, nullptr, 0, 0, duration);
    // Waits as long as the key flies, so that the pulse and the new number come as it lands.
    co_await Seconds(duration);
    PulseHit(*endPoint);
    ShowPoints(points);
}

}  // namespace vantorel
