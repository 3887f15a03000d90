#pragma once

#include <memory>

#include "core/services/season_tutorial_helper.h"
#include "core/ui/dialog.h"
#include "events/seasons/season_reward_views.h"

namespace vantorel {

/// The season pass: a column per step with its free reward above and its gold one below, the progress in the current
/// step, the time left and the ticket offer. A tap claims a reward through a gift. Opened on a finished season that
/// still has rewards, it grants them all in one gift and closes.
class SeasonPopupBase : public ui::Dialog {
public:
    static constexpr std::string_view buyTicketLocKey = "season_buy_golden_ticket";
    static constexpr std::string_view completeStageLocKey = "season_complete_stage";
    static constexpr float kBubbleSeconds = 3;

    virtual std::string_view giftTitleLocalizationKey() const = 0;
    virtual std::string_view giftTextLocalizationKey() const = 0;
    virtual SeasonType seasonType() const = 0;
    virtual SubtitlePosition GiftSubtitlePosition() const { return SubtitlePosition::UnderGifts; }

private:
    struct RewardContext {
        int storedStep = 0;
        Ref<EventRewardItemView> storedView;
        bool isGoldReward = false;
        void Update(ViewRewardState state) const {
            if (storedView) storedView->UpdateState(state);
        }
        void Dispose() const {
            if (storedView) storedView->GetObject().Destroy();
        }
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> AppearAnimation() override;

    void UpdateView();
    void OnTimeUpdated();
    void OnPremiumActivated(const SeasonEventArgs& args);
    void ShowTicketOffer(bool shown);
    void ShowOnEnable();
    Routine InitializeAndScroll();
    void InitializeRewards();
    bool TryCreateReward(const GameEventReward& reward, bool claimed, bool canClaim, bool isClosed, bool isGold,
                         Object& parent, EventRewardItemView*& view);
    Routine MoveContentToFirstUnclaimed();
    void CtxOnStepClicked(int step, bool isGoldReward, const RewardContext& ctx);
    void ClaimSkinsIfAvailable();
    void ClaimAllRewards();
    void ShowGiftOf(CustomGiftPack pack, bool closeAfter);
    void OnGiftsDelivered(const std::string& sender);
    std::string Sender() const { return fmt::format("{}SeasonPopup", EnumName(seasonType())); }

    Ref<Object> hidePopupRoot;
    Ref<ui::PushButton> infoButton;
    Ref<ui::PushButton> buyTicketButton;
    Ref<Object> premiumTicketRoot;
    Ref<Label> timeText;
    Ref<Object> currentStepContainer;
    Ref<Label> currentStepText;
    Ref<Object> currentStepIcon;
    Ref<Label> currentStepProgressText;
    Ref<ui::Bar> currentStepProgressSlider;
    Ref<engine::ScrollView> scrollRect;
    Ref<Object> stepPointer;
    Ref<RewardInfoPopup> rewardInfoPopup;
    std::vector<Ref<RewardContainerView>> rewards;
    SeasonGameEventBase* seasonEvent = nullptr;
    std::vector<std::optional<RewardContext>> rewardContexts;
    int unclaimedStep = 0;
    bool firstUnclaimedStepFound = false;
    /// Gifts asked for and not yet delivered; the content hides meanwhile.
    int giftsOnScreen = 0;
    bool closeAfterGifts = false;
};

class ChristmasSeasonPopup final : public SeasonPopupBase {
public:
    std::string_view giftTitleLocalizationKey() const override { return "season_gift_title"; }
    std::string_view giftTextLocalizationKey() const override { return "season_gift_text"; }
    SeasonType seasonType() const override { return SeasonType::Christmas; }
};

}  // namespace vantorel
