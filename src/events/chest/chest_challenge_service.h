#pragma once

#include <optional>
#include <vector>

#include "core/model/chest_challenge_config.h"
#include "core/model/chest_challenge_steps.h"
#include "core/services/chest_challenge.h"
#include "engine/base/owner.h"
#include "events/chest/chest_challenge_state.h"

namespace vantorel {

/// A timed challenge: levels won bring points, and the points open three chests in turn, each a gift pack. A
/// challenge starts once enough levels are won, lasts the remote settings' hours, and the next one waits for their
/// cooldown and their number of levels. Its state is kept in the save store; a damaged one is kept aside under its
/// key and ".damaged".
class ChestChallengeService : public IChestChallengeService, public Owner {
public:
    static constexpr char StoredDataKey[] = "ChestChallenge";
    static constexpr char NextChallengeKey[] = "NextChallenge";
    /// The sender of the chests' gifts.
    static constexpr char kSender[] = "ChestChallenge";

    /// Once, at start-up, after the tables and the remote settings; also follows a restored save.
    void Init();
    /// Reads the saved state again and ends a challenge whose time is up.
    void Restore();

    bool IsActive() const override { return currentProgress.has_value(); }
    bool InCooldown() const;
    bool HasRewardToClaim() const override;
    /// The running challenge; only while IsActive.
    const ChallengeProgressData& Progress() const { return *currentProgress; }
    int ChestsCount() const { return static_cast<int>(chestRewards.size()); }
    /// The points that chest `step` (from 0) needs; 0 past the last chest.
    int GetRewardPointOnStep(int step) const;
    GiftPack RewardOnStep(int step) const;
    /// Until the running challenge ends; zero when none runs.
    TimeSpan TimeLeft() const;
    /// The points that a level won gives, by its difficulty.
    static int PointsForWin(int difficulty);

    /// Starts a challenge when the levels won and the cooldown allow it and none runs.
    void TryStartChallenge();
    /// Starts a challenge now, whatever the levels and the cooldown, unless one runs.
    void StartChallenge();
    /// Adds points to the running challenge, up to the last chest's.
    void AddCollectables(int count);
    /// The player has been shown the points collected so far.
    void MarkCollectablesShown();
    /// Opens the next chest whose points are reached: it is counted and saved first, then its gift is shown. False,
    /// changing nothing, when none waits.
    bool ClaimReward();

private:
    void OpenChest();
    void Save() const;
    void Finish();
    void Changed() const;

    std::vector<ChestChallengeStepinfo> chestRewards;
    std::optional<ChallengeProgressData> currentProgress;
    ChestChallengeConfig settings;
    std::optional<NextChallengeData> nextChallengeData;
    bool inited = false;
    int maxCollectables = 0;
};

}  // namespace vantorel
