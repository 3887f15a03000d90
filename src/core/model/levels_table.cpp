/*
 * Reads a restaurant's level table from text into a map from level number to level data. The text
 * is cut into lines, which become a header and one list of cells per level; NameCells pairs the
 * two, and ConstructLevelData turns the named cells into typed fields. The first cell of each list
 * is the level's number. An unknown name in an optional column is only logged, while a bad
 * objective or difficulty throws FormatError.
 */
#include "core/model/levels_table.h"

#include <algorithm>

#include "core/model/restaurant_csv.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

// Compares with case, unlike the enumeration cells below: "timer" is accepted and "Timer" is not.
LevelDurationRestrictionType ReadDuration(const std::string& cell) {
    if (cell == "timer") return LevelDurationRestrictionType::Timer;
    if (cell == "customers") return LevelDurationRestrictionType::Waiters;
    throw FormatError(fmt::format("\"{}\" is not a duration objective", cell));
}

MainLevelGoalType ReadMainGoal(const std::string& cell) {
    if (const auto goal = TryParseEnum<MainLevelGoalType>(cell, LetterCase::Ignore)) return *goal;
    throw FormatError(fmt::format("Can not parse main level goal ({})", cell));
}

/// An unknown name is logged and reads as the first value, which means "none".
template <class Enum>
Enum ReadOptional(const std::string& cell, fmt::format_string<const std::string&> error) {
    const auto value = TryParseEnum<Enum>(cell, LetterCase::Ignore);
    // An empty cell is an ordinary way to leave the option out, so only a name that is present and
    // unknown is logged.
    if (!value && !cell.empty()) LogError(error, cell);
    return value.value_or(Enum{});
}

LevelData::LevelDifficult ReadLevelDifficulty(std::string_view cell) {
    // Trimming comes first, so " Very Hard " is accepted, but the single space between the two
    // words has to match.
    cell = Trim(cell);
    if (EqualsIgnoreCase(cell, "normal")) return LevelData::LevelDifficult::Normal;
    if (EqualsIgnoreCase(cell, "hard")) return LevelData::LevelDifficult::Hard;
    if (EqualsIgnoreCase(cell, "very hard")) return LevelData::LevelDifficult::VeryHard;
    throw FormatError(fmt::format("\"{}\" is not a difficulty", cell));
}

/// Anything but five parts, such as "default" or an empty cell, leaves the level with the common values.
std::optional<std::array<int, 5>> ReadComboValues(std::string_view cell) {
    const auto parts = Split(cell, "/");
    std::array<int, 5> values{};
    // The count must be checked before the transform, which writes one number per part into an
    // array of exactly five. "10/20/30" has three parts and so gives no values and no error.
    if (parts.size() != values.size()) return std::nullopt;
    std::ranges::transform(parts, values.begin(), ParseInt);
    return values;
}

LevelData ConstructLevelData(const CsvRow& row) {
    LevelData level;
    level.DurationRestrictionType = ReadDuration(Cell(row, "duration objective"));
    level.DurationRestrictionValue = IntCell(row, "duration objective value");
    level.MainGoalType = ReadMainGoal(Cell(row, "main objective"));
    level.MainGoalValue = IntCell(row, "main objective value");
    level.SecondaryGoalType =
        ReadOptional<SecondaryLevelGoalType>(Cell(row, "secondary goal"), "Can not parse secondary level goal ({})");
    level.RecommendedBoostToUse =
        ReadOptional<RecommendedBoostType>(Cell(row, "recommended boost"), "Can not parse recommended boost to use {}");
    level.adsPanelType = ReadOptional<ADSPanelType>(Cell(row, "show ads panel"), "Can not parse ADS panel type {}");
    level.EarningPerWaiter = IntCell(row, "earned per waiter served");
    level.EarningPerDish = IntCell(row, "earned per dish served");
    level.EarningPerLike = IntCell(row, "earned per like");
    level.WaiterWaitingTime = static_cast<float>(IntCell(row, "basic waiters waiting time"));
    level.TimeBetweenWaiters = FloatCell(row, "waiter_interval");
    level.DifficultyLevel = ReadLevelDifficulty(Cell(row, "hardlevel"));
    level.MaxDishesInOrder = IntCell(row, "max dishes in order");
    level.RedTimerValue = FloatCell(row, "red_timer_value");
    level.ComboValues = ReadComboValues(Cell(row, "combo_values"));
    return level;
}

// Pairs names and cells by position up to the shorter list: a short row lacks its last columns,
// and cells beyond the header are dropped.
CsvRow NameCells(const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    CsvRow row;
    for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
        // emplace does not replace an existing key, so a false result means that two header cells
        // share a name.
        if (row.emplace(header[i], cells[i]).second) continue;
        throw FormatError(fmt::format("the header has \"{}\" twice", header[i]));
    }
    return row;
}

}  // namespace

LevelsTable LevelsTable::Read(const RestaurantCSV& file) {
    return Parse(file.Levels);
}

LevelsTable LevelsTable::Parse(std::string_view text) {
    const auto data = VerticalCVSData::Read(CsvHelper::SeparateDataToStrings(text));
    LevelsTable table;
    for (const auto& cells : data.values) {
        Reading("level " + cells[0], [&] {
            const LevelData level = ConstructLevelData(NameCells(data.keys, cells));
            // emplace refuses a second row with the same number, where an assignment would
            // silently replace the first.
            if (!table.LevelsData.emplace(ParseInt(cells[0]), level).second) throw FormatError("it occurs twice");
        });
    }
    return table;
}

const LevelData& LevelsTable::Level(int number) const {
    const auto found = LevelsData.find(number);
    if (found == LevelsData.end()) throw FormatError(fmt::format("level {} is missing", number));
    return found->second;
}

}  // namespace vantorel
