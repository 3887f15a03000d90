#pragma once

#include <memory>
#include <vector>

#include "core/save/date_time.h"
#include "core/services/gifts.h"
#include "engine/base/signal.h"
#include "lobby/lobby_events.h"

namespace vantorel {

enum class BoostType;

enum class Priority { none, Lobby, SpecificEvent };

/// A gift that the lobby gives by itself when a condition holds: it says whether it is ready, waits for its trigger,
/// and hands its end state to its request as marks, which the gift system writes at the delivery (or at the next start
/// after a game killed before it) and which keep the gift from coming again too soon. Until then a gift whose marks are
/// owed is not ready.
class ControllableGift : public Owner {
public:
    virtual ~ControllableGift() = default;

    virtual Priority GetPriority() const { return Priority::none; }
    /// Once, when the gift is made.
    virtual void Setup() {}
    virtual GiftArgs BuildGiftArgs() = 0;
    virtual bool CheckForReady() = 0;
    /// Arms the trigger.
    virtual void ApproveInvoking() = 0;
    /// What the gift holds, from the pack that CheckForReady chose.
    virtual GiftItems GetData() = 0;
    /// What the gift's delivery records.
    virtual std::vector<GiftMark> IndividualEndState() const = 0;
    /// The sender named in the gift's request.
    virtual std::string Identity() const = 0;

    /// The trigger: shows the gift once.
    void InvokeGift();
    /// Disarms the trigger.
    void Clear();
    bool IsActive() const { return active; }

    Signal<ControllableGift*> OnGiftApplied;

protected:
    virtual void UnsubscribeFromEvent() {}

private:
    void DoOnGiftDelivered(const std::string& sender);

    bool active = false;
};

/// For a player back after hours away. The absence is measured only at the first lobby of a run: later, the time
/// spent in levels would count as absence.
class WelcomeBack : public ControllableGift {
public:
    Priority GetPriority() const override { return Priority::Lobby; }
    void Setup() override;
    GiftArgs BuildGiftArgs() override;
    bool CheckForReady() override;
    void ApproveInvoking() override;
    GiftItems GetData() override { return currentRecalculatedPack.Data(); }
    std::vector<GiftMark> IndividualEndState() const override;
    std::string Identity() const override { return "WelcomeBack"; }

    GiftPack CurrentCSVPack() const { return currentCSVPack; }

private:
    void UnsubscribeFromEvent() override;
    void TryInvokeGift(LobbyButtonsGroup visibleButton);

    /// The lower and the upper threshold, in hours; empty when the table cannot be read.
    std::vector<int> thresholds;
    GiftPack currentCSVPack = GiftPack::none;
    CustomGiftPack currentRecalculatedPack;
};

/// Unlimited lives for a player in the night hours, at most once in ten hours.
class HappyHours : public ControllableGift {
public:
    Priority GetPriority() const override { return Priority::Lobby; }
    GiftArgs BuildGiftArgs() override;
    bool CheckForReady() override;
    void ApproveInvoking() override;
    GiftItems GetData() override;
    std::vector<GiftMark> IndividualEndState() const override;
    std::string Identity() const override { return "HappyHours"; }

    /// Whether the gift may come at that local time.
    static bool IsHappyHour(DateTime time);
    /// When the gift was last given. Missing or unreadable, it becomes a day ago.
    static DateTime GiftReached();
    static void SetGiftReached(DateTime time);

private:
    void UnsubscribeFromEvent() override;
};

/// Whether the mystery gift has given the booster.
bool IsBoostGifted(BoostType boost);
void SetBoostGifted(BoostType boost, bool isGifted);

/// One of each booster that the player has just unlocked and never been given, on the next tap of the play button.
class MysteryGift : public ControllableGift {
public:
    Priority GetPriority() const override { return Priority::SpecificEvent; }
    GiftArgs BuildGiftArgs() override;
    bool CheckForReady() override;
    void ApproveInvoking() override;
    GiftItems GetData() override { return pack.Data(); }
    std::vector<GiftMark> IndividualEndState() const override;
    std::string Identity() const override { return "MysteryGift"; }

private:
    void UnsubscribeFromEvent() override;

    CustomGiftPack pack;
};

/// Lives in the lobby. Each time the player arrives it makes the gifts afresh, arms those that are ready, and shows
/// the lobby's gifts merged into one when there are two or more.
class GiftsController : public Component, public ILobbyRestoredListener {
public:
    void LobbyRestored() override;

    void Init();
    void TryToApproveGifts();
    void ClearExistingGifts();

private:
    void OnDestroy() override { ClearExistingGifts(); }
    void ReleaseByPriority();
    void CumulateTotalLobbyGift();
    void RemoveGift(ControllableGift* gift);

    std::vector<std::shared_ptr<ControllableGift>> allPacks;
    std::vector<std::shared_ptr<ControllableGift>> lobbyPacks;
    CustomGiftPack lobbyCustomPack;
};

/// What lasts over the lobby's arrivals in one run.
struct ControllableGiftsRun {
    bool welcomeBackChecked = false;
};

}  // namespace vantorel
