#pragma once

// The smaller season screens around the pass: the start notice, the ticket and extension offers, the rules.

#include <functional>
#include <string_view>

#include "core/ui/dialog.h"
#include "events/seasons/season_event.h"

namespace vantorel {

/// Announces a running season once: its time left, the rules, and on to the pass.
class SeasonStartPopupBase : public ui::Dialog {
public:
    static constexpr std::string_view timeLocKey = "days";

protected:
    virtual SeasonGameEventBase* TryGetService() const = 0;
    virtual void OnInfoClick() = 0;
    virtual void OnContinueClick() = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { eventService = nullptr; }
    void ShowTime();

    Ref<Label> timeText;
    SeasonGameEventBase* eventService = nullptr;
};

class ChristmasSeasonStartPopup final : public SeasonStartPopupBase {
    SeasonGameEventBase* TryGetService() const override;
    void OnInfoClick() override;
    void OnContinueClick() override;
};

/// A product offered for the running season: it closes at once without one, and grants to the season it was opened
/// for even if the purchase ends after another has begun.
class SeasonOfferPopup : public ui::Dialog {
protected:
    /// Writes the price; a season is running.
    virtual void ShowPrice() = 0;
    void Buy(std::string_view productKey, std::function<void(SeasonGameEventBase&)> grant, Ref<Object> screen);

    Ref<Label> priceText;

private:
    void OnEnable() final;
    void OnDisable() final { seasonEvent = nullptr; }

    SeasonGameEventBase* seasonEvent = nullptr;
};

/// Offers the premium ticket, which opens the gold rewards and more collectables per level.
class SeasonPremiumPopup final : public SeasonOfferPopup {
public:
    static constexpr std::string_view premiumProductKey = "golden_ticket";

private:
    void Awake() override;
    void ShowPrice() override;
};

/// Offers three more days once the season has ended.
class SeasonExtendPopup final : public SeasonOfferPopup {
public:
    static constexpr std::string_view priceLocKey = "season_extend";
    static constexpr std::string_view extendSeasonProductKey = "extend_season";

private:
    void Awake() override;
    void ShowPrice() override;
};

/// How a season works.
class SeasonInfoPopup final : public ui::Dialog {
    void Awake() override;
    void OnEnable() override;
};

}  // namespace vantorel
