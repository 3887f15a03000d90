/*
 * Reads the table of chests from a region of the general file and refuses it at the first row that
 * breaks a rule. Read finds the region and hands it to Parse, which checks each row against its
 * position and against the chest before it.
 */
#include "core/model/chest_challenge_steps.h"

#include <fmt/format.h>

#include "core/model/general_csv.h"
#include "core/tables/csv.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

constexpr std::size_t kCells = 3;
/// More points than a player could win in a challenge's days, which also keeps sums far from overflowing.
constexpr int kMostPoints = 100000;

int Points(std::string_view cell) {
    const auto value = TryParseInt(Trim(cell));
    // Both ends are allowed: 1 and 100000 pass, while 0, 100001 and a text that is no number
    // throw.
    if (!value || *value < 1 || *value > kMostPoints) {
        throw FormatError(fmt::format("\"{}\" is no number of points from 1 to {}", cell, kMostPoints));
    }
    return *value;
}

}  // namespace

ChestChallengeSteps ChestChallengeSteps::Read(const GeneralCSV& file) {
    ChestChallengeSteps steps;
    Reading("ChestChallenge", [&] { steps = Parse(file.Region("ChestChallenge")); });
    return steps;
}

ChestChallengeSteps ChestChallengeSteps::Parse(std::string_view region) {
    ChestChallengeSteps steps;
    const std::vector<std::string> lines = CsvHelper::SeparateDataToStrings(region);
    // Starting at 1 skips the header and makes the index equal to the chest number expected in
    // that row.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Reading(fmt::format("row {}", i), [&] {
            const std::vector<std::string> cells = CsvHelper::SeparateDataStringToElements(lines[i], kCells);
            // An unreadable number gives an empty optional, which equals no index and so is
            // refused here too.
            if (TryParseInt(Trim(cells[0])) != static_cast<int>(i)) {
                throw FormatError(fmt::format("chest \"{}\" where chest {} comes", cells[0], i));
            }
            ChestChallengeStepinfo chest{.RequiredAmount = Points(cells[1])};
            // Equal points are refused as well: after a chest at 50, the next needs at least 51.
            if (!steps.chests.empty() && chest.RequiredAmount <= steps.chests.back().RequiredAmount) {
                throw FormatError(fmt::format("chest {} needs no more points than the one before", i));
            }
            const auto pack = TryParseEnum<GiftPack>(Trim(cells[2]));
            if (!pack || *pack == GiftPack::none) throw FormatError(fmt::format("unknown pack \"{}\"", cells[2]));
            chest.Rewards = *pack;
            steps.chests.push_back(chest);
        });
    }
    return steps;
}

}  // namespace vantorel
