/*
 * Checks that the painted wall and counter reach both side edges of the camera's view, at five
 * screen sizes in each of three kitchens. Each level is opened once and the screen is then resized
 * under it, so the view and the sprite bounds are read again for each size. The screen size
 * outlasts a level, so it is set back before the next one opens.
 */
#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Backdrop = KitchenTest;

/// What the pictures of the wall and the counter cover together, mirrors included.
Rect Painted() {
    // Starts inside out, so that the first piece replaces both corners. If no piece matches, the
    // left edge stays at 1e9 and the test fails.
    Rect painted{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto* piece : FindAll<SpriteRenderer>(FindByName("Kitchen"))) {
        const std::string_view sprite = piece->GetSprite().Name();
        if (!sprite.ends_with("/wall") && !sprite.ends_with("/counter")) continue;
        painted = {glm::min(painted.min, piece->WorldBounds().min), glm::max(painted.max, piece->WorldBounds().max)};
    }
    return painted;
}

TEST_F(Backdrop, TheWallAndCounterFillEveryScreenFromFourByThreeToBeyondTwentyOneByNine) {
    for (const KitchenLevel level : {kBurgers, kDonuts, kFish}) {
        Open(level);
        for (const auto& [width, height] :
             {std::pair{1440, 1080}, {1280, 720}, {2520, 1080}, {2560, 1080}, {3440, 1440}}) {
            Screen::SetSize(width, height);
            const Rect seen = Camera::Main().View();
            const Rect painted = Painted();
            EXPECT_LE(painted.min.x, seen.min.x) << level.scene << " " << width << "x" << height;
            EXPECT_GE(painted.max.x, seen.max.x) << level.scene << " " << width << "x" << height;
        }
        Screen::SetSize(1280, 720);
    }
}

}  // namespace
}  // namespace vantorel
