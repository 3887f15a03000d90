/*
 * Builds the pass once in Awake, fills it on each enabling and hands claimed rewards over as
 * gifts. OnEnable fetches the season, then grants either what is left of a finished season or the
 * gold skins already earned, and builds the cards after that, so they show the updated claim
 * flags. OnDisable destroys the cards and drops the season pointer, while the columns stay for
 * reuse. rewardContexts ties a card to its step and side for taps. Gifts are counted in
 * giftsOnScreen; the panel stays hidden until the count is back at zero.
 */
#include "events/seasons/season_popup.h"

#include "core/events/core_events.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "events/seasons/seasons_backend.h"

namespace vantorel {
namespace {

/// Low enough, with the ticket offer, for the ribbon to leave the lobby's counters in sight on a wide screen.
constexpr Vec2 kPanelSize{1800, 880};
/// The band of the ticket offer, below the track; without it the panel ends just below the track.
constexpr float kTicketOfferHeight = 90;
constexpr float kHeaderHeight = 100;
/// From the top of the body.
constexpr float kTrackTop = 110;
// The track is 1530 wide: seven columns with six gaps take 7 * 196 + 6 * 14 = 1456, and an eighth
// is cut off at the edge.
constexpr float kColumnWidth = 196;
using Column = RewardContainerView;
constexpr float kColumnGap = 14;
// Share of the scroll range covered per frame, so half the range takes 34 frames.
constexpr float kScrollStep = 0.015f;

// False for null too. InitializeRewards tells the two cases apart: a null list passes quietly, a
// list of another size is logged.
bool HasOne(const SeasonRewards* rewards) {
    return rewards && rewards->size() == 1;
}

}  // namespace

void SeasonPopupBase::Awake() {
    Object& body = MakeFrame({.title = "season_title", .size = kPanelSize, .tint = ui::Tint::Blue});
    hidePopupRoot = Frame().panel;
    SeasonPopupTutorialHelper& helper = GetObject().Add<SeasonPopupTutorialHelper>();

    // The collectables: the current step, and how far into it the player is.
    Object& coins =
        ui::Box(body, "Collectables", {.anchor = anchor::kTopLeft, .at = {24, -4}, .size = {700, kHeaderHeight}});
    helper.tutorialSeasonCoinsPosition = coins;
    ui::Icon(coins, "seasons/snowflake", {.anchor = anchor::kLeft, .size = {96, 96}});
    currentStepContainer = ui::Panel(coins, "CurrentStep", "seasons/step_badge",
                                     {.anchor = anchor::kLeft, .at = {116, 0}, .size = {96, 96}});
    currentStepText = ui::Value(*currentStepContainer, "Number", ui::Sized(ui::kSmallCaption, 40), {.size = {88, 64}});
    currentStepIcon = ui::Icon(*currentStepContainer, "seasons/flag", {.size = {72, 72}}).GetObject();
    currentStepProgressSlider = ui::ProgressBar(coins, "Progress", ui::Tint::Blue,
                                                {.anchor = anchor::kLeft, .at = {232, 0}, .size = {448, 60}});
    currentStepProgressText = ui::Value(currentStepProgressSlider->GetObject(), "Count",
                                        ui::Sized(ui::kSmallCaption, 34), {.size = {400, 52}});

    Object& time = ui::Row(body, 10, {.anchor = anchor::kTop, .at = {140, -18}});
    ui::Icon(time, "ui/clock", {.size = {72, 72}});
    timeText = ui::Value(time, "Time", ui::Sized(ui::kHeading, 46), {.size = {300, 72}});

    infoButton = ui::RoundButton(body, "Info", "ui/info", ui::Tint::Blue,
                                 {.anchor = anchor::kTopRight, .at = {-24, -4}, .size = {96, 96}});
    // The popup opens no screen itself; the opener subscribed to this event does, after matching
    // the season kind.
    infoButton->OnTap(this, [this] { GetEvent<SeasonInfoPopupOpenEvent>().InvokeForGlobal({seasonType()}); });

    // The two rows' names, beside the track, each level with its row.
    Object& names =
        ui::Box(body, "RowNames", {.anchor = anchor::kTopLeft, .at = {16, -kTrackTop}, .size = {170, Column::kHeight}});
    // Distance from the column's top to the middle of a card. The offsets below add half the
    // label's height, 40 of 80 and 85 of 170, to bring each label's middle level with its cards.
    const float freeMiddle = Column::kFreeTop + Column::kCardHeight / 2;
    const float goldMiddle = Column::kGoldTop + Column::kCardHeight / 2;
    ui::Text(names, "season_free", ui::Sized(ui::kBody, 36),
             {.anchor = anchor::kTop, .at = {0, 40 - freeMiddle}, .size = {170, 80}});
    Object& goldName =
        ui::Box(names, "GoldName", {.anchor = anchor::kTop, .at = {0, 85 - goldMiddle}, .size = {170, 170}});
    ui::Icon(goldName, "seasons/golden_ticket", {.anchor = anchor::kTop, .size = {130, 82}});
    ui::Text(goldName, "season_gold", ui::Sized(ui::kBody, 36), {.anchor = anchor::kBottom, .size = {170, 70}});

    scrollRect =
        ui::Scroll(body, Axis::Horizontal,
                   {.anchor = anchor::kTopLeft, .at = {196, -kTrackTop}, .size = {1530, Column::kHeight}}, kColumnGap);
    // Spans the first three gold cards, 3 * 196 + 2 * 14 = 616 wide. It belongs to the body and
    // not to the scrolled content, so it keeps its place when the track moves.
    helper.tutorialGoldRewardsPosition = ui::Box(body, "GoldRewardsMarker",
                                                 {.anchor = anchor::kTopLeft,
                                                  .at = {196, -kTrackTop - Column::kGoldTop},
                                                  .size = {3 * kColumnWidth + 2 * kColumnGap, Column::kCardHeight}});
    stepPointer = ui::Icon(body, "ui/arrow", {.size = {70, 70}}).GetObject();
    stepPointer->SetName("StepPointer");
    stepPointer->SetRotation(-90);
    stepPointer->SetActive(false);

    // The ticket offer, in a band that reaches a little into the frame's margin below the body.
    premiumTicketRoot = ui::Row(body, 24, {.anchor = anchor::kBottom, .at = {0, -4}});
    premiumTicketRoot->SetName("TicketOffer");
    ui::Icon(*premiumTicketRoot, "seasons/golden_ticket", {.size = {138, 86}});
    ui::Text(*premiumTicketRoot, "season_ticket_offer", ui::Sized(ui::kBody, 34), {.size = {720, kTicketOfferHeight}});
    buyTicketButton = ui::TextButton(*premiumTicketRoot, "BuyTicket", "season_get_ticket", ui::Tint::Gold,
                                     {.size = {420, kTicketOfferHeight}});
    buyTicketButton->OnTap(this, [this] { GetEvent<SeasonPremiumPopupOpenEvent>().InvokeForGlobal({seasonType()}); });
    helper.tutorialGoldTicketPosition = buyTicketButton->GetObject();
    rewardInfoPopup = RewardInfoPopup::Create(GetObject());
    // Heard also while a gift stands in for the popup.
    GetEvent<AllGiftsDeliveredEvent>().Subscribe(this, &SeasonPopupBase::OnGiftsDelivered);
}

void SeasonPopupBase::OnEnable() {
    seasonEvent = Seasons().TryGetSeason(seasonType());
    if (!seasonEvent) {
        LogError("Can`t get season service for season {}", EnumName(seasonType()));
        CloseButtonClick();
        return;
    }
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { OnTimeUpdated(); });
    GetEvent<SeasonPremiumActivatedEvent>().Subscribe(
        WhileEnabled(), [this](const SeasonEventArgs& args) { OnPremiumActivated(args); });
    if (!seasonEvent->IsActive()) {
        CloseButtonClick();
        return;
    }
    UpdateView();
    OnTimeUpdated();
    ShowTicketOffer(!seasonEvent->HasPremiumTicket());
    // The popup can be enabled while a gift is still open; the panel then stays hidden until
    // OnGiftsDelivered shows it.
    hidePopupRoot->SetActive(giftsOnScreen == 0);
    // Both claims come before ShowOnEnable, which reads the claim flags to build the cards. The
    // full claim asks to close the popup after its gift, the skins claim leaves it open.
    if (seasonEvent->State() == SeasonState::Finished && seasonEvent->HasAvailableRewards()) {
        ClaimAllRewards();
    } else {
        ClaimSkinsIfAvailable();
    }
    ShowOnEnable();
}

// The height is 880 with the offer and 880 - 90 = 790 without it.
void SeasonPopupBase::ShowTicketOffer(bool shown) {
    premiumTicketRoot->SetActive(shown);
    // Without the offer the panel ends just below the track.
    Frame().panel->SetSize({kPanelSize.x, shown ? kPanelSize.y : kPanelSize.y - kTicketOfferHeight});
}

void SeasonPopupBase::OnDisable() {
    rewardInfoPopup->Hide();
    seasonEvent = nullptr;
    // The cards go but the columns in rewards stay. InitializeRewards makes new cards in them next
    // time, and a card left here would share the place with its successor.
    for (const std::optional<RewardContext>& context : rewardContexts) {
        if (context) context->Dispose();
    }
    rewardContexts.clear();
}

Task<> SeasonPopupBase::AppearAnimation() {
    co_await Frame().Appear();
    GetEvent<SeasonPopupOpened>().InvokeForGlobal();
}

void SeasonPopupBase::OnPremiumActivated(const SeasonEventArgs& args) {
    if (args.seasonType != seasonType() || !seasonEvent) return;
    ShowTicketOffer(!seasonEvent->HasPremiumTicket());
    // The gold rewards open.
    for (const std::optional<RewardContext>& context : rewardContexts) {
        if (context) context->Dispose();
    }
    rewardContexts.clear();
    // Cards get their state when they are made, so the Closed gold ones are replaced by new cards
    // instead of being changed in place.
    InitializeRewards();
}

void SeasonPopupBase::UpdateView() {
    const auto [step, collected, required] = seasonEvent->GetStatusForCurrentStep();
    const int steps = seasonEvent->StepsCount();
    currentStepContainer->SetActive(true);
    // The flag stands for the first step. With 30 steps, step 4 shows the number 5, and at step 30
    // the badge disappears.
    if (step <= 0) {
        currentStepIcon->SetActive(true);
        currentStepText->GetObject().SetActive(false);
    } else if (seasonEvent->IsActive() && step < steps) {
        currentStepIcon->SetActive(false);
        currentStepText->GetObject().SetActive(true);
        currentStepText->SetText(std::to_string(step + 1));
    } else {
        currentStepContainer->SetActive(false);
    }
    // Past the last step, the track reads as full.
    const int shownRequired = step >= steps && steps > 0 ? 1 : required;
    const int shownCollected = step >= steps && steps > 0 ? 1 : collected;
    currentStepProgressText->SetText(step >= steps ? Translate("season_track_done")
                                                   : fmt::format("{}/{}", shownCollected, shownRequired));
    // A requirement of zero gives an empty bar instead of a division by zero.
    currentStepProgressSlider->SetShare(shownRequired > 0 ? static_cast<float>(shownCollected) / shownRequired : 0.f);
    // With 30 steps, steps 0 to 28 are pointed at, step 29 until its rewards can be claimed, and
    // step 30 not at all.
    const bool pointed = step < steps - 1 || (step == steps - 1 && !seasonEvent->CanBeClaimedRewards(step));
    // In the first call from OnEnable after Awake, rewards is still empty, and indexing it would
    // run past the end.
    stepPointer->SetActive(pointed && step < static_cast<int>(rewards.size()));
    if (stepPointer->IsActiveSelf()) {
        Object& column = rewards[static_cast<std::size_t>(step)]->GetObject();
        stepPointer->SetParent(column, false);
        stepPointer->SetPosition({0, Column::kHeight / 2 - 22});
    }
}

void SeasonPopupBase::OnTimeUpdated() {
    if (!seasonEvent || !seasonEvent->IsActive()) return;
    timeText->SetText(SeasonTimeText(seasonEvent->GetTimeLeft()));
}

void SeasonPopupBase::ShowOnEnable() {
    UpdateView();
    OnTimeUpdated();
    InitializeAndScroll();
}

Routine SeasonPopupBase::InitializeAndScroll() {
    InitializeRewards();
    UpdateView();
    // The scroll uses MaxOffset, which depends on the content, so it waits a frame after new
    // columns and cards were added.
    co_await NextFrame();
    MoveContentToFirstUnclaimed();
}

void SeasonPopupBase::InitializeRewards() {
    if (!seasonEvent) return;
    const int steps = seasonEvent->StepsCount();
    // Free rewards take the first half and gold ones the second: with 30 steps, step 4 is at 4 and
    // 34. An entry stays empty where a step has no reward or no card could be made.
    rewardContexts.assign(static_cast<std::size_t>(2 * steps), std::nullopt);
    const bool has = seasonEvent->HasPremiumTicket();
    firstUnclaimedStepFound = false;
    unclaimedStep = 0;
    Object& content = scrollRect->Content();
    // Steps are visited in rising order, so the first hit is the lowest unclaimed step, whichever
    // side it is on. With none, unclaimedStep stays 0 and the track is not scrolled.
    const auto firstUnclaimed = [this](int step, const EventRewardItemView& view) {
        if (firstUnclaimedStepFound || view.CurrentState() != ViewRewardState::Unclaimed) return;
        unclaimedStep = step;
        firstUnclaimedStepFound = true;
    };
    for (int i = 0; i < steps; ++i) {
        if (static_cast<int>(rewards.size()) <= i)
            rewards.emplace_back(RewardContainerView::Create(content, kColumnWidth));
        RewardContainerView& column = *rewards[static_cast<std::size_t>(i)];
        column.GetObject().SetName(fmt::format("Step{}", i + 1));
        column.SetData(i);
        const auto [free, gold] = seasonEvent->GetRewardsForStep(i);
        const auto [freeClaimed, goldClaimed] = seasonEvent->GetRewardsStatusForStep(i);
        EventRewardItemView* view = nullptr;
        if (HasOne(free)) {
            if (TryCreateReward(free->front(), freeClaimed, !freeClaimed && seasonEvent->CanBeClaimedRewards(i), false,
                                false, column.DefaultRewardRoot(), view)) {
                column.SetDefaultReward(*view);
                rewardContexts[static_cast<std::size_t>(i)] = RewardContext{i, *view, false};
                firstUnclaimed(i, *view);
            }
        } else if (free) {
            LogWarning("Rewards count must be 1 in step {}", i);
        }
        if (!HasOne(gold)) {
            if (gold) LogWarning("Gold rewards count must be 1 in step {}", i);
            continue;
        }
        // Without a ticket the card is Closed, and both other flags are held false.
        if (TryCreateReward(gold->front(), goldClaimed && has,
                            has && seasonEvent->CanBeClaimedRewards(i) && !goldClaimed, !has, true,
                            column.GoldRewardRoot(), view)) {
            column.SetGoldReward(*view);
            rewardContexts[static_cast<std::size_t>(steps + i)] = RewardContext{i, *view, true};
            firstUnclaimed(i, *view);
        }
    }
    for (std::size_t index = 0; index < rewardContexts.size(); ++index) {
        const std::optional<RewardContext>& context = rewardContexts[index];
        if (!context) continue;
        // Holds an index instead of a reference, because rewardContexts is cleared on disable and
        // on premium activation.
        context->storedView->ButtonComponent().OnTap(&*context->storedView, [this, index] {
            if (index < rewardContexts.size() && rewardContexts[index]) {
                // A copy, so ctx stays valid should the claim cause the list to be cleared.
                const RewardContext ctx = *rewardContexts[index];
                CtxOnStepClicked(ctx.storedStep, ctx.isGoldReward, ctx);
            }
        });
    }
}

bool SeasonPopupBase::TryCreateReward(const GameEventReward& reward, bool claimed, bool canClaim, bool isClosed,
                                      bool isGold, Object& parent, EventRewardItemView*& view) {
    // The order is the priority: Closed wins over Claimed, and Claimed over Unclaimed. None is
    // left when no flag applies.
    const ViewRewardState state = isClosed   ? ViewRewardState::Closed
                                  : claimed  ? ViewRewardState::Claimed
                                  : canClaim ? ViewRewardState::Unclaimed
                                             : ViewRewardState::None;
    view = EventRewardItemView::Create(parent, reward);
    if (!view) return false;
    if (reward.type == GameEventRewardType::SkinsPack || reward.type == GameEventRewardType::RewardPack) {
        view->SetData(state, isGold);
    } else {
        view->SetData(state, isGold, reward.amount);
    }
    return true;
}

Routine SeasonPopupBase::MoveContentToFirstUnclaimed() {
    // The step count is read once, so the later frames do not need seasonEvent, which OnDisable
    // may clear meanwhile.
    const int steps = seasonEvent ? seasonEvent->StepsCount() : 0;
    if (steps == 0) co_return;
    // For step 15 of 30 the target is 0.5, and the last offset set is 0.495 of the range.
    const float target = static_cast<float>(unclaimedStep) / static_cast<float>(steps);
    for (float value = 0; value < target; value += kScrollStep) {
        scrollRect->SetOffset(value * scrollRect->MaxOffset());
        co_await NextFrame();
    }
}

void SeasonPopupBase::CtxOnStepClicked(int step, bool isGoldReward, const RewardContext& ctx) {
    if (!seasonEvent || IsClosing()) return;
    const auto [free, gold] = seasonEvent->GetRewardsForStep(step);
    const SeasonRewards* side = isGoldReward ? gold : free;
    if (!HasOne(side)) {
        LogWarning("Rewards count for step should be equal 1.");
        return;
    }
    const auto [freeClaimed, goldClaimed] = seasonEvent->GetRewardsStatusForStep(step);
    // Checked first, so a tap on a claimed card does nothing instead of showing the bubble.
    if (isGoldReward ? goldClaimed : freeClaimed) return;
    // Tests and marks in one call. On refusal the bubble names the obstacle: the missing ticket
    // for a gold reward, an unfinished step otherwise.
    if (!seasonEvent->TrySetRewardClaimed(step, isGoldReward)) {
        const bool needsTicket = isGoldReward && !seasonEvent->HasPremiumTicket();
        rewardInfoPopup->Show(Translate(needsTicket ? buyTicketLocKey : completeStageLocKey), *ctx.storedView,
                              kBubbleSeconds);
        return;
    }
    CustomGiftPack pack;
    CollectReward(side->front(), *seasonEvent, pack);
    ctx.Update(ViewRewardState::Claimed);
    ShowGiftOf(std::move(pack), false);
}

void SeasonPopupBase::ClaimSkinsIfAvailable() {
    if (!seasonEvent->HasPremiumTicket()) return;
    CustomGiftPack pack;
    // Gold skin packs of finished steps are handed over without a tap; other gold rewards wait for
    // one.
    for (int step = 0; step < seasonEvent->CurrentStep(); ++step) {
        const auto [free, gold] = seasonEvent->GetRewardsForStep(step);
        if (!gold || gold->empty() || gold->front().type != GameEventRewardType::SkinsPack) continue;
        if (seasonEvent->GetRewardsStatusForStep(step).second) continue;
        CollectReward(gold->front(), *seasonEvent, pack);
        seasonEvent->MarkRewardClaimed(step, true, false);
    }
    if (!pack.Data().empty()) ShowGiftOf(std::move(pack), false);
}

void SeasonPopupBase::ClaimAllRewards() {
    if (!seasonEvent->HasAvailableRewards()) return;
    CustomGiftPack pack;
    const bool premium = seasonEvent->HasPremiumTicket();
    // Every finished step, the last one too once its count is full.
    const int finished = static_cast<int>(seasonEvent->Progress().ClaimedRewardSteps.size());
    for (int step = 0; step < finished; ++step) {
        const auto [free, gold] = seasonEvent->GetRewardsForStep(step);
        const auto [freeClaimed, goldClaimed] = seasonEvent->GetRewardsStatusForStep(step);
        if (!freeClaimed && free && !free->empty()) CollectReward(free->front(), *seasonEvent, pack);
        if (!goldClaimed && premium && gold && !gold->empty()) CollectReward(gold->front(), *seasonEvent, pack);
    }
    // Comes after the loop, which judges by the claim flags what is still owed.
    seasonEvent->MarkRewardClaimed();
    if (!pack.Data().empty()) ShowGiftOf(std::move(pack), true);
}

void SeasonPopupBase::ShowGiftOf(CustomGiftPack pack, bool closeAfter) {
    // Once asked for, the closing stays pending when another gift is added without it.
    closeAfterGifts = closeAfterGifts || closeAfter;
    // Counted before ShowGift, so a delivery reported during that call is not ignored.
    ++giftsOnScreen;
    hidePopupRoot->SetActive(false);
    ShowGift(GiftArgs(std::move(pack))
                 .AddTitle(std::string(giftTitleLocalizationKey()))
                 .AddSubTitle(std::string(giftTextLocalizationKey()), GiftSubtitlePosition())
                 .SetSender(Sender()));
}

void SeasonPopupBase::OnGiftsDelivered(const std::string& sender) {
    // The event also reports gifts of other senders; counting them would show the panel too early.
    if (sender != Sender() || giftsOnScreen == 0) return;
    // With two gifts open, the first delivery lowers the count to 1 and the panel stays hidden.
    if (--giftsOnScreen > 0) return;
    hidePopupRoot->SetActive(true);
    // The exchange resets the flag, so a later gift that did not ask for it does not close the
    // popup.
    if (std::exchange(closeAfterGifts, false)) CloseButtonClick();
}

}  // namespace vantorel
