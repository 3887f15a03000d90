/*
 * Plays two scripted talks through a StoryPanel, one line per tap on its button. The arrival talk
 * takes its speakers from a table and breaks off after its first line for a walk and a blackout,
 * then goes on by itself. Emma's talk keeps its place in the preferences, so Awake decides where
 * it resumes. Both close their panel before they destroy the object that holds it.
 */
#include "lobby/characters/companion_conversations.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "lobby/characters/black_panel.h"
#include "lobby/characters/ruvizavedu.h"
#include "lobby/characters/tobrin.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {
namespace {

constexpr Speaker kChef = Speaker::Tobrin;
constexpr Speaker kFriend = Speaker::Ruvizavedu;
// The index is also the number in the text key, so the twelve entries go with T&A_Con0 to
// T&A_Con11.
constexpr std::array kArrivalSpeakers{kChef, kChef,   kFriend, kFriend, kFriend, kChef,
                                      kChef, kFriend, kFriend, kChef,   kChef,   kFriend};
constexpr RoomCameraPosition kLoungeDoorView{{-9, 5.5f}, 4.5f};
constexpr RoomCameraPosition kEntranceView{{-3, -2}, 5};
constexpr RoomCameraPosition kLoungeView{{-13, 8}, 5};
constexpr float kWalkToTheDoorSpeed = 0.9f;
constexpr float kBlackSeconds = 1.5f;

// Emma's instalments are the lines from each start up to, but not including, its end.
constexpr char kConversationKey[] = "_converssionNumber";
constexpr int kFirstEnd = 6;
constexpr int kSecondStart = 8;
constexpr int kSecondEnd = 10;
constexpr int kAllSaid = 11;

}  // namespace

TobrinAndRuvizavedu::TobrinAndRuvizavedu(IRoomHost& lobby, Tobrin& tobrin, Ruvizavedu& ruvizavedu,
                                         const ArrivalPoints& points)
    : lobby(&lobby), tobrin(tobrin), ruvizavedu(ruvizavedu), points(points) {}

void TobrinAndRuvizavedu::Awake() {
    // Also while the speech box is away, no tap reaches the lobby.
    ui::Shade(ui::MakeCanvas(GetObject(), "Blocker", layer::kCoinLayer), kClear);
    panel = StoryPanel::Create(GetObject());
    panel->pressed.Subscribe(this, &TobrinAndRuvizavedu::NextConversation);
    lobby->CanControlCamera(false);
    Say();
}

void TobrinAndRuvizavedu::Say() {
    panel->Say(kArrivalSpeakers[conversationNumber], fmt::format("T&A_Con{}", conversationNumber));
    panel->SetButton(++conversationNumber < kArrivalSpeakers.size() ? StoryButton::Next : StoryButton::Done);
}

void TobrinAndRuvizavedu::NextConversation() {
    if (conversationNumber == 1) return TobrinWalk();
    if (conversationNumber < kArrivalSpeakers.size()) return Say();
    End();
}

void TobrinAndRuvizavedu::TobrinWalk() {
    panel->Close();
    lobby->CameraZoomInOut(kLoungeDoorView);
    // The walk may outlast this object, so the callback holds a Ref and checks it.
    const auto onArrival = [self = Ref(this)] {
        if (self) self->MeetAtTheDoor();
    };
    tobrin->MoveAndStopForStory(points.tobrinWalkPoint, onArrival, kWalkToTheDoorSpeed);
}

Task<> TobrinAndRuvizavedu::MeetAtTheDoor() {
    const Ref<BlackPanel> blackPanel = BlackPanel::Create(GetObject());
    co_await blackPanel->Close();
    // The jumps of both figures and of the camera stay between Close and Open, where the black
    // hides them.
    tobrin->ReplaceToNewPosition(points.tobrinPos);
    tobrin->Face(points.ruvizaveduPosinRoom1);
    ruvizavedu->GetObject().SetWorldPosition(points.ruvizaveduPosinRoom1);
    ruvizavedu->GetObject().SetActive(true);
    ruvizavedu->PlayRuvizaveduAnimation(ruvizavedu_pose::kGlad);
    lobby->CameraZoomInOut(kEntranceView);
    co_await Seconds(kBlackSeconds);
    co_await blackPanel->Open();
    Say();
}

Task<> TobrinAndRuvizavedu::End() {
    Log("Show Table Menu ");
    lobby->CanControlCamera(true);
    lobby->HideTopMenu(false);
    tobrin->ReplaceToNewPosition(points.tobrinPosinRoom2);
    ruvizavedu->GetObject().SetWorldPosition(points.ruvizaveduPosinRoom2);
    ruvizavedu->PlayRuvizaveduAnimation(ruvizavedu_pose::kIdle);
    lobby->CameraZoomInOut(kLoungeView);
    // The panel is a child of this object, so destroying sooner would cut off its slide.
    co_await panel->Close();
    GetObject().Destroy();
}

TobrinAndEmmaConversation::TobrinAndEmmaConversation(IRoomHost& lobby) : lobby(&lobby) {}

void TobrinAndEmmaConversation::Awake() {
    panel = StoryPanel::Create(GetObject());
    panel->pressed.Subscribe(this, &TobrinAndEmmaConversation::NextConversation);
    // The game may have been quit at any line.
    conversationNumber = std::max(0, GPrefs::GetInt(kConversationKey));
    // Say(5) stores 6. A player who quits on that line therefore comes back at 8, the start of the
    // second instalment, and does not meet the end of the first one again.
    if (conversationNumber >= kFirstEnd) conversationNumber = std::max(conversationNumber, kSecondStart);
    NextConversation();
}

void TobrinAndEmmaConversation::NextConversation() {
    if (conversationNumber == kFirstEnd) {
        End(kSecondStart, 1);
    } else if (conversationNumber >= kSecondEnd) {
        // A stored 10 or 11 also lands here straight from Awake, and the talk ends without a line.
        End(kAllSaid, 2);
    } else {
        Say(conversationNumber++);
    }
}

void TobrinAndEmmaConversation::Say(int number) {
    const bool isEmmas = number == 1 || number == 3 || number == kSecondStart;
    const bool isLast = number + 1 == kFirstEnd || number + 1 == kSecondEnd;
    panel->Say(isEmmas ? Speaker::Emma : kChef, fmt::format("T&E_Con{}", number));
    panel->SetButton(isLast ? StoryButton::Done : StoryButton::Next);
    GPrefs::SetInt(kConversationKey, number + 1);
}

Task<> TobrinAndEmmaConversation::End(int storedNumber, int instalment) {
    GPrefs::SetInt(kConversationKey, storedNumber);
    Log("Show Table Menu {}", instalment);
    lobby->HideTopMenu(false);
    co_await panel->Close();
    GetObject().Destroy();
}

}  // namespace vantorel
