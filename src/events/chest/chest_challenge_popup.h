#pragma once

#include <array>
#include <vector>

#include "core/popups/popup_opener.h"
#include "core/services/gifts.h"
#include "core/ui/dialog.h"
#include "core/ui/widgets.h"

namespace vantorel {

class ChestChallengeService;

/// The picture of chest `chest`, from 0: wood, silver, gold, and gold again for any later one.
Sprite ChestSprite(int chest);

/// The reward preview: a bubble with a line for each item of a chest's gift pack.
class ChestChallengeInfoPopup : public Component {
public:
    /// Shows the pack's items, in the order in which the gift would show them, in place of those shown before.
    void SetRewards(GiftPack pack);
    /// The number of lines that it shows.
    int Lines() const { return static_cast<int>(infoElements.size()); }

private:
    void Awake() override;
    void OnDisable() override;
    void DestroyLines();

    Ref<Object> elementsRoot;
    std::vector<Ref<Object>> infoElements;
};

/// The stretch of the progress bar that belongs to one chest, as shares of the bar.
struct ProgressBarWorkZone {
    float Start = 0;
    float End = 0;
};

/// The running challenge: its time, its three chests along one bar of points, each chest's gift on a tap, the chest
/// that waits to be opened, and the way to the next level.
class ChestChallengePopup : public ui::Dialog {
public:
    /// Where the bar stands for that many points.
    static float BarShare(const ChestChallengeService& service, int points);

private:
    void Awake() override;
    void OnEnable() override;
    void Redraw();
    void ShowTime();
    void ShowInfo(int chest);
    void HideInfo();
    void Claim();
    void Play();

    struct LevelProgressInfo {
        Ref<Object> LevelRoot;
        Ref<Label> ProgressText;
        Ref<Object> done;
        Ref<Object> openButton;
    };

    Ref<Label> timeText;
    Ref<Label> descriptionText;
    Ref<ui::Bar> progressBar;
    std::vector<LevelProgressInfo> chestLevels;
    Ref<ChestChallengeInfoPopup> infoPopup;
    int lastActiveChestInfo = -1;
};

/// Opens the challenge's popup when ChestChallengeOpenPopupEvent asks, and by itself at lobby start while a chest
/// waits to be opened.
class ChestChallengePopupOpener : public AutoPopupOpener {
public:
    void Init() override;
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;
};

}  // namespace vantorel
