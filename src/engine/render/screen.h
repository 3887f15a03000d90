#pragma once

#include "engine/base/geometry.h"

/// The picture's size in pixels, known whether or not a window exists. Screen points are pixels from the top left.
namespace engine::Screen {

Vec2 Size();
/// Width over height.
float Aspect();
/// The window keeps this up to date; without one, whoever runs the game chooses it.
void SetSize(int width, int height);

}  // namespace engine::Screen
