#pragma once

#include <memory>

namespace vantorel {

/// While any of these lives, a spinner covers the game and takes every tap. Keep one in the coroutine that waits.
class WaitingScreen {
public:
    WaitingScreen();

private:
    struct Overlay;
    std::shared_ptr<Overlay> overlay;
};

}  // namespace vantorel
