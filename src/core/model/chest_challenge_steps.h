#pragma once

#include <string_view>
#include <vector>

#include "core/model/gift_packs.h"

namespace vantorel {

struct GeneralCSV;

/// One chest of the challenge: the points that open it, counted from the challenge's start, and its gift pack.
struct ChestChallengeStepinfo {
    int RequiredAmount = 0;
    GiftPack Rewards = GiftPack::none;
};

/// "ChestChallenge": a header, then a row for each chest in order, of its number, the points it needs and its gift
/// pack. The numbers run 1, 2, 3...; the points rise; a pack is a known one. An empty region is no challenge.
struct ChestChallengeSteps {
    static ChestChallengeSteps Read(const GeneralCSV& file);
    static ChestChallengeSteps Parse(std::string_view region);

    std::vector<ChestChallengeStepinfo> chests;
};

}  // namespace vantorel
