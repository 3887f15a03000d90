/*
 * Shows the running challenge in a dialog and passes the player's taps on to
 * ChestChallengeService, which holds the state. Awake builds the widgets once, with one column for
 * each chest; Redraw then only changes texts, visibility and the bar. Opening a chest does not
 * touch the widgets directly: the service raises ChestChallengeChangedEvent, and that leads back
 * to Redraw. When the challenge is over, the same path closes the dialog. The opener at the end
 * decides when the dialog appears, either on request or queued.
 */
#include "events/chest/chest_challenge_popup.h"

#include <fmt/format.h>

#include "core/events/core_events.h"
#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "core/popups/open_popup.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "events/chest/chest_challenge_service.h"
#include "events/gifts/gift_items.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/purchase_deal/deal_texts.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1640, 880};
constexpr float kTrackWidth = 1320;
constexpr Vec2 kChestSize{226, 190};
/// The track of chests and bar, and above it the room where a chest's preview shows.
constexpr float kTrackHeight = 310;
constexpr float kTrackY = -105;
constexpr float kPreviewY = 133;
constexpr Vec2 kLineSize{220, 92};
/// The stretches of the bar that belong to the three chests; a fourth and later chest share the last.
constexpr std::array<ProgressBarWorkZone, 3> checkboxBorders{{{0.08f, 0.291f}, {0.344f, 0.656f}, {0.713f, 1}}};

ChestChallengeService* Service() {
    return FindGlobal<ChestChallengeService>();
}

// The index is clamped, so a chest number outside 0 to 2 still gives a valid zone: chest 3 gets
// the zone of chest 2.
ProgressBarWorkZone ZoneOf(int chest) {
    return checkboxBorders[static_cast<std::size_t>(std::clamp(chest, 0, 2))];
}

}  // namespace

// Picture names count from 1, so chest 0 gives "gifts/challenge_chest_1", and chest 3 is clamped
// to 2 and gives "gifts/challenge_chest_3".
Sprite ChestSprite(int chest) {
    return Sprite(fmt::format("gifts/challenge_chest_{}", std::clamp(chest, 0, 2) + 1));
}

// The reward preview.

void ChestChallengeInfoPopup::Awake() {
    ui::Panel(GetObject(), "Bubble", "ui/bubble", {.size = GetObject().Size()});
    elementsRoot = ui::Row(GetObject(), 8);
}

// Rebuilds the bubble from nothing at each call. The old lines must go first, or the new ones
// would be added beside them in the same row.
void ChestChallengeInfoPopup::SetRewards(GiftPack pack) {
    DestroyLines();
    const GiftItems items = Global<IGiftSystem>().GetUnpackedData(GiftArgs(pack));
    for (const auto& [name, count] : items) {
        Object& line = ui::Box(*elementsRoot, name, {.size = kLineSize});
        ui::Icon(line, GiftItemIcon(name), {.anchor = anchor::kLeft, .size = {80, 80}});
        ui::Value(line, "Count", ui::Sized(ui::kNumber, 34), {.anchor = anchor::kRight, .size = {134, 60}})
            .SetText(GiftCountText(name, count));
        infoElements.emplace_back(line);
    }
    // Each line takes 228 units, its width and the row's gap, and 40 are left for the margins: two
    // items give 496. The minimum of 260 matters only for an empty pack, since one item already
    // gives 268.
    GetObject().SetSize({std::max(260.f, static_cast<float>(items.size()) * (kLineSize.x + 8) + 40), 140});
    // The background was sized in Awake and is resized here by hand. It is found by the name given
    // there, so the two names must agree.
    GetObject().Find("Bubble")->SetSize(GetObject().Size());
}

// Hiding the preview also drops its lines, so Lines() is 0 until SetRewards is called again.
void ChestChallengeInfoPopup::OnDisable() {
    DestroyLines();
}

void ChestChallengeInfoPopup::DestroyLines() {
    for (const Ref<Object>& line : infoElements) {
        if (line) line->Destroy();
    }
    infoElements.clear();
}

// The popup.

float ChestChallengePopup::BarShare(const ChestChallengeService& service, int points) {
    // Without points the bar is empty, rather than standing at the first zone's start, 0.08.
    if (points <= 0) return 0;
    int before = 0;
    for (int chest = 0; chest < service.ChestsCount(); ++chest) {
        const int needed = service.GetRewardPointOnStep(chest);
        const ProgressBarWorkZone zone = ZoneOf(chest);
        // The first chest not yet reached sets the zone, and the points since the chest before it
        // set the place inside. If chests need 10, 30 and 60, then 20 points are half of the way
        // from 10 to 30, which gives 0.344 + 0.312 * 0.5 = 0.5. Exactly 10 points give 0.344, so
        // the bar jumps the gap between two zones when a chest is reached.
        if (points < needed) {
            // The divisor is above zero here: the loop passes a chest only when the points cover
            // it, so before <= points < needed.
            const float part = static_cast<float>(points - before) / static_cast<float>(needed - before);
            return zone.Start + (zone.End - zone.Start) * part;
        }
        before = needed;
    }
    return 1;
}

// Creates every widget that the other methods use through the stored Refs, so it has to run before
// Redraw, ShowTime or ShowInfo.
void ChestChallengePopup::Awake() {
    Object& body = MakeFrame({.title = "chestchallenge_title", .size = kPanelSize, .tint = ui::Tint::Gold});
    Object& time = ui::Row(body, 12, {.anchor = anchor::kTop, .at = {0, -14}});
    ui::Icon(time, "ui/clock", {.size = {64, 64}});
    timeText = ui::Value(time, "Time", ui::kHeading, {.size = {560, 66}});
    descriptionText = ui::Text(body, "chestchallenge_description", ui::kBody,
                               {.anchor = anchor::kTop, .at = {0, -84}, .size = {kTrackWidth + 220, 60}});
    descriptionText->GetObject().SetName("Description");

    Object& track = ui::Box(body, "Track", {.at = {0, kTrackY}, .size = {kTrackWidth, kTrackHeight}});
    progressBar = ui::ProgressBar(track, "Bar", ui::Tint::Gold,
                                  {.anchor = anchor::kBottom, .at = {0, 8}, .size = {kTrackWidth, 60}});
    ui::Icon(progressBar->GetObject(), "gifts/challenge_key",
             {.anchor = anchor::kLeft, .at = {-40, 4}, .size = {96, 96}});
    // The number of columns is fixed here. With no service there are none, and Redraw then closes
    // the dialog before it uses them.
    const int chests = Service() ? Service()->ChestsCount() : 0;
    for (int chest = 0; chest < chests; ++chest) {
        // A chest stands where its zone ends, measured from the middle of the track: chest 0 at
        // 0.291 * 1320 - 660, about -276. The last zone ends at 660, so the chest there is held
        // back by half its width, to 547, and does not stick out of the track.
        const float x = std::min(ZoneOf(chest).End * kTrackWidth - kTrackWidth / 2, kTrackWidth / 2 - kChestSize.x / 2);
        Object& column = ui::Box(track, fmt::format("Chest{}", chest + 1),
                                 {.anchor = anchor::kTop, .at = {x, 0}, .size = {kChestSize.x, kChestSize.y + 50}});
        ui::PushButton& button =
            ui::SpriteButton(column, "ChestButton", ChestSprite(chest), {.anchor = anchor::kTop, .size = kChestSize});
        // The index is captured by value, because the loop variable is gone by the time of a tap.
        button.OnTap(this, [this, chest] { ShowInfo(chest); });
        Object& need = ui::Row(column, 6, {.anchor = anchor::kBottom, .at = {0, 0}});
        ui::Icon(need, "gifts/challenge_key", {.size = {48, 48}});
        Label& text = ui::Value(need, "Points", ui::kNumber, {.size = {110, 64}});
        Object& done =
            ui::Icon(column, "ui/check_round", {.anchor = anchor::kTopRight, .at = {6, -6}, .size = {84, 84}})
                .GetObject();
        done.SetName("Opened");
        ui::PushButton& open = ui::TextButton(column, "Open", "chestchallenge_open", ui::Tint::Green,
                                              {.anchor = anchor::kTop, .at = {0, -104}, .size = {210, 80}});
        // Claim takes no chest number, since the service opens chests strictly in order. This fits
        // because Redraw shows the button only on the column whose turn it is.
        open.OnTap(this, &ChestChallengePopup::Claim);
        open.GetObject().Add<PingPongScaler>(1.08f);
        chestLevels.push_back(
            {.LevelRoot = column, .ProgressText = text, .done = done, .openButton = open.GetObject()});
    }
    infoPopup = ui::Box(body, "ChestChallengeInfoPopup", {.size = {400, 140}}).Add<ChestChallengeInfoPopup>();
    // Starts hidden; ShowInfo makes it visible on the first tap on a chest.
    infoPopup->GetObject().SetActive(false);

    ui::TextButton(body, "Play", "chestchallenge_play", ui::Tint::Green,
                   {.anchor = anchor::kBottom, .at = {0, 0}, .size = {460, 100}})
        .OnTap(this, &ChestChallengePopup::Play);
}

void ChestChallengePopup::OnEnable() {
    GetEvent<ChestChallengeChangedEvent>().Subscribe(WhileEnabled(), [this] { Redraw(); });
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowTime(); });
    // The events report only later changes, so the present state is drawn at once.
    Redraw();
}

// Brings all widgets in line with the service. It also runs when the service ends the challenge,
// whether by time or by the last chest, and must then leave before Progress(), which is valid only
// while a challenge is active.
void ChestChallengePopup::Redraw() {
    const ChestChallengeService* service = Service();
    if (!service || !service->IsActive()) {
        // The challenge has ended under the popup; what it gave is in the gifts.
        if (!IsClosing()) CloseButtonClick();
        return;
    }
    const ChallengeProgressData& progress = service->Progress();
    for (int chest = 0; chest < static_cast<int>(chestLevels.size()); ++chest) {
        const LevelProgressInfo& info = chestLevels[static_cast<std::size_t>(chest)];
        info.ProgressText->SetText(std::to_string(service->GetRewardPointOnStep(chest)));
        // With one chest opened, chest 0 shows the check mark, chest 1 shows the Open button if
        // its points are reached, and chest 2 shows neither.
        info.done->SetActive(chest < progress.ClaimedRewards);
        info.openButton->SetActive(chest == progress.ClaimedRewards && service->HasRewardToClaim());
    }
    progressBar->SetShare(BarShare(*service, progress.CurrentCollectables));
    // The count runs towards the last chest's requirement, which is the total for the whole
    // challenge and not the next chest's goal.
    ui::AddCount(*progressBar, progress.CurrentCollectables, service->GetRewardPointOnStep(service->ChestsCount() - 1));
    ShowTime();
}

void ChestChallengePopup::ShowTime() {
    const ChestChallengeService* service = Service();
    if (!service) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(service->TimeLeft()).count();
    timeText->SetKey("chestchallenge_ends_in", DealTexts::Countdown(static_cast<int>(seconds)));
}

void ChestChallengePopup::ShowInfo(int chest) {
    ChestChallengeService* service = Service();
    if (!service) return;
    // A second tap on the same chest hides the preview. HideInfo leaves lastActiveChestInfo as it
    // is, so visibility is tested too; otherwise a third tap could not show it again.
    if (infoPopup->GetObject().IsActiveSelf() && lastActiveChestInfo == chest) return HideInfo();
    lastActiveChestInfo = chest;
    infoPopup->GetObject().SetActive(true);
    // Must come before the placing below, because it sets the width from which `half` is taken.
    infoPopup->SetRewards(service->RewardOnStep(chest));
    Object& column = *chestLevels[static_cast<std::size_t>(chest)].LevelRoot;
    // In its room above the chest, between the description and the chests, kept inside the panel.
    const float half = infoPopup->GetObject().Size().x / 2;
    // The column and the preview have different parents, so the column's origin goes through world
    // space into the coordinates of the preview's parent.
    const Vec2 at = infoPopup->GetObject().Parent()->ToLocal(column.ToWorld({0, 0}));
    // Leaves a margin of 40 on each side. A preview of four items is 952 wide, which gives 820 -
    // 476 - 40 = 304, so above a chest at 547 it is drawn back to 304.
    const float limit = kPanelSize.x / 2 - half - 40;
    infoPopup->GetObject().SetPosition({std::clamp(at.x, -limit, limit), kPreviewY});
    PopIn(infoPopup->GetObject(), 0.25f);
}

void ChestChallengePopup::HideInfo() {
    infoPopup->GetObject().SetActive(false);
}

// Nothing is redrawn here, as the service's change event does that. Opening the last chest ends
// the challenge, and the same event then closes the dialog through Redraw.
void ChestChallengePopup::Claim() {
    if (IsClosing()) return;
    HideInfo();
    if (ChestChallengeService* service = Service()) service->ClaimReward();
}

void ChestChallengePopup::Play() {
    if (IsClosing()) return;
    // The tablet's jobs, as the lobby's Play button opens them, in place of this popup.
    if (const Ref<TopMenu> menu = TopMenu::instance()) {
        menu->OpenJobsMenu();
    } else {
        // Without a top menu there is nothing to open, so the dialog only closes.
        CloseButtonClick();
    }
}

// The opener.

void ChestChallengePopupOpener::Init() {
    // The request is checked against the state when it arrives: if no challenge is active by then,
    // nothing opens.
    GetEvent<ChestChallengeOpenPopupEvent>().Subscribe(this, [this] {
        const IChestChallengeService* service = FindChestChallenge();
        if (service && service->IsActive()) OpenPopup(GetPopupCreator(), PopupOpenMode::Replace);
    });
}

// A running challenge alone is not enough; a chest must have its points and still be unopened.
bool ChestChallengePopupOpener::ShouldShowPopup() {
    const IChestChallengeService* service = FindChestChallenge();
    return service && service->HasRewardToClaim();
}

std::shared_ptr<IPopupCreator> ChestChallengePopupOpener::GetPopupCreator() {
    return CreatorOf<ChestChallengePopup>(LobbyButtonsGroup::TopPanel);
}

void ChestChallengePopupOpener::QueuePopup() {
    OpenPopup(GetPopupCreator(), PopupOpenMode::AddToQueue);
}

}  // namespace vantorel
