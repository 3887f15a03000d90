#include "tutorial/queue/lobby_tutorial_screen.h"

#include "core/model/lesson_flags.h"
#include "core/model/progress.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/chest_challenge.h"
#include "engine/scene/component.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/room_progress.h"
#include "tutorial/queue/sequence_player.h"
#include "tutorial/queue/tutorial_queue.h"

namespace vantorel {
namespace {

/// The levels won when the lobby's team button first shows.
constexpr int kWinsForTeam = 9;
constexpr int kWinsForPot = 10;

std::vector<TutorialType> DueLessons() {
    using enum TutorialType;
    const int wins = Progress::LevelsWon();
    std::vector<TutorialType> due;
    if (wins == 1 && LessonFlags::IsShown(ToDoTabletMenu)) due.push_back(JobsLobby);
    if (wins == 1 && TasksDone::Count() == 0) due.push_back(ToDoLobby);
    if (wins == kWinsForTeam) due.push_back(TeamUpgradesLobby);
    // From the first quest collected, in its turn among the others.
    if (GPrefs::GetInt(SaveKeys::FirstQuests) == 1) due.push_back(Quests);
    if (wins == kWinsForPot) due.push_back(WinningPot);
    std::erase_if(due, [](TutorialType type) { return LessonFlags::IsShown(type); });
    // The chest challenge's button is shown once its first challenge has begun.
    const IChestChallengeService* chests = FindChestChallenge();
    if (chests && chests->IsActive() && !LessonFlags::IsShown(ChestChallenge)) due.push_back(ChestChallenge);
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
    // One lesson at a time, asked again before each, since this popup may have waited behind another of its kind. A
    // lesson that leads elsewhere, such as into the tablet, replaces this popup, and the lessons behind it wait for
    // the next visit instead of being started and cut short there.
    Task<> Play() {
        co_await NextFrame();
        for (std::vector<TutorialType> due = DueLessons(); !due.empty(); due = DueLessons()) {
            TutorialQueue queue;
            queue.TryAddTutorialSubSequence(due.front());
            const Task<> lesson = Global<TutorialScreenSequencePlayer>().PlaySequencesAsync(queue.Take());
            co_await lesson;
            co_await NextFrame();
            if (GetObject().IsBeingDestroyed() || !LessonFlags::IsShown(due.front())) break;
        }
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
