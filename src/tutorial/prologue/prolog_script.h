#pragma once

#include <string_view>

#include "lobby/rooms/room_contracts.h"

namespace vantorel {

namespace PrologConsts {

inline constexpr RoomCameraPosition CameraFirstPosition{{-11.35f, -9.68f}, 5};
inline constexpr RoomCameraPosition CameraSecondPosition{{-6, -6}, 5};
inline constexpr RoomCameraPosition CameraLastPosition{{0.69f, -1}, 6};
inline constexpr RoomCameraPosition CameraSawWorkPosition{{-7.6f, -4.9f}, 4.4f};
/// The first thing that a new player sees, and the view of the chef together with the tree.
inline constexpr RoomCameraPosition CameraOpeningPosition{{-3, -1.5f}, 9};
inline constexpr RoomCameraPosition CameraTreePosition{{-9.6f, -7.9f}, 7};
inline constexpr Vec2 TobrinStartPosition{-12.24f, -10.22f};
inline constexpr Vec2 TobrinTimbersawPosition{-8.42f, -5.97f};
inline constexpr Vec2 TobrinOnStairsPosition{-5.83f, -5.22f};
inline constexpr Vec2 TobrinOnEndPosition{1.05f, -1.11f};

}  // namespace PrologConsts

/// The steps of the prologue. The save keeps the number.
enum class PrologStep {
    Hello,
    AskName,
    Introduction,
    Dream,
    FallenTree,
    CutTree,
    BehindBlackPanel,
    Interior,
    FirstCustomers,
    FirstLevel,
    WellDone,
    FirstStar,
    FirstTask,
    AmazingStart,
    ComeIn,
    WalkIn,
    End,
};

/// The key of what the chef says in that step; empty in the steps in which something happens instead.
std::string_view LineOf(PrologStep step);

/// Where the story goes on after a restart or a level. A step that waits for something that is over, or that
/// nothing would bring about now, gives way to another.
PrologStep ResumeStep(PrologStep stored);

}  // namespace vantorel
