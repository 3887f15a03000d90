/*
 * Turns two regions of the general file, the seasons and the steps of the Christmas track, into
 * one checked SeasonsTable. Read fetches both regions and hands them to Parse, which reads the
 * steps before the seasons because each season row is checked against them. The helpers stop with
 * a FormatError at the first cell they cannot accept.
 */
#include "core/model/season_tables.h"

#include <fmt/format.h>

#include "core/model/general_csv.h"
#include "core/tables/csv.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

// `least` itself is allowed: with 1, a cell of "0" is refused. The cell is trimmed for reading,
// but the error quotes it as it stands.
int Count(std::string_view cell, int least) {
    const auto value = TryParseInt(Trim(cell));
    if (!value || *value < least) throw FormatError(fmt::format("\"{}\" is not a whole number from {}", cell, least));
    return *value;
}

DateTime Date(std::string_view cell) {
    const auto date = TryParseDateTime(Trim(cell));
    if (!date) throw FormatError(fmt::format("\"{}\" is not a date", cell));
    return *date;
}

/// The rows under the header, each with its number in the region for errors.
template <class Read>
void ForEachRow(std::string_view region, std::size_t minimumCells, Read read) {
    const std::vector<std::string> lines = CsvHelper::SeparateDataToStrings(region);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Reading(fmt::format("row {}", i),
                [&] { read(static_cast<int>(i), CsvHelper::SeparateDataStringToElements(lines[i], minimumCells)); });
    }
}

std::vector<SeasonStepInfo> ReadSteps(std::string_view region) {
    std::vector<SeasonStepInfo> steps;
    ForEachRow(region, 4, [&](int row, const std::vector<std::string>& cells) {
        // The number itself is not stored, only the position, so the steps must run 1, 2, 3
        // without gap or repeat: rows numbered 1, 2, 4 fail at the third.
        if (Count(cells[0], 1) != row) throw FormatError(fmt::format("step {} is out of order", cells[0]));
        steps.push_back({Count(cells[1], 1), std::string(Trim(cells[2])), std::string(Trim(cells[3]))});
    });
    return steps;
}

}  // namespace

SeasonsTable SeasonsTable::Read(const GeneralCSV& file) {
    SeasonsTable table;
    Reading("Seasons and their steps",
            [&] { table = Parse(file.Region("Seasons"), file.Region("ChristmasSeasonProgression")); });
    return table;
}

SeasonsTable SeasonsTable::Parse(std::string_view seasons, std::string_view christmasSteps) {
    SeasonsTable table;
    Reading("ChristmasSeasonProgression", [&] { table.steps[SeasonType::Christmas] = ReadSteps(christmasSteps); });
    Reading("Seasons", [&] {
        ForEachRow(seasons, 7, [&](int, const std::vector<std::string>& cells) {
            const auto type = TryParseEnum<SeasonType>(Trim(cells[0]));
            if (!type || *type == SeasonType::None) throw FormatError(fmt::format("unknown season \"{}\"", cells[0]));
            SeasonData data{Date(cells[1]),
                            Date(cells[2]),
                            Count(cells[3], 1),
                            Count(cells[4], 1),
                            std::string(Trim(cells[5])),
                            std::string(Trim(cells[6]))};
            // Equal dates are refused too.
            if (data.EndDate <= data.StartDate) throw FormatError("the season ends before it starts");
            // A steps region with only a header passes ReadSteps as an empty list and is refused
            // here, once a season row needs it.
            if (table.steps[*type].empty()) throw FormatError(fmt::format("{} has no steps", cells[0]));
            // emplace keeps the row already there and returns false for a second one of the same
            // kind.
            if (!table.seasons.emplace(*type, std::move(data)).second) {
                throw FormatError(fmt::format("{} is there twice", cells[0]));
            }
        });
    });
    return table;
}

}  // namespace vantorel
