/*
 * Builds the lives counter and keeps it current. A component on the counter's root redraws the
 * heart, the number and the timer text from Lives, once when it is enabled and then on either of
 * two events. The plus button and the counter as a whole open the same popup.
 */
#include "lobby/top_menu/lives_indicator.h"

#include "core/events/core_events.h"
#include "core/tuning.h"
#include "core/ui/countdown.h"
#include "core/ui/kit.h"
#include "core/wallet/lives.h"
#include "monetization/lives/buy_hearts_popup_opener.h"

namespace vantorel {
namespace {

constexpr float kWidth = 360;

void OpenHeartsPanel() {
    BuyHeartsPopupOpener::OpenPopup(PopupOpenMode::Replace);
}

class LivesIndicator : public Component {
public:
    LivesIndicator(Image& heart, Label& count, Label& timer) : heart(heart), count(count), timer(timer) {}

private:
    void OnEnable() override {
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { UpdateHeart(); });
        GetEvent<HeartsUpdatedEvent>().Subscribe(WhileEnabled(), [this] { UpdateHeart(); });
        // The events tell only of later changes, so whatever changed while it was disabled is
        // picked up here.
        UpdateHeart();
    }

    void UpdateHeart() {
        const Lives& lives = Global<Lives>();
        const TimeSpan unlimited = lives.UnlimitedLivesLeft();
        const bool isUnlimited = unlimited > TimeSpan::zero();
        heart->SetSprite(isUnlimited ? "ui/heart_infinite" : "ui/heart");
        count->SetText(isUnlimited ? "" : std::to_string(lives.Count()));
        // Unlimited lives take precedence: while they last the number is blank and the timer shows
        // their remaining time, even if the hearts are full as well.
        if (isUnlimited) {
            timer->SetText(ClockText(unlimited));
        } else if (lives.Count() >= Tuning::MaxHearts) {
            timer->SetKey("Full");
        } else {
            timer->SetText(lives.HeartTimerText());
        }
    }

    Ref<Image> heart;
    Ref<Label> count;
    Ref<Label> timer;
};

}  // namespace

Object& AddLivesIndicator(Object& parent, ui::Place place) {
    // Only a width of exactly 0 is replaced, by 360; a place with a width of its own keeps it.
    if (place.size.x == 0) place.size.x = kWidth;
    const ui::CounterParts counter = ui::Counter(parent, "Lives", "ui/heart", place);
    ui::AddPlus(counter).OnTap(&counter.root, OpenHeartsPanel);
    Label& count = ui::Value(counter.icon.GetObject(), "Count", ui::kCaption, {.at = {0, 4}, .size = {70, 70}});
    counter.root.Add<LivesIndicator>(counter.icon, count, counter.value);

    Button& whole = counter.root.Add<Button>();
    ui::AddPressFeel(whole, counter.icon.GetObject());
    whole.clicked.Subscribe(&whole, ui::PlayClick);
    whole.clicked.Subscribe(&whole, OpenHeartsPanel);
    return counter.root;
}

}  // namespace vantorel
