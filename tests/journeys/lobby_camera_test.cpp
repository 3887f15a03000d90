/*
 * Drives the lobby camera with drags, a pinch and the wheel, and checks where the view ends up.
 * View reads position and size from the camera handler that ReferenceHolder provides, so it needs
 * an entered lobby. The tests compare it with the starting view, with the handler's limits, with
 * the painted ground and with what is restored after a restart.
 */
#include "core/save/save_keys.h"
#include "driver/inspect.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/characters/tobrin.h"
#include "lobby/lobby_controller.h"
#include "lobby/reference_holder.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

RoomCameraPosition View() {
    return ReferenceHolder::instance()->LobbyCameraHandler()->View();
}

TEST_F(Lobby, TheCameraPansAndZoomsWithinItsLimitsButNotFromAButton) {
    Enter();
    const Vec2 start = View().position;
    // This drag begins on a button, so the view must not follow it.
    Play("drag 1100 640 600 300");
    EXPECT_EQ(View().position, start);
    // The finger moves 320 pixels left and 180 down, a quarter of a 1280 by 720 screen each way.
    // The view goes the opposite way, 5 units right and 5 up.
    Play("drag 800 300 480 480");
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);
    EXPECT_NEAR(View().position.y, start.y + 5, 0.01f);

    Input& input = Global<Input>();
    input.Post({PointerAction::Down, 0, {300, 300}});
    input.Post({PointerAction::Down, 1, {900, 300}});
    GetDriver().Frames(3);
    // The fingers close from 600 to 400 pixels apart, which widens the view to 9. Frames run
    // between the posts so that the game sees both fingers down before one moves.
    input.Post({PointerAction::Move, 1, {700, 300}});
    GetDriver().Frames();
    input.Post({PointerAction::Up, 0, {300, 300}});
    input.Post({PointerAction::Up, 1, {700, 300}});
    GetDriver().Frames(3);
    EXPECT_FLOAT_EQ(View().orthographicSize, 9);
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);

    Play("wheel 600 300 -40");
    EXPECT_EQ(View().orthographicSize, 17);
    // Six long drags are more than the way to the corner, so the view has to stop at the limit.
    for (int drag = 0; drag < 6; ++drag) Play("drag 1200 500 100 120");
    EXPECT_EQ(View().position, Vec2(100, -42));
    Play("wheel 600 300 40");
    EXPECT_EQ(View().orthographicSize, 7);
}

TEST_F(Lobby, AViewLiesBelowTheCountersWhileTheyShowAndFillsTheScreenOtherwise) {
    Enter();
    // A side of 1 gives the pixel row of the view's top edge, -1 that of its bottom edge. Rows
    // count downwards, so a greater y is lower on the screen.
    const auto pixelOf = [](float side) {
        return Camera::Main().WorldToScreen(View().position + Vec2(0, side * View().orthographicSize)).y;
    };
    const Object& counter = *FindByName("Stars");
    const Vec2 underCounter = Camera::Main().WorldToScreen(counter.ToWorld(counter.LocalRect().min));
    EXPECT_GT(pixelOf(1), underCounter.y);
    EXPECT_NEAR(pixelOf(-1), Screen::Size().y, 0.5f);

    LobbyController::instance()->HideTopMenu(true);
    Play("wait 1");
    EXPECT_NEAR(pixelOf(1), 0, 0.5f);
}

TEST_F(Lobby, TheGroundsReachAsFarAsAnyScreenSeesFromTheCamerasLimits) {
    Enter();
    Rect painted{};
    for (const auto* piece : FindAll<SpriteRenderer>(FindByName("grounds"))) {
        if (!piece->GetSprite().Name().starts_with("grounds/grass_patch")) continue;
        painted = {glm::min(painted.min, piece->WorldBounds().min), glm::max(painted.max, piece->WorldBounds().max)};
    }
    for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
        Screen::SetSize(width, height);
        // The widest view at two opposite corners of the bounds reaches furthest, on a 4:3 screen
        // as well as on a very wide one.
        for (const Vec2 corner : {CameraHandler::kBounds.min, CameraHandler::kBounds.max}) {
            ReferenceHolder::instance()->LobbyCameraHandler()->SetView({corner, CameraHandler::kMaxSize});
            const Rect seen = Camera::Main().View();
            EXPECT_TRUE(painted.Contains(seen.min) && painted.Contains(seen.max)) << width << " " << corner.x;
        }
    }
}

TEST_F(Lobby, OnlyACloseViewComesBackAfterARestart) {
    Enter();
    const Vec2 start = View().position;
    Play("drag 800 300 480 300; wheel 600 300 -2");
    Restart();
    Enter();
    EXPECT_NEAR(View().position.x, start.x + 5, 0.01f);
    EXPECT_EQ(View().orthographicSize, 8);

    // The view came back at 8, so two more wheel steps take it further out than a restart
    // restores.
    Play("wheel 600 300 -2");
    Restart();
    Enter();
    EXPECT_EQ(View().position, start);

    Restart();
    Set(SaveKeys::CameraPosX, "5000");
    Enter();
    EXPECT_EQ(View().position, start) << "a view off the grounds";
}

TEST_F(Lobby, TheLowEndLobbyHasAFixedCameraAndPlaysAsTheOtherDoes) {
    // The memory size has to be set before Enter, because it decides which lobby scene is loaded.
    options.game.settings.Set("device.memory_mb", "2048");
    Enter();
    EXPECT_EQ(Scenes().Active().Name(), "LobbyLowend");
    const Vec2 start = View().position;
    Play("drag 800 300 480 480");
    EXPECT_EQ(View().position, start);
    EXPECT_EQ(Play("journey 1"), "1 levels won, 1 tasks done\n");
}

}  // namespace
}  // namespace vantorel
