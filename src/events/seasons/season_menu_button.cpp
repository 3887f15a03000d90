/*
 * Shows a button for the season with the time left and sparkles when rewards wait. AddTo builds
 * the parts hidden; enabling the component looks up the season, and from then on the global timer
 * moves the season's state and redraws the parts from it. The same state decides which popup a tap
 * opens. The handlers share seasonEvent, which InitButtons sets, and do nothing while it is null.
 */
#include "events/seasons/season_menu_button.h"

#include "core/events/core_events.h"
#include "engine/text/localization.h"
#include "events/seasons/seasons_backend.h"

namespace vantorel {

ChristmasSeasonMenuButton& ChristmasSeasonMenuButton::AddTo(Object& panel, ui::Place place) {
    Object& root = ui::Box(panel, "SeasonButton", place);
    auto& button = root.Add<ChristmasSeasonMenuButton>();
    button.Build(root);
    return button;
}

// Null means that live events are off or the season is not there; InitButtons then hides the
// button.
SeasonGameEventBase* ChristmasSeasonMenuButton::TryGetSeasonEvent() const {
    SeasonsBackend& seasons = Seasons();
    return seasons.LiveOpsActive() ? seasons.TryGetSeason(SeasonType::Christmas) : nullptr;
}

void EventMenuUiButtonBase::Build(Object& root) {
    sparkles = ui::Rays(root, {.size = {230, 230}});
    buttonComponent = ui::SquareButton(root, "Open", "seasons/snowflake", ui::Tint::Blue, {.size = {130, 130}});
    buttonComponent->OnTap(this, &EventMenuUiButtonBase::OnClick);
    Object& pill =
        ui::Panel(root, "TimePill", "ui/pill_dark", {.anchor = anchor::kBottom, .at = {0, -44}, .size = {190, 52}});
    timeText = ui::Value(pill, "Time", ui::Sized(ui::kSmallCaption, 30), {.size = {176, 46}});
    Show(false);
}

// Switches the parts and not the root that carries this component, so the subscriptions tied to
// its being enabled can show the button again. Sparkles are only hidden here, as showing them
// depends on the rewards.
void EventMenuUiButtonBase::Show(bool shown) {
    for (Object* part : {&buttonComponent->GetObject(), timeText->GetObject().Parent()}) part->SetActive(shown);
    if (!shown) sparkles->SetActive(false);
}

void EventMenuUiButtonBase::OnEnable() {
    if (Global<ISeasonsService>().LiveOpsActive()) {
        InitButtons();
    } else {
        Show(false);
    }
    // A season may be switched on while the lobby stands.
    GetEvent<LiveOpsActivatedEvent>().Subscribe(WhileEnabled(), [this] { InitButtons(); });
}

void EventMenuUiButtonBase::InitButtons() {
    seasonEvent = TryGetSeasonEvent();
    if (!seasonEvent) return Show(false);
    Show(true);
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { OnTimeUpdated(); });
    GetEvent<SeasonUpdatedEvent>().Subscribe(WhileEnabled(),
                                             [this](const SeasonUpdateEventArgs& args) { OnSeasonUpdated(args); });
    sparkles->SetActive(seasonEvent->HasAvailableRewards());
    // Fills in the time at once instead of leaving it blank until the next timer event.
    OnTimeUpdated();
}

void EventMenuUiButtonBase::OnSeasonUpdated(const SeasonUpdateEventArgs& args) {
    if (args.seasonType != seasonType() || !seasonEvent) return;
    sparkles->SetActive(seasonEvent->HasAvailableRewards());
    OnTimeUpdated();
}

void EventMenuUiButtonBase::OnTimeUpdated() {
    if (!seasonEvent) return;
    // Must come before the switch and GetTimeLeft, which read the stored state; without it, a
    // season past its end would stand at zero.
    seasonEvent->UpdateState();
    switch (seasonEvent->State()) {
        case SeasonState::Active:
        case SeasonState::Extended:
            Show(true);
            sparkles->SetActive(seasonEvent->HasAvailableRewards());
            timeText->SetText(SeasonTimeText(seasonEvent->GetTimeLeft()));
            return;
        case SeasonState::FinishedNotExtended:
            Show(true);
            sparkles->SetActive(false);
            // No countdown here: the pill names the days that can be added, "+3" followed by the
            // translated word.
            timeText->SetText(fmt::format("+{} {}", SeasonGameEventBase::ExtendDays, Translate("days")));
            return;
        case SeasonState::NotStarted:
        case SeasonState::Finished:
            Show(false);
            return;
    }
}

// Uses the state of the last update. Once the season is over but can still be extended, a tap
// opens the extension popup; in the states where the button is hidden it opens nothing.
void EventMenuUiButtonBase::OnClick() {
    if (!seasonEvent) return;
    switch (seasonEvent->State()) {
        case SeasonState::Active:
        case SeasonState::Extended:
            GetEvent<SeasonPopupOpenEvent>().InvokeForGlobal({seasonType()});
            return;
        case SeasonState::FinishedNotExtended:
            GetEvent<SeasonExtendPopupOpenEvent>().InvokeForGlobal({seasonType()});
            return;
        default:
            return;
    }
}

}  // namespace vantorel
