#pragma once

#include <array>
#include <cstdint>

#include "engine/base/owner.h"
#include "engine/base/signal.h"

namespace engine {

/// Where systems hook into a frame. The whole order is: Input, dispatcher, Start, Update, Animate, coroutines,
/// LateUpdate, destruction, Layout, EndOfFrame. Drawing happens between frames and changes nothing.
enum class Phase { Input, Animate, Layout, EndOfFrame };

/// One run of the engine: the frame loop and, through Global<T>(), every piece of state. One exists at a time.
/// As an Owner it holds whatever must last for the whole run.
class Runtime : public Owner {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame that stands for `seconds` of real time.
    void Step(float seconds);
    Signal<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    void SetFocus(bool hasFocus);

    /// Asks whoever runs the loop to end it after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Calls every component's OnQuit, destroys all scenes and stops all coroutines. The destructor does it otherwise.
    /// Called during a frame, it waits for the frame's end.
    void Quit();
    bool IsQuitting() const { return quitting; }
    /// Published during Quit once the scenes are gone and can write nothing more: the moment for a last save.
    Signal<> ended;

private:
    std::array<Signal<>, 4> phases;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    bool stepping = false;
    bool quitsAfterStep = false;
};

}  // namespace engine
