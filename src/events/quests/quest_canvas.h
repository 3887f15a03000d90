#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/model/quests_model.h"
#include "core/save/date_time.h"
#include "core/ui/dialog.h"
#include "core/ui/widgets.h"
#include "engine/tasks/task.h"

namespace vantorel {

class QuestsService;
struct DailyQuestProgress;
struct GeneralQuestProgress;

/// One row of the quests popup: icon, title, progress, gems and the claim.
class QuestItem : public Component {
public:
    /// Builds the row on its object.
    void Build(bool withRefresh);
    /// A `current` of -1 draws the row as claimed.
    void UpdateProgress(int current, int target);
    void UpdateProgress(int current) { UpdateProgress(current, targetProgress); }
    void UpdateReward(int gems);
    void ShowTitleAndIcon(std::string_view titleKey, std::string_view icon);

    int questIndex = 0;
    int currentProgress = 0;
    int targetProgress = 0;
    int gemCount = 0;
    bool isDaily = true;
    /// The kind that the row shows, so that a claim made on a stale row is refused.
    int shownKind = -1;

    Ref<Label> txtItemName;
    Ref<Label> txtSliderValue;
    Ref<Label> txtGemCount;
    Ref<ui::Bar> itemSlider;
    Ref<Object> tik;
    Ref<ui::PushButton> btnGemCanvas;
    Ref<Image> imgItem;
    Ref<ui::PushButton> btnRefresh;
};

/// The quests popup: a daily tab and a general tab of five rows each, a countdown to the daily renewal and an offer
/// to swap a daily quest after a video.
class QuestCanvas : public ui::Dialog {
public:
    /// Opens it over the lobby, replacing what is open.
    static void Open();
    /// The latest popup made, while it lives.
    static Ref<QuestCanvas> Instance();

    void ShowDailyQuest();
    void ShowGeneralQuest();
    void Refresh(QuestItem& questItem);
    void WatchAd();
    void CloseButtonClick() override;
    /// Sets the tabs' badges.
    void CheckForQuest();
    void DrawRows();

    /// The video has been watched: swaps the daily quest, even with the popup gone.
    static void RefreshDailyQuest(int index);

private:
    void Awake() override;
    void OnEnable() override;
    void DrawCountdown();
    void Claim(QuestItem& row);
    void DailyQuestRewardClaimed(QuestItem& row);
    void GetGeneralQuestReward(QuestItem& row);
    Object& AddPage(Object& holder, std::string name, bool daily);

    Ref<Object> dailyQuestPanel;
    Ref<Object> generalQuestPanel;
    Ref<Toggle> dailyTab;
    Ref<Toggle> generalTab;
    Ref<Object> watchAdsPop;
    Ref<Object> dailyQuestGemsIcon;
    Ref<Object> generalQuestGemsIcon;
    Ref<Label> txtTimer;
    std::array<Ref<QuestItem>, 5> dailyQuests;
    std::array<Ref<QuestItem>, 5> generalQuests;
    Ref<QuestItem> questItem;
};

/// "5h 3m 9s", leaving whole days out of the hours.
std::string QuestCountdownText(TimeSpan left);

void OpenQuestsPopup();

}  // namespace vantorel
