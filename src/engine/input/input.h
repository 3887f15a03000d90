#pragma once

#include <deque>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"

namespace engine {

/// Cancel ends a press without a click.
enum class PointerAction { Down, Move, Up, Cancel };
enum class Key { Backspace, Enter, Escape };

/// What the window or the driver reports. `screen` is in pixels from the top left corner.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    int finger = 0;
    Vec2 screen{0, 0};
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger as it is in this frame. Each is seen as Began and as Ended for one frame, however short the tap.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 screen{0, 0};
    Vec2 pressScreen{0, 0};
    bool startedOverUi = false;

    /// What it went down on, and who is being told of it.
    Ref<Object> target;
    Ref<Object> pressReceiver;
    Ref<Object> dragReceiver;
    bool dragging = false;
    double pressedAt = 0;
    double sincePreviousPress = std::numeric_limits<double>::infinity();
};

/// Queues input and hands it out at the start of the next frame. Reached through `Global<Input>()`.
class Input : public Owner {
public:
    Input();

    void Post(PointerInput input) { queue.emplace_back(input); }
    /// The wheel stands in for a pinch; positive notches spread the fingers.
    void PostWheel(float notches, Vec2 screen) { queue.emplace_back(WheelInput{notches, screen}); }
    void PostText(std::string utf8) { queue.emplace_back(std::move(utf8)); }
    void PostKey(Key key) { queue.emplace_back(key); }

    /// The fingers that are down or were lifted in this frame, the oldest first.
    const std::vector<Touch>& Touches() const { return touches; }
    /// The notches of this frame, leaving out those turned over the UI.
    float Wheel() const { return wheel; }

    /// While it is off, a finger that goes down beside another is ignored.
    void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }
    bool IsMultiTouchEnabled() const { return multiTouch; }

    /// The real time at which the last finger went down, anywhere; minus infinity before the first.
    double LastPressAt() const;

    /// Every press, on whatever or nothing, before its handler hears of it.
    Signal<PointerEvent> pressed;
    Signal<std::string> textEntered;
    Signal<Key> keyPressed;

private:
    struct WheelInput {
        float notches;
        Vec2 screen;
    };
    using Queued = std::variant<PointerInput, WheelInput, std::string, Key>;

    void BeginFrame();
    bool MustWaitForNextFrame(const Queued& input);
    void Handle(const PointerInput& input);
    void Handle(const WheelInput& input);
    void Handle(const std::string& text) { textEntered.Publish(text); }
    void Handle(Key key) { keyPressed.Publish(key); }
    void Press(const PointerInput& input);
    Touch* FindTouch(int finger);

    std::deque<Queued> queue;
    std::vector<Touch> touches;
    double lastPressAt = -std::numeric_limits<double>::infinity();
    float wheel = 0;
    bool multiTouch = true;
};

}  // namespace engine
