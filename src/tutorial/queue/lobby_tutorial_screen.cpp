#include "tutorial/queue/lobby_tutorial_screen.h"

#include "core/popups/open_popup.h"
#include "core/save/constant.h"
#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/save/prolog_data_utils.h"
#include "core/services/chest_challenge.h"
#include "engine/scene/component.h"
#include "engine/tasks/waits.h"
#include "tutorial/queue/sequence_player.h"
#include "tutorial/queue/tutorial_queue.h"

namespace vantorel {
namespace {

/// The levels won when the lobby's team button first shows.
constexpr int kWinsForTeam = 9;
constexpr int kWinsForPot = 10;

std::vector<TutorialType> DueLessons() {
    using enum TutorialType;
    const int wins = DataUtils::GetTotalsLevelsPlayed();
    std::vector<TutorialType> due;
    if (wins == 1 && DataUtils::GetTutorialShown(ToDoTabletMenu)) due.push_back(JobsLobby);
    if (wins == 1 && DataUtils::GetTaskCount() == 0) due.push_back(ToDoLobby);
    if (wins == kWinsForTeam) due.push_back(TeamUpgradesLobby);
    if (wins == kWinsForPot) due.push_back(WinningPot);
    std::erase_if(due, [](TutorialType type) { return DataUtils::GetTutorialShown(type); });
    // The quests wait for a visit after the new player's road from the first task to the next level, with nothing
    // else to teach.
    const bool questsDue = GPrefs::GetInt(Constant::FirstQuests) == 1 && !DataUtils::GetTutorialShown(Quests);
    if (questsDue && due.empty() && wins > 1 && PrologDataUtils::IsPrologComplete()) due.push_back(Quests);
    // The chest challenge's button is shown once its first challenge has begun.
    const IChestChallengeService* chests = FindChestChallenge();
    if (chests && chests->IsActive() && !DataUtils::GetTutorialShown(ChestChallenge)) due.push_back(ChestChallenge);
    return due;
}

class TutorialLobbyScreen : public Component, public IPopup {
public:
    Task<> ShowAsync() override {
        if (!playing.IsRunning()) playing = Play();
        return {};
    }
    Task<> HideAsync() override { return {}; }
    void SetScene(Scene&, int) override {}

private:
    Task<> Play() {
        co_await NextFrame();
        // Asked again, since this popup may have waited behind another of its kind.
        TutorialQueue queue;
        for (const TutorialType type : DueLessons()) queue.TryAddTutorialSubSequence(type);
        const Task<> lessons = Global<TutorialScreenSequencePlayer>().PlaySequencesAsync(queue.Take());
        co_await lessons;
        OnCloseFromUi.Publish();
    }

    Task<> playing;
};

}  // namespace

bool LobbyTutorialScreenOpener::ShouldShowPopup() {
    return !DueLessons().empty();
}

std::shared_ptr<IPopupCreator> LobbyTutorialScreenOpener::GetPopupCreator() {
    return CreatorOf<TutorialLobbyScreen>(LobbyButtonsGroup::AllButtons);
}

}  // namespace vantorel
