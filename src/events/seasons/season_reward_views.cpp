/*
 * Makes the visible parts of the season pass and turns its rewards into gift items. A column is
 * created first, then a card is created in one of its two roots, given its state with SetData and
 * handed back to the column; later state changes go through UpdateState, and Refresh redraws the
 * card from the stored fields. The bubble is one reusable object that Show moves to a card and
 * that closes by tap, by timer or by the next Show. CollectReward stands apart from the views: it
 * adds a reward to a gift pack, opening reward packs on the way.
 */
#include "events/seasons/season_reward_views.h"

#include <fmt/format.h>

#include "core/motion/scale_effects.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

// A card is a square of the column's card height, the value the popup uses to line up the row
// names.
constexpr Vec2 kCardSize{RewardContainerView::kCardHeight, RewardContainerView::kCardHeight};
constexpr Vec2 kIconSize{112, 112};

/// Whether its amount counts minutes, as an unlimited booster or unlimited lives do.
bool CountsMinutes(GameEventRewardType type) {
    return type == GameEventRewardType::UnlimitedLives || type == GameEventRewardType::UnlimBurnProofer ||
           type == GameEventRewardType::UnlimEasyCombo;
}

}  // namespace

// An empty sprite marks a type without a picture, and Create refuses to make a card for it. The
// limited and unlimited forms of a booster share one picture.
Sprite SeasonRewardIcon(GameEventRewardType type) {
    switch (type) {
        case GameEventRewardType::Coins:
            return "ui/coin";
        case GameEventRewardType::Gems:
            return "ui/gem";
        case GameEventRewardType::Stars:
            return "ui/star";
        case GameEventRewardType::UnlimitedLives:
            return "ui/heart_infinite";
        case GameEventRewardType::UnlimBurnProofer:
        case GameEventRewardType::BurnProofer:
            return "ui/boost_BurnProofer";
        case GameEventRewardType::UnlimEasyCombo:
        case GameEventRewardType::EasyCombo:
            return "ui/boost_EasyCombo";
        case GameEventRewardType::PriceDoubler:
            return "ui/boost_PriceDoubler";
        case GameEventRewardType::InstantCook:
            return "ui/boost_InstantCook";
        case GameEventRewardType::AdditionalCustomers:
            return "ui/boost_AdditionalCustomers";
        case GameEventRewardType::AdditionalTime:
            return "ui/boost_AdditionalTime";
        case GameEventRewardType::SecondChance:
            return "ui/boost_SecondChance";
        case GameEventRewardType::SkinsPack:
            return "seasons/skin_pack";
        case GameEventRewardType::RewardPack:
            return "seasons/reward_pack";
    }
    return {};
}

// A reward's card.

EventRewardItemView* EventRewardItemView::Create(Object& parent, const GameEventReward& reward) {
    const Sprite icon = SeasonRewardIcon(reward.type);
    // Tested before anything is created, so a refused reward leaves no object behind in the
    // parent.
    if (!icon) {
        const bool pack =
            reward.type == GameEventRewardType::SkinsPack || reward.type == GameEventRewardType::RewardPack;
        LogWarning("Can`t create view element for reward type {}",
                   EnumName(pack ? GameEventRewardType::RewardPack : reward.type));
        return nullptr;
    }
    ui::PushButton& button = ui::SpriteButton(parent, EnumName(reward.type), "ui/card", {.size = kCardSize});
    Object& face = button.Face();
    EventRewardItemView& view = button.GetObject().Add<EventRewardItemView>();
    view.button = button;
    view.particles = ui::Rays(face, {.size = {250, 250}});
    view.particles->SetAsFirstSibling();
    // Kept for the bubble, which shows the same picture.
    view.picture = icon;
    Image& picture = ui::Icon(face, icon, {.at = {0, 16}, .size = kIconSize});
    // Tells the unlimited booster from the single one, as both share an icon. Unlimited lives have
    // a picture of their own.
    if (reward.type == GameEventRewardType::UnlimBurnProofer || reward.type == GameEventRewardType::UnlimEasyCombo) {
        ui::Icon(picture.GetObject(), "ui/infinity", {.anchor = anchor::kBottomRight, .size = {60, 40}});
    }
    view.text = ui::Value(face, "Amount", ui::Sized(ui::kSmallCaption, 34),
                          {.anchor = anchor::kBottom, .at = {0, 4}, .size = {164, 48}});
    view.text->GetObject().SetActive(false);
    view.minutes = CountsMinutes(reward.type);
    view.lockIcon =
        ui::Icon(face, "ui/lock", {.anchor = anchor::kTopRight, .at = {6, 6}, .size = {64, 64}}).GetObject();
    Label& claim = ui::Text(face, "season_claim", ui::Sized(ui::kSmallCaption, 28),
                            {.anchor = anchor::kTop, .at = {0, 2}, .size = {166, 42}});
    view.claimLabel = claim.GetObject();
    view.claimLabel->Add<PingPongScaler>();
    view.claimedLabel = ui::Icon(face, "ui/check_round", {.size = {110, 110}}).GetObject();
    return &view;
}

// Leaves the amount alone, so a pack's card shows none.
void EventRewardItemView::SetData(ViewRewardState state, bool isGold) {
    button->SetFrame(isGold ? Sprite("seasons/card_gold") : Sprite("seasons/card_free"));
    isGoldView = isGold;
    currentState = state;
    Refresh();
}

void EventRewardItemView::SetData(ViewRewardState state, bool isGold, int value) {
    SetData(state, isGold);
    // An amount of 30 stays a plain 30 for coins, but goes through GiftCountText for the types
    // that count minutes.
    const std::string number = minutes ? GiftCountText("UnlimitedLivesGiftItem", value) : std::to_string(value);
    // The format is known only at run time, so fmt::runtime is needed to pass it where fmt expects
    // a compile-time string.
    text->SetText(format.empty() ? number : fmt::format(fmt::runtime(format), number));
    text->GetObject().SetActive(true);
    // Refresh shows the label by hasText. On a new card the Refresh inside the first SetData call
    // ran without it and hid the label, hence the second one.
    hasText = true;
    Refresh();
}

// Empty for a card without an amount; the bubble then hides its own amount label.
std::string EventRewardItemView::AmountText() const {
    return hasText ? text->Text() : std::string();
}

void EventRewardItemView::UpdateState(ViewRewardState state) {
    currentState = state;
    Refresh();
}

void EventRewardItemView::Refresh() {
    lockIcon->SetActive(currentState == ViewRewardState::Closed);
    claimLabel->SetActive(currentState == ViewRewardState::Unclaimed);
    claimedLabel->SetActive(currentState == ViewRewardState::Claimed);
    text->GetObject().SetActive(hasText);
    // Gold cards keep their rays while locked, until the reward is claimed.
    particles->SetActive(isGoldView && currentState != ViewRewardState::Claimed);
    // What is claimed, or not yet reached, stands back.
    GetObject().SetOpacity(currentState == ViewRewardState::Claimed ? 0.6f : 1.f);
}

// A step's column.

RewardContainerView& RewardContainerView::Create(Object& parent, float width) {
    Object& column = ui::Box(parent, "Step", {.size = {width, kHeight}});
    RewardContainerView& view = column.Add<RewardContainerView>();
    view.stepMark = ui::Panel(column, "StepMark", "seasons/step_badge",
                              {.anchor = anchor::kTop, .at = {0, -kStepMarkTop}, .size = {96, 96}});
    view.stepText = ui::Value(*view.stepMark, "Number", ui::Sized(ui::kSmallCaption, 38), {.size = {84, 60}});
    view.initialStepIcon = ui::Icon(*view.stepMark, "seasons/flag", {.size = {70, 70}}).GetObject();
    view.defaultRewardRoot = ui::Box(column, "Free", {.anchor = anchor::kTop, .at = {0, -kFreeTop}, .size = kCardSize});
    view.goldRewardRoot = ui::Box(column, "Gold", {.anchor = anchor::kTop, .at = {0, -kGoldTop}, .size = kCardSize});
    return view;
}

void RewardContainerView::SetData(int step) {
    initialStepIcon->SetActive(step == 0);
    stepText->GetObject().SetActive(step != 0);
    // Steps count from 0 and are shown from 1: step 4 reads 5.
    stepText->SetText(std::to_string(step + 1));
    // The flag marks the first step; the others show their number.
    if (step == 0) stepText->SetText("");
}

void RewardContainerView::SetDefaultReward(EventRewardItemView& view) {
    Object& object = view.GetObject();
    object.SetParent(*defaultRewardRoot, false);
    object.SetPosition({0, 0});
    object.SetScale(1);
}

void RewardContainerView::SetGoldReward(EventRewardItemView& view) {
    Object& object = view.GetObject();
    object.SetParent(*goldRewardRoot, false);
    object.SetPosition({0, 0});
    object.SetScale(1);
}

// The bubble.

RewardInfoPopup& RewardInfoPopup::Create(Object& parent) {
    Object& root = ui::Box(parent, "RewardInfo", {});
    RewardInfoPopup& bubble = root.Add<RewardInfoPopup>();
    ui::PushButton& button = ui::SpriteButton(root, "Bubble", "ui/bubble", {.size = {440, 210}});
    button.silent = true;
    bubble.popupRoot = button.GetObject();
    bubble.rewardRow = ui::Row(button.Face(), 10, {.anchor = anchor::kTop, .at = {0, -14}});
    bubble.rewardRow->SetName("Reward");
    bubble.rewardPicture = ui::Icon(*bubble.rewardRow, {}, {.size = {60, 60}});
    bubble.rewardAmount = ui::Value(*bubble.rewardRow, "Amount", ui::Sized(ui::kNumber, 38), {.size = {0, 56}});
    bubble.textComponent = ui::Value(button.Face(), "Text", ui::Sized(ui::kBody, 32),
                                     {.anchor = anchor::kBottom, .at = {0, 22}, .size = {400, 110}});
    button.OnTap(&bubble, [&bubble] { bubble.Hide(); });
    bubble.popupRoot->SetActive(false);
    return bubble;
}

void RewardInfoPopup::Show(const std::string& message, const EventRewardItemView& reward, float lifeTime) {
    // Comes first, because the other overload hides the reward row and would undo the lines below.
    Show(message, reward.GetObject(), lifeTime);
    rewardRow->SetActive(true);
    rewardPicture->SetSprite(reward.Picture());
    const std::string amount = reward.AmountText();
    rewardAmount->GetObject().SetActive(!amount.empty());
    rewardAmount->SetText(amount);
    // Measured after the new text is set, since the label was created with width 0. The 6 is spare
    // room.
    rewardAmount->GetObject().SetSize({rewardAmount->PreferredSize().x + 6, 56});
}

void RewardInfoPopup::Show(const std::string& message, const Object& target, float lifeTime) {
    // Stops the timer of a bubble still on show. Shown at 0 s and again at 2 s for 3 s each, the
    // old timer would otherwise close the new bubble at 3 s instead of 5 s.
    if (isShown) Hide();
    rewardRow->SetActive(false);
    GetObject().SetAsLastSibling();
    textComponent->SetText(message);
    popupRoot->SetWorldPosition(target.WorldPosition());
    // The offset applies to the local position, so it is added after the world position has been
    // taken over.
    popupRoot->SetPosition(popupRoot->Position() + offset);
    popupRoot->SetActive(true);
    // With zero or less the bubble stays until it is tapped or hidden.
    if (lifeTime > 0) autoClose = HideAfter(lifeTime);
    isShown = true;
}

Task<> RewardInfoPopup::HideAfter(float seconds) {
    co_await Seconds(seconds);
    // Calls Clear and not Hide, which would stop the very task that is running here.
    Clear();
}

void RewardInfoPopup::Hide() {
    if (autoClose.IsRunning()) autoClose.Stop();
    Clear();
}

void RewardInfoPopup::Clear() {
    textComponent->SetText("");
    popupRoot->SetActive(false);
    isShown = false;
}

// Gathering.

namespace {

void Collect(const GameEventReward& reward, const SeasonGameEventBase& season, CustomGiftPack& rewards, bool inPack) {
    GiftItems items = rewards.Data();
    switch (reward.type) {
        case GameEventRewardType::SkinsPack: {
            const std::string name = GiftItemName(reward.key);
            // The same skin pack twice stays one entry; the gift is left as it was.
            if (std::ranges::find(items, name, &GiftItems::value_type::first) != items.end()) {
                LogWarning("Skin reward should have only one skin pack.");
                return;
            }
            items.emplace_back(name, 0);
            break;
        }
        case GameEventRewardType::RewardPack: {
            // Limits nesting to one level. Without it a pack that lists its own row would recurse
            // without end.
            if (inPack) {
                LogWarning("Rewards pack can`t contains another pack.");
                return;
            }
            // A key without a row adds nothing.
            if (const SeasonRewards* row = season.RewardRow(reward.key)) {
                for (const GameEventReward& inner : *row) Collect(inner, season, rewards, true);
            }
            // The inner calls have already updated rewards; going on to Add would hand over the
            // copy taken before them.
            return;
        }
        default: {
            const std::string name = GiftItemName(EnumName(reward.type));
            const auto found = std::ranges::find(items, name, &GiftItems::value_type::first);
            if (found != items.end()) {
                // Equal rewards merge into one entry: 50 coins from each of two steps become 100.
                found->second += reward.amount;
            } else {
                items.emplace_back(name, reward.amount);
            }
        }
    }
    rewards.Add(std::move(items));
}

}  // namespace

void CollectReward(const GameEventReward& reward, const SeasonGameEventBase& season, CustomGiftPack& rewards) {
    Collect(reward, season, rewards, false);
}

}  // namespace vantorel
