#pragma once

#include <optional>
#include <vector>

#include "core/save/date_time.h"
#include "core/ui/dialog.h"
#include "core/wallet/reward.h"
#include "engine/input/pointer.h"
#include "engine/tasks/task.h"
#include "lobby/lobby_events.h"

namespace vantorel {

class GiftBox;

/// The room's gift box: from the first restaurant's sixth level it stands at one of the room's gift spots, and each
/// tap offers a video for coins or gems. After a series of videos it goes, and comes back when the interval is over.
class GiftSpawner : public Component, public ILobbyRestoredListener {
public:
    static constexpr int kUnlockLevel = 6;

    void LobbyRestored() override;
    void SetSpawnPoints(std::vector<Vec2> points) { giftSpawnPositions = std::move(points); }
    /// Reads the settings and places the box if it is due. A setting that cannot be read is logged and leaves the
    /// room without a box.
    void Init();
    void CheckForGiftSpawn();
    void SpawnGiftRandomly();
    void DestroyGiftBox();
    bool HasGiftBox() const { return static_cast<bool>(giftbox); }
    Ref<GiftBox> Box() const { return giftbox; }

    int giftMaxVideoCount = 0;
    int giftRewardValue = 0;
    /// "Coins" or "Gems", as the general file names it.
    std::string giftRewardType;
    /// What a watched video gives; none for a type that is neither.
    std::optional<Reward> VideoReward() const;
    int giftTimeInterval = 0;

private:
    void Awake() override;
    Task<> WaitAndCheck(TimeSpan wait);

    std::vector<Vec2> giftSpawnPositions;
    Ref<GiftBox> giftbox;
    bool isInitialized = false;
    Task<> waiting;
};

/// The box in the room. A tap hides it for five seconds and opens the video panel.
class GiftBox : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { pressPosition = event.screen; }
    void OnPointerClick(const PointerEvent& event) override;
    void SingleClick();
    void HideGift();
    void ShowGift();
    bool IsShown() const;

private:
    void Awake() override;

    Vec2 pressPosition{0, 0};
    Task<> hiding;
};

/// Saved state of the room's gift box.
namespace GiftBoxDataUtils {
int GetWatchedVideosCount();
void SetWatchedVideosCount(int count);
/// When the last series of videos was used up; absent or unreadable, it is now, which is also stored.
DateTime GetLastGiftSpawn();
void SetLastGiftSpawn(DateTime date);
bool IsFirstTime();
void SetFirstTime(bool firstTime);
}  // namespace GiftBoxDataUtils

/// Offers coins or gems for a video, until the series is used up.
class GiftVideoPanel : public ui::Dialog {
public:
    static void OpenPopup();

private:
    void Awake() override;
    void Start() override;
    void ToggleTexts(bool justOpened);
    void EnableRewards();
    void ShowButtons(bool shown);
    void CheckVideoCount();
    void ShowVideo();
    void VideoCancel();
    void VideoCallback();
    Task<> RewardFlight();

    Ref<ui::PushButton> watchVideoBtn;
    Ref<Object> coinAnimation;
    Ref<Object> gemAnimation;
    Ref<Label> rewardValue;
    Ref<Label> giftTxt;
    Ref<Label> wellDoneTxt;
    Ref<Label> watchMoreTxt;
    Ref<Label> watchAdTxt;
    int currentVideoCount = 0;
    bool watchable = true;
    Task<> flight;
};

}  // namespace vantorel
