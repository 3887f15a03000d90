#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/layers.h"
#include "core/ui/speaker_portrait.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace vantorel {

namespace ui {
class PushButton;
}

/// Seconds before the first word of a line, and between its words.
struct TypingPace {
    float firstTimeGap = 0.3f;
    float letterPause = 0.3f;
};

/// The panel's one button. It is named as here.
NAMED_ENUM(StoryButton, None, Next, StartWork, Done);

/// Puts the name in for every "#USERNAME#".
std::string WithPlayerName(std::string text, std::string_view playerName);

/// The pieces in which a line appears: its words, with the player's name in capitals for "#USERNAME#" and a line
/// break for the word "/n".
std::vector<std::string> WordsToType(std::string_view line, std::string_view playerName);

/// The speech box at the foot of the screen in which every story is told: the chef stands on its left, anybody else on
/// its right. While it is open it keeps taps from the scene, and a tap finishes the typing.
class StoryPanel : public Component {
public:
    /// Makes a closed panel, on a canvas of its own, as a child of `parent`.
    static StoryPanel& Create(Object& parent, int layer = layer::kCoinLayer);

    /// Opens the panel if need be, and types the translation of `key` in place of the line before.
    void Say(Speaker speaker, std::string_view key, TypingPace pace = {});
    /// The same for a finished text, which is shown at once.
    void Show(Speaker speaker, std::string text);
    void SetButton(StoryButton kind);
    /// The chef's picture, by its skin, until the panel closes: "" for his usual one.
    void SetChefSkin(std::string_view skin) { chefSkin = skin; }
    /// Slides away and forgets who was there. The task ends when it has gone.
    Task<> Close();

    bool IsOpen() const { return isOpen; }
    /// The one who spoke last.
    SpeakerPortrait& Portrait() const { return *portraits[speakingSide]; }

    /// The button was tapped.
    Signal<> pressed;

private:
    void Wire(Object& root, int layer);
    void Begin(Speaker speaker, std::string text);
    void GiveTheFloor(Speaker speaker);
    Routine Type(std::vector<std::string> words, TypingPace pace);
    void FinishTyping();

    Ref<Animator> anim;
    Ref<Label> storyText;
    Ref<Label> speakerName;
    Ref<Object> tail;
    std::array<Ref<Object>, 2> sides;
    std::array<Ref<SpeakerPortrait>, 2> portraits;
    std::vector<Ref<ui::PushButton>> buttons;
    size_t speakingSide = 0;
    std::string line;
    std::string chefSkin;
    Routine typeSequence;
    bool isOpen = false;
};

}  // namespace vantorel
