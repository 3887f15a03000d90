/*
 * Turns CSV text into lookup tables in three stages: text to rows, rows to cells, cells to maps or
 * positional lists. The readers share the two CsvHelper functions, so they agree on where rows and
 * cells end, and they keep no state between calls. GetRegions comes before them for a file that
 * holds several tables, since each body it returns is CSV text of its own. Typed access to a
 * finished row goes through Cell, which makes a missing column an error.
 */
#include "core/tables/csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vantorel {

const std::string& Cell(const CsvRow& row, std::string_view name) {
    const auto found = row.find(name);
    if (found == row.end()) throw FormatError(fmt::format("\"{}\" is missing", name));
    return found->second;
}

int IntCell(const CsvRow& row, std::string_view name) {
    const std::string& cell = Cell(row, name);
    int value = 0;
    Reading(name, [&] { value = ParseInt(cell); });
    return value;
}

float FloatCell(const CsvRow& row, std::string_view name) {
    const std::string& cell = Cell(row, name);
    float value = 0;
    Reading(name, [&] { value = ParseFloat(cell); });
    return value;
}

// Calls can be nested, and each level adds its place in front, so the message reads from the
// outermost place inwards, as in "row 3: TaskID: ...". Whatever std::exception `read` throws
// leaves here as a FormatError, so callers need to catch only that type.
void Reading(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", place, error.what()));
    }
}

std::vector<std::string> CsvHelper::SeparateDataToStrings(std::string_view csvData) {
    // A CR LF pair counts as two separators with an empty piece between them: "a\r\nb" gives "a",
    // "", "b". The erase removes that piece along with the blank lines.
    auto rows = Split(csvData, "\n\r");
    std::erase(rows, "");
    return rows;
}

std::vector<std::string> CsvHelper::SeparateDataStringToElements(std::string_view row, size_t minimumCells) {
    auto cells = Split(row, ",");
    if (cells.size() < minimumCells) throw FormatError(fmt::format("row \"{}\" needs {} cells", row, minimumCells));
    return cells;
}

SimpleCsvDictionary SimpleCsvDictionary::Read(std::string_view csvData) {
    SimpleCsvDictionary table;
    for (const std::string& row : CsvHelper::SeparateDataToStrings(csvData)) {
        const auto cells = CsvHelper::SeparateDataStringToElements(row, 2);
        // Cells after the second are ignored, and emplace leaves an existing key as it is.
        table.Data.emplace(cells[0], cells[1]);
    }
    return table;
}

VerticalCsvDictionary VerticalCsvDictionary::Read(std::string_view csvData) {
    const auto [header, rows] = VerticalCVSData::Read(CsvHelper::SeparateDataToStrings(csvData));
    VerticalCsvDictionary table;
    for (const auto& cells : rows) {
        const std::string& name = cells[0];
        // This check keeps header[i] within bounds below. A shorter row is accepted, and its
        // missing columns are simply absent from the entry.
        if (cells.size() > header.size()) throw FormatError(fmt::format("row \"{}\" is longer than the header", name));
        // Rows with the same name share one entry. They may add different columns to it, but a
        // column that is already there is an error.
        CsvRow& entry = table.Data[name];
        for (size_t i = 1; i < cells.size(); ++i) {
            // A column without a heading is skipped; emplace reports false when the entry already
            // has the column.
            if (header[i].empty() || entry.emplace(header[i], cells[i]).second) continue;
            throw FormatError(fmt::format("row \"{}\" has \"{}\" twice", name, header[i]));
        }
    }
    return table;
}

VerticalCVSData VerticalCVSData::Read(const std::vector<std::string>& rows) {
    if (rows.empty()) throw FormatError("Empty array can not be parsed to CSVData");
    VerticalCVSData table;
    table.keys = CsvHelper::SeparateDataStringToElements(rows[0]);
    for (size_t i = 1; i < rows.size(); ++i) table.values.push_back(CsvHelper::SeparateDataStringToElements(rows[i]));
    return table;
}

std::vector<CsvRow> MyCSVReader::Read(std::string_view csvData) {
    const auto lines = CsvHelper::SeparateDataToStrings(csvData);
    if (lines.empty()) return {};
    const auto header = CsvHelper::SeparateDataStringToElements(lines[0]);
    std::vector<CsvRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (CsvRow row = ReadRow(header, lines[i]); !row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

CsvRow MyCSVReader::ReadRow(const std::vector<std::string>& header, std::string_view line) {
    const auto cells = CsvHelper::SeparateDataStringToElements(line);
    // Split gives at least one piece even for an empty line, so cells[0] exists.
    if (cells[0].empty()) return {};
    CsvRow row;
    // Surplus cells and surplus headings are both dropped, so a row of the wrong length is not an
    // error here.
    for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
        if (Trim(header[i]).empty()) continue;
        // Quotes go first, then backslashes, so an escaped quote inside the text survives: "a\"b"
        // in quotes becomes a"b.
        std::string cell(Trim(cells[i], "\""));
        std::erase(cell, '\\');
        row[header[i]] = std::move(cell);
    }
    return row;
}

TextMap<std::string> CSVRegionsReader::GetRegions(std::string_view data) {
    constexpr std::string_view kStart = ";REGION_START,";
    constexpr std::string_view kEnd = ";REGION_END";
    constexpr size_t kNone = std::string_view::npos;

    TextMap<std::string> regions;
    for (size_t at = data.find(kStart); at != kNone; at = data.find(kStart, at)) {
        // A marker in the middle of a line is not a region. `at` has moved past it by then, so the
        // search goes on instead of finding it again.
        const bool startsLine = at == 0 || data[at - 1] == '\n';
        at += kStart.size();
        if (!startsLine) continue;
        const size_t nameEnd = data.find_first_of(",\r\n", at);
        const std::string name(data.substr(at, nameEnd - at));
        // Skips the commas that follow the name on the marker line. The body then begins with that
        // line's own line break, which the row splitter discards.
        const size_t bodyStart = data.find_first_not_of(',', nameEnd);
        at = data.find(kEnd, bodyStart);
        if (at == kNone) throw FormatError(fmt::format("region \"{}\" has no end", name));
        // A repeated region name keeps the last body.
        regions[name] = data.substr(bodyStart, at - bodyStart);
    }
    if (regions.empty()) throw FormatError("the file has no regions");
    return regions;
}

}  // namespace vantorel
