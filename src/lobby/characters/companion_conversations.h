#pragma once

// The two conversations bring the top menu back when they end, and then remove their object.

#include "lobby/characters/story_panel.h"

namespace vantorel {

class BlackPanel;
class IRoomHost;
class Ruvizavedu;
class Tobrin;

/// Where the two stand in the course of Ruvizavedu's arrival.
struct ArrivalPoints {
    Vec2 tobrinWalkPoint{};
    Vec2 tobrinPos{};
    Vec2 ruvizaveduPosinRoom1{};
    Vec2 tobrinPosinRoom2{};
    Vec2 ruvizaveduPosinRoom2{};
};

/// Ruvizavedu's arrival: the chef goes to the door, and the two talk. The player cannot move the camera meanwhile.
class TobrinAndRuvizavedu : public Component {
public:
    TobrinAndRuvizavedu(IRoomHost& lobby, Tobrin& tobrin, Ruvizavedu& ruvizavedu, const ArrivalPoints& points);

private:
    void Awake() override;
    void NextConversation();
    void Say();
    void TobrinWalk();
    Task<> MeetAtTheDoor();
    Task<> End();

    Ref<IRoomHost> lobby;
    Ref<Tobrin> tobrin;
    Ref<Ruvizavedu> ruvizavedu;
    ArrivalPoints points;
    Ref<StoryPanel> panel;
    size_t conversationNumber = 0;  ///< Lines begun so far.
};

/// The chef's talk with Emma, in two instalments whose progress is saved.
class TobrinAndEmmaConversation : public Component {
public:
    explicit TobrinAndEmmaConversation(IRoomHost& lobby);

private:
    void Awake() override;
    void NextConversation();
    void Say(int number);
    Task<> End(int storedNumber, int instalment);

    Ref<IRoomHost> lobby;
    Ref<StoryPanel> panel;
    int conversationNumber = 0;  ///< The line after the one on show.
};

}  // namespace vantorel
