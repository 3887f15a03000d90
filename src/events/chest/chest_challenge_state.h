#pragma once

#include <string>
#include <string_view>

#include "core/save/date_time.h"

namespace vantorel {

/// The running challenge, saved under "ChestChallenge".
struct ChallengeProgressData {
    DateTime EndTime{};
    /// Points collected since the challenge began.
    int CurrentCollectables = 0;
    /// The chest that the points head for, from 0; the number of chests once all are reached.
    int CurrentStep = 0;
    /// Chests opened, in order.
    int ClaimedRewards = 0;
    /// The points that the player was last shown, so that a screen can count up from there.
    int LastShownCollectable = 0;

    std::string ToJson() const;
    /// Throws FormatError for anything but an object with every member, the counts whole and not negative.
    static ChallengeProgressData FromJson(std::string_view json);
};

/// When the next challenge may begin, saved under "NextChallenge".
struct NextChallengeData {
    DateTime NextChallengeDate{};
    /// The levels won that the next challenge waits for.
    int NextChallengeLevel = 0;

    std::string ToJson() const;
    /// Throws FormatError likewise.
    static NextChallengeData FromJson(std::string_view json);
};

}  // namespace vantorel
