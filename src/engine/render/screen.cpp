/*
 * Keeps one global picture size, 1280 by 720 until SetSize replaces it.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/runtime/global.h"

namespace engine::Screen {
namespace {

struct State {
    Vec2 size{1280, 720};
};

}  // namespace

Vec2 Size() {
    return Global<State>().size;
}

float Aspect() {
    return Size().x / Size().y;
}

void SetSize(int width, int height) {
    // At least 1 each way, so that Aspect never divides by zero.
    Global<State>().size = Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace engine::Screen
