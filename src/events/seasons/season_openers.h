#pragma once

// The openers of the season screens. The three automatic ones are asked at lobby start; the others answer the season
// events, each for its own kind of season.

#include "core/popups/popup_opener.h"
#include "core/services/season_events.h"

namespace vantorel {

/// The pass, at lobby start while a reward waits, and on SeasonPopupOpenEvent.
class ChristmasSeasonPopupOpener final : public AutoPopupOpener {
public:
    void Init() override;
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
};

/// The start notice, once per season. It leads to the pass, which is then not queued as well.
class ChristmasSeasonStartPopupOpener final : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;
    /// Queued in this round of the lobby's queue.
    bool Queued() const { return queued; }

private:
    bool queued = false;
};

/// The pass of a finished season whose rewards were left, which grants them.
class ChristmasSeasonFinishedPopupOpener final : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
};

class ChristmasSeasonInfoPopupOpener final : public PopupOpener {
public:
    void Init() override;
};

class ChristmasSeasonPremiumPopupOpener final : public PopupOpener {
public:
    void Init() override;
};

class ExtendChristmasSeasonPopupOpener final : public PopupOpener {
public:
    void Init() override;
};

/// Puts every season opener in the popup storage.
void AddSeasonOpeners();

}  // namespace vantorel
