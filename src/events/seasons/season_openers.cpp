/*
 * Connects the Christmas season to the popup system, both at lobby start and on demand. The
 * automatic openers judge the season's state in ShouldShowPopup and hand out a creator; the
 * event-driven ones subscribe in Init and open their popup when the event names the Christmas
 * season. The pass takes both ways. It also reads the start opener's queued flag, so that it gives
 * way to a start notice that is already queued.
 */
#include "events/seasons/season_openers.h"

#include "core/popups/open_popup.h"
#include "events/seasons/season_event.h"
#include "events/seasons/season_popup.h"
#include "events/seasons/season_side_popups.h"
#include "events/seasons/seasons_backend.h"

namespace vantorel {
namespace {

/// The running Christmas season, while season screens are on.
SeasonGameEventBase* Current() {
    // Null when live ops are off, when no season is active, or when the active one is of another
    // kind, so callers need a single null test.
    SeasonsBackend& seasons = Seasons();
    if (!seasons.LiveOpsActive() || !seasons.HasActiveSeason()) return nullptr;
    SeasonGameEventBase* season = seasons.CurrentActiveSeason();
    return season && season->Season() == SeasonType::Christmas ? season : nullptr;
}

template <class Popup>
std::shared_ptr<IPopupCreator> Creator() {
    return CreatorOf<Popup>(LobbyButtonsGroup::TopPanel);
}

/// Opens the popup on events of the Christmas season.
template <class Event, class Popup>
void OpenOn(PopupOpener& opener, PopupOpenMode mode) {
    // The handler outlives this call, hence mode is captured by value. The event types are not
    // tied to one season kind, so the kind is checked here.
    GetEvent<Event>().Subscribe(&opener, [mode](const SeasonEventArgs& args) {
        if (args.seasonType == SeasonType::Christmas) OpenPopup(Creator<Popup>(), mode);
    });
}

}  // namespace

void ChristmasSeasonPopupOpener::Init() {
    OpenOn<SeasonPopupOpenEvent, ChristmasSeasonPopup>(*this, PopupOpenMode::Replace);
}

bool ChristmasSeasonPopupOpener::ShouldShowPopup() {
    const SeasonGameEventBase* season = Current();
    // The start notice, queued before it, leads to the pass itself.
    return season && season->IsRunning() && season->HasAvailableRewards() &&
           !Global<ChristmasSeasonStartPopupOpener>().Queued();
}

std::shared_ptr<IPopupCreator> ChristmasSeasonPopupOpener::GetPopupCreator() {
    return Creator<ChristmasSeasonPopup>();
}

bool ChristmasSeasonStartPopupOpener::ShouldShowPopup() {
    // Cleared before the early returns. A true left from an earlier round would hold back the pass
    // although no notice was queued.
    queued = false;
    if (!Seasons().LiveOpsActive()) return false;
    // The state must be exactly Active, so an Extended season gets no start notice.
    const SeasonGameEventBase* season = Seasons().TryGetSeason(SeasonType::Christmas);
    return season && season->State() == SeasonState::Active && season->ShouldShowStartNotification();
}

std::shared_ptr<IPopupCreator> ChristmasSeasonStartPopupOpener::GetPopupCreator() {
    return Creator<ChristmasSeasonStartPopup>();
}

void ChristmasSeasonStartPopupOpener::QueuePopup() {
    queued = true;
    AutoPopupOpener::QueuePopup();
}

bool ChristmasSeasonFinishedPopupOpener::ShouldShowPopup() {
    const SeasonGameEventBase* season = Current();
    return season && season->FinishedButHaveRewards();
}

std::shared_ptr<IPopupCreator> ChristmasSeasonFinishedPopupOpener::GetPopupCreator() {
    // The same popup as the pass; its OnEnable sees the Finished state and gathers the leftovers
    // into one gift.
    return Creator<ChristmasSeasonPopup>();
}

void ChristmasSeasonInfoPopupOpener::Init() {
    OpenOn<SeasonInfoPopupOpenEvent, SeasonInfoPopup>(*this, PopupOpenMode::ChildOnTop);
}

void ChristmasSeasonPremiumPopupOpener::Init() {
    OpenOn<SeasonPremiumPopupOpenEvent, SeasonPremiumPopup>(*this, PopupOpenMode::ChildReplace);
}

void ExtendChristmasSeasonPopupOpener::Init() {
    OpenOn<SeasonExtendPopupOpenEvent, SeasonExtendPopup>(*this, PopupOpenMode::Replace);
}

void AddSeasonOpeners() {
    PopupsStorage& storage = Global<PopupsStorage>();
    storage.Add(Global<ChristmasSeasonPopupOpener>());
    storage.Add(Global<ChristmasSeasonStartPopupOpener>());
    storage.Add(Global<ChristmasSeasonFinishedPopupOpener>());
    storage.Add(Global<ChristmasSeasonInfoPopupOpener>());
    storage.Add(Global<ChristmasSeasonPremiumPopupOpener>());
    storage.Add(Global<ExtendChristmasSeasonPopupOpener>());
}

}  // namespace vantorel
