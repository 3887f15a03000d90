#pragma once

#include "core/ui/kit.h"
#include "events/seasons/season_event.h"

namespace vantorel {

/// The lobby's button of a season: the time left, sparkles while rewards wait; a tap opens the pass, or after the end
/// the offer of more days. Hidden while no season of its kind runs.
class EventMenuUiButtonBase : public Component {
public:
    virtual SeasonType seasonType() const = 0;
    virtual SeasonGameEventBase* TryGetSeasonEvent() const = 0;

protected:
    /// Builds the button's face on its object.
    void Build(Object& root);

private:
    void OnEnable() override;
    void OnDisable() override { seasonEvent = nullptr; }
    void InitButtons();
    void OnSeasonUpdated(const SeasonUpdateEventArgs& args);
    void OnTimeUpdated();
    void OnClick();
    void Show(bool shown);

    Ref<Label> timeText;
    Ref<ui::PushButton> buttonComponent;
    Ref<Object> sparkles;
    SeasonGameEventBase* seasonEvent = nullptr;
};

class ChristmasSeasonMenuButton final : public EventMenuUiButtonBase {
public:
    /// Adds the button to the lobby's top panel.
    static ChristmasSeasonMenuButton& AddTo(Object& panel, ui::Place place);
    SeasonType seasonType() const override { return SeasonType::Christmas; }
    SeasonGameEventBase* TryGetSeasonEvent() const override;
};

}  // namespace vantorel
