/*
 * Turns SDL's mouse, touch, text, key and window events into calls on the global Input and the
 * current Runtime. ForwardEvent picks the case by event type. Positions pass through ToScreen,
 * which makes a share of the window into a pixel of the game's view, so mouse and touch arrive in
 * the same units. The mouse is posted as one more finger, so press, drag and release look alike
 * for both. Events of other types are dropped.
 */
#include "engine/render/window_events.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// Touches are numbered from 1 up, so the mouse can share their queue without a clash.
constexpr int kMouseFinger = 0;

/// From a share of the window's size to a pixel of the game's screen.
Vec2 ToScreen(Vec2 share, const Display& display) {
    const SDL_Rect view = display.Viewport();
    // Subtracting the view's corner puts the origin there: at share 0.5 of a 1000 pixel window
    // whose view starts at 100, the result is 400.
    return share * display.PixelSize() - Vec2(view.x, view.y);
}

Vec2 ToPixels(int x, int y, const Display& display) {
    // SDL gives mouse positions in window points, which can differ from pixels on a dense screen,
    // so they become a share first.
    return ToScreen(Vec2(x, y) / display.PointSize(), display);
}

void PostMouse(PointerAction action, int x, int y, const Display& display) {
    Global<Input>().Post({action, kMouseFinger, ToPixels(x, y, display)});
}

void PostFinger(PointerAction action, const SDL_TouchFingerEvent& touch, const Display& display) {
    // The 64-bit id is cut to its low 16 bits, which keeps the sum between 1 and 65536; ids that
    // are 65536 apart would share a number.
    const int finger = kMouseFinger + 1 + static_cast<std::uint16_t>(touch.fingerId);
    Global<Input>().Post({action, finger, ToScreen({touch.x, touch.y}, display)});
}

/// The release of a held button may now go to another window, so the press ends here.
void LoseFocus() {
    Input& input = Global<Input>();
    for (const Touch& touch : input.Touches()) input.Post({PointerAction::Cancel, touch.finger, touch.screen});
    Runtime::Current().SetFocus(false);
}

void PostKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) Global<Input>().PostKey(Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Global<Input>().PostKey(Key::Enter);
    if (key == SDLK_ESCAPE) Global<Input>().PostKey(Key::Escape);
}

}  // namespace

void ForwardEvent(const SDL_Event& event, const Display& display) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostMouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up,
                             event.button.x, event.button.y, display);
        case SDL_MOUSEMOTION:
            // Motion without the left button held is no drag, so it posts nothing.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return PostMouse(PointerAction::Move, event.motion.x, event.motion.y, display);
        case SDL_MOUSEWHEEL:
            return Global<Input>().PostWheel(event.wheel.preciseY,
                                             ToPixels(event.wheel.mouseX, event.wheel.mouseY, display));
        case SDL_FINGERDOWN:
            return PostFinger(PointerAction::Down, event.tfinger, display);
        case SDL_FINGERMOTION:
            return PostFinger(PointerAction::Move, event.tfinger, display);
        case SDL_FINGERUP:
            return PostFinger(PointerAction::Up, event.tfinger, display);
        case SDL_TEXTINPUT:
            return Global<Input>().PostText(event.text.text);
        case SDL_KEYDOWN:
            return PostKey(event.key.keysym.sym);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Runtime::Current().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            // SDL quits by itself on the last window's close only, and pages may be sent through a hidden one.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Runtime::Current().RequestQuit();
            return;
        case SDL_QUIT:
            return Runtime::Current().RequestQuit();
    }
}

}  // namespace engine
