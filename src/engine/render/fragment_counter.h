#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace engine {

/// Counts the fragments that the driver paints between Begin and End, through an occlusion query: what filling the
/// screen costs, which the triangles alone do not tell. Only where the renderer draws through OpenGL.
class FragmentCounter {
public:
    explicit FragmentCounter(SDL_Renderer* target) : target(target) {}
    ~FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;

    /// Flushes what SDL holds, so that only what follows counts.
    void Begin();
    /// Waits for the driver, and gives what it painted since Begin, or -1 where it cannot tell.
    std::int64_t End();

private:
    struct Gl;
    bool Start();

    SDL_Renderer* target;
    Gl* gl = nullptr;
    unsigned query = 0;
    bool tried = false;
    bool counting = false;
};

}  // namespace engine
