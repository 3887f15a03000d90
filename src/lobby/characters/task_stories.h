#pragma once

#include <string>
#include <vector>

#include "lobby/characters/story_panel.h"

namespace vantorel {

/// The skin of the chef's picture for a task's talk: off duty when its first key is one of a few, else "".
std::string_view ChefSkinFor(const std::vector<std::string>& messages);

/// The talk about a task that the player has chosen. Its last line offers the button that starts the work.
class StoryForRoom : public Component {
public:
    static StoryForRoom& Create(Object& parent);

    /// `messages` are the task's text keys; those that begin with "Ruvizavedu" are hers, the others the chef's.
    /// Without any, the work starts at once.
    void Show(std::vector<std::string> messages);

    /// The player has tapped the start-work button, and the panel is closing.
    Signal<> OnStartWork;

private:
    void DisplayNextStory();
    void Say(TypingPace pace);

    Ref<StoryPanel> panel;
    std::vector<std::string> lines;
    size_t current = 0;
};

/// Who speaks the lines of an after-work conversation. Line i is the text "OtherConversation_" + (id + i + 1).
std::vector<Speaker> AfterWorkSpeakers(int conversationId);

/// The talk once a task's work is done. One is made for the lobby and used again.
class StoryAfterWork : public Component {
public:
    static StoryAfterWork& Create(Object& parent);

    /// Starts that conversation.
    void SetConversationId(int conversationId);
    bool StoryFinished() const { return finished; }

private:
    void DisplayNextStory();
    void Say();

    Ref<StoryPanel> panel;
    std::vector<Speaker> speakers;
    int firstId = 0;
    size_t current = 0;
    bool finished = false;
};

}  // namespace vantorel
