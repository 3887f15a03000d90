/*
 * Turns the character ids and pose names that rooms use into calls on the lobby's figures and
 * story panels. AddCast builds the chef first, then the LobbyCast that directs him, and last the
 * switched-off panel that starts task talks. An id or pose that a method does not know ends in an
 * exception from Refuse.
 */
#include "lobby/characters/lobby_cast.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/save/prolog_data_utils.h"
#include "engine/tasks/waits.h"
#include "lobby/characters/companion_conversations.h"
#include "lobby/characters/receptionist_working_state.h"
#include "lobby/characters/ruvizavedu.h"
#include "lobby/characters/task_stories.h"
#include "lobby/characters/tobrin.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {
namespace {

// Because this does not return, callers such as RuvizaveduPose need no result after it.
[[noreturn]] void Refuse(std::string_view what, std::string_view id) {
    throw std::invalid_argument(fmt::format("'{}' is no {}", id, what));
}

int RuvizaveduPose(std::string_view pose) {
    if (pose == "idle") return ruvizavedu_pose::kIdle;
    if (pose == "wave") return ruvizavedu_pose::kWave;
    if (pose == "glad") return ruvizavedu_pose::kGlad;
    Refuse("pose of Ruvizavedu", pose);
}

/// Starts the talk about the chosen task whenever its object is switched on.
class ToDoInfoPanel : public Component {
public:
    ToDoInfoPanel(ReferenceHolder& lobby, Object& canvas) : lobby(lobby), story(StoryForRoom::Create(canvas)) {
        // The signal comes after the last line, or at once when there are no lines, and in both
        // cases the task is completed.
        story->OnStartWork.Subscribe(this, [this] { this->lobby->CompleteRoomTask(); });
    }

private:
    // During the prologue the list is empty, so switching the object on completes the task without
    // opening the speech box.
    void OnEnable() override {
        // The prologue tells its own story around the first task.
        story->Show(PrologDataUtils::IsPrologComplete() ? lobby->CurrentTask().messages : std::vector<std::string>());
    }

    Ref<ReferenceHolder> lobby;
    Ref<StoryForRoom> story;
};

class LobbyCast : public Component, public IRoomCast {
public:
    // Ruvizavedu is made here even before her arrival; she stays hidden until then.
    LobbyCast(ReferenceHolder& lobby, Tobrin& tobrin, Object& world, Object& canvas)
        : lobby(lobby),
          canvas(canvas),
          tobrin(tobrin),
          ruvizavedu(Ruvizavedu::Create(world)),
          storyAfterWork(StoryAfterWork::Create(canvas)) {}

    void Place(std::string_view character, Vec2 position) override {
        if (character == cast_id::kChef) return tobrin->ReplaceToNewPosition(position);
        if (character == cast_id::kRuvizavedu) return ruvizavedu->GetObject().SetWorldPosition(position);
        Refuse("one who walks about the lobby", character);
    }

    // This overload builds a new figure at the post on each call, whereas the one above moves a
    // figure that already exists.
    void Place(std::string_view character, Object& post) override {
        if (character == cast_id::kEmma) return ReceptionistWorkingState::Create(post);
        Refuse("one who keeps to a post", character);
    }

    void ShowPose(std::string_view character, std::string_view pose) override {
        if (character == cast_id::kChef) {
            // The name is checked before anything changes, so a wrong one leaves the chef as he
            // was.
            if (pose != "Applause" && pose != "Listen") Refuse("pose of the chef", pose);
            TurnTobrin(false);
            // In another state, such as dusting, he is turned to the front but makes no gesture.
            if (tobrin->CurrentState() == Tobrin::State::Idle) tobrin->PlayGesture(pose);
        } else if (character == cast_id::kRuvizavedu) {
            // Resolved before she is switched on, so an unknown pose cannot bring her into view.
            const int animationId = RuvizaveduPose(pose);
            ruvizavedu->GetObject().SetActive(true);
            ruvizavedu->PlayRuvizaveduAnimation(animationId);
        } else {
            Refuse("one with poses", character);
        }
    }

    void StartConversation(std::string_view character) override {
        if (character == cast_id::kEmma) {
            canvas->AddChild("TobrinAndEmmaStory").Add<TobrinAndEmmaConversation>(*lobby);
        } else if (character == cast_id::kRuvizavedu) {
            // Needs an active room that has the five points named below. They are listed in the
            // order of ArrivalPoints' fields, so "chef_exit" becomes tobrinWalkPoint and
            // "ruvizavedu" becomes ruvizaveduPosinRoom2.
            const RoomController& room = *lobby->ActiveRoom();
            const ArrivalPoints points{room.Point("chef_exit"), room.Point("meeting_chef"),
                                       room.Point("meeting_ruvizavedu"), room.Point("chef"), room.Point("ruvizavedu")};
            canvas->AddChild("TobrinAndRuvizavedu").Add<TobrinAndRuvizavedu>(*lobby, *tobrin, *ruvizavedu, points);
        } else {
            Refuse("one the chef talks to", character);
        }
    }

    Task<> ShowStoryAfterWork(int conversationId) override {
        // This clears the finished flag of the conversation before. Waiting first would end at
        // once on the old flag.
        storyAfterWork->SetConversationId(conversationId);
        co_await Until([this] { return storyAfterWork->StoryFinished(); });
    }

    void SetTobrinPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint) override {
        tobrin->SetPlaces(std::move(wayPoints), sweepAndDustPoint);
    }

    void TurnTobrin(bool awayFromPlayer) override {
        tobrin->EndStroll();
        tobrin->ChangeTobrinView(awayFromPlayer ? Tobrin::View::Back : Tobrin::View::Front);
    }

    void StartTobrinWork(ChefWork work, bool immediately) override {
        // Work other than dusting counts as sweeping.
        const auto state = work == ChefWork::Dusting ? Tobrin::State::Dusting : Tobrin::State::Sweep;
        if (immediately) {
            tobrin->MoveToPointImmediately(state);
        } else {
            tobrin->MoveToPoint(state);
        }
    }

private:
    Ref<ReferenceHolder> lobby;
    /// The parent of the conversations.
    Ref<Object> canvas;
    Ref<Tobrin> tobrin;
    Ref<Ruvizavedu> ruvizavedu;
    Ref<StoryAfterWork> storyAfterWork;
};

}  // namespace

void AddCast(ReferenceHolder& lobby, ReferenceHolder::Parts& parts, Object& canvas) {
    parts.tobrin = Tobrin::Create(parts.world, lobby);
    // LobbyCast takes the chef by reference, so `parts.tobrin` must be filled by now.
    parts.cast = lobby.GetObject().Add<LobbyCast>(lobby, *parts.tobrin, parts.world, canvas);
    parts.toDoInfoPanel = canvas.AddChild("ToDoInfoPanel");
    // Switched off before the component is added, so that building the lobby does not start a
    // talk.
    parts.toDoInfoPanel->SetActive(false);
    parts.toDoInfoPanel->Add<ToDoInfoPanel>(lobby, canvas);
}

}  // namespace vantorel
