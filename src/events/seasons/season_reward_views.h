#pragma once

// The pieces of the season pass: a reward's card, a step's column, the bubble that explains a refused tap, and the
// gathering of rewards into a gift.

#include <functional>

#include "core/services/gifts.h"
#include "core/ui/kit.h"
#include "engine/tasks/task.h"
#include "events/seasons/season_event.h"

namespace vantorel {

NAMED_ENUM(ViewRewardState, None, Closed, Claimed, Unclaimed);

/// One reward's card: its picture and amount, a lock while it is closed, "Claim!" while it can be claimed, a tick
/// once claimed. A gold card shines while it is not yet claimed. The amount shows in every state, so that a step
/// not yet reached tells what it gives.
class EventRewardItemView : public Component {
public:
    /// Null, with the warning logged, for a reward that has no picture.
    static EventRewardItemView* Create(Object& parent, const GameEventReward& reward);

    void SetData(ViewRewardState state, bool isGold);
    void SetData(ViewRewardState state, bool isGold, int value);
    void UpdateState(ViewRewardState state);
    ViewRewardState CurrentState() const { return currentState; }
    ui::PushButton& ButtonComponent() const { return *button; }
    Sprite Picture() const { return picture; }
    /// As the card writes it, or empty for a reward without an amount.
    std::string AmountText() const;

private:
    void Refresh();

    std::string format = "{0}";
    Sprite picture;
    Ref<Label> text;
    Ref<ui::PushButton> button;
    Ref<Object> claimLabel;
    Ref<Object> claimedLabel;
    Ref<Object> lockIcon;
    Ref<Object> particles;
    ViewRewardState currentState = ViewRewardState::None;
    bool isGoldView = false;
    bool hasText = false;
    bool minutes = false;
};

/// A step's column: its number (a flag for the first), its free reward above and its gold reward below.
class RewardContainerView : public Component {
public:
    /// Where its pieces stand, in design pixels from its top, so that what stands beside the track lines up with them.
    static constexpr float kStepMarkTop = 48;
    static constexpr float kFreeTop = 152;
    static constexpr float kGoldTop = 340;
    static constexpr float kCardHeight = 176;
    static constexpr float kHeight = kGoldTop + kCardHeight + 8;

    static RewardContainerView& Create(Object& parent, float width);
    void SetData(int step);
    void SetDefaultReward(EventRewardItemView& view);
    void SetGoldReward(EventRewardItemView& view);
    Object& DefaultRewardRoot() const { return *defaultRewardRoot; }
    Object& GoldRewardRoot() const { return *goldRewardRoot; }
    Object& StepMark() const { return *stepMark; }

private:
    Ref<Object> defaultRewardRoot;
    Ref<Object> goldRewardRoot;
    Ref<Object> initialStepIcon;
    Ref<Label> stepText;
    Ref<Object> stepMark;
};

/// The bubble over a reward that says what it gives and why it cannot be claimed yet. A tap on it hides it.
class RewardInfoPopup : public Component {
public:
    static RewardInfoPopup& Create(Object& parent);
    void Show(const std::string& message, const Object& target, float lifeTime);
    /// Also shows the reward's picture and, when it has one, its amount.
    void Show(const std::string& message, const EventRewardItemView& reward, float lifeTime);
    void Hide();
    bool IsShown() const { return isShown; }

private:
    Task<> HideAfter(float seconds);
    void Clear();

    Ref<Label> textComponent;
    Ref<Object> popupRoot;
    Ref<Object> rewardRow;
    Ref<Image> rewardPicture;
    Ref<Label> rewardAmount;
    Vec2 offset{0, 150};
    Task<> autoClose;
    bool isShown = false;
};

/// Adds a reward to the items of a gift: amounts by their gift item, a skin pack once with count 0, and the rows of a
/// reward pack (without packs inside it).
void CollectReward(const GameEventReward& reward, const SeasonGameEventBase& season, CustomGiftPack& rewards);

/// Its picture, or empty for none.
Sprite SeasonRewardIcon(GameEventRewardType type);

}  // namespace vantorel
