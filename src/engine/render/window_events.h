#pragma once

union SDL_Event;

namespace engine {

class Display;

/// Hands one of the system's events to the input queue or the runtime.
void ForwardEvent(const SDL_Event& event, const Display& display);

}  // namespace engine
