#include "lobby/characters/lobby_cast.h"

#include "core/save/prolog_data_utils.h"
#include "engine/tasks/waits.h"
#include "lobby/characters/companion_conversations.h"
#include "lobby/characters/receptionist_working_state.h"
#include "lobby/characters/ruvizavedu.h"
#include "lobby/characters/task_stories.h"
#include "lobby/characters/tobrin.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {
namespace {

/// Starts the talk about the chosen task whenever its object is switched on.
class ToDoInfoPannel : public Component {
public:
    explicit ToDoInfoPannel(ReferenceHolder& lobby) : lobby(lobby), story(StoryForRoom::Create(lobby.canvas)) {
        story->OnStartWork.Subscribe(this, [this] { this->lobby->CompleteRoomTask(); });
    }

private:
    void OnEnable() override {
        // The prologue tells its own story around the first task.
        story->Show(PrologDataUtils::IsPrologComplete() ? lobby->currentTask.messages : std::vector<std::string>());
    }

    Ref<ReferenceHolder> lobby;
    Ref<StoryForRoom> story;
};

class LobbyCast : public Component, public IRoomCast {
public:
    explicit LobbyCast(ReferenceHolder& lobby)
        : lobby(lobby),
          tobrin(lobby.tobrin),
          ruvizavedu(Ruvizavedu::Create(lobby.world)),
          storyAfterWork(StoryAfterWork::Create(lobby.canvas)) {}

    void PlaceTobrin(Vec2 position) override { tobrin->ReplaceToNewPosition(position); }

    void SetTobrinPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint) override {
        tobrin->SetPlaces(std::move(wayPoints), sweepAndDustPoint);
    }

    void PlayTobrinGesture(std::string_view clip) override {
        TurnTobrin(false);
        if (tobrin->CurrentState() == Tobrin::State::Idle) tobrin->PlayGesture(clip);
    }

    void TurnTobrin(bool awayFromPlayer) override {
        tobrin->EndStroll();
        tobrin->ChangeTobrinView(awayFromPlayer ? Tobrin::View::Back : Tobrin::View::Front);
    }

    void StartTobrinWork(ChefWork work, bool immediately) override {
        const auto state = work == ChefWork::Dusting ? Tobrin::State::Dusting : Tobrin::State::Sweep;
        if (immediately) {
            tobrin->MoveToPointImmediately(state);
        } else {
            tobrin->MoveToPoint(state);
        }
    }

    void PlaceRuvizavedu(Vec2 position) override { ruvizavedu->GetObject().SetWorldPosition(position); }

    void ShowRuvizavedu(int animationId) override {
        ruvizavedu->GetObject().SetActive(true);
        ruvizavedu->PlayRuvizaveduAnimation(animationId);
    }

    void AddReceptionist(Object& spot) override { ReceptionistWorkingState::Create(spot); }

    Task<> ShowStoryAfterWork(int conversationId) override {
        storyAfterWork->SetConversationId(conversationId);
        co_await Until([this] { return storyAfterWork->StoryFinished(); });
    }

    void StartEmmaConversation() override {
        lobby->canvas->AddChild("TobrinAndEmmaStory").Add<TobrinAndEmmaConverssion>(*lobby);
    }

    void StartRuvizaveduConversation() override {
        const RoomController& room = *lobby->ActiveRoom();
        const ArrivalPoints points{room.Point("chef_exit"), room.Point("meeting_chef"),
                                   room.Point("meeting_ruvizavedu"), room.Point("chef"), room.Point("ruvizavedu")};
        lobby->canvas->AddChild("TobrinAndRuvizavedu").Add<TobrinAndRuvizavedu>(*lobby, *tobrin, *ruvizavedu, points);
    }

private:
    Ref<ReferenceHolder> lobby;
    Ref<Tobrin> tobrin;
    Ref<Ruvizavedu> ruvizavedu;
    Ref<StoryAfterWork> storyAfterWork;
};

}  // namespace

void AddCast(ReferenceHolder& lobby) {
    lobby.tobrin = Tobrin::Create(lobby.world, lobby);
    lobby.cast = lobby.GetObject().Add<LobbyCast>(lobby);
    lobby.toDoInfoPannel = lobby.canvas->AddChild("ToDoInfoPannel");
    lobby.toDoInfoPannel->SetActive(false);
    lobby.toDoInfoPannel->Add<ToDoInfoPannel>(lobby);
}

}  // namespace vantorel
