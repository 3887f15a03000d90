#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/parse.h"

// The table readers. Rows end at a line feed or carriage return and empty rows vanish; cells end at a comma, with no
// quoting. A malformed table throws FormatError.
namespace vantorel {

template <class T>
using TextMap = std::map<std::string, T, std::less<>>;
/// Column name to cell.
using CsvRow = TextMap<std::string>;

/// The entry under `name`; throws FormatError when there is none.
const std::string& Cell(const CsvRow& row, std::string_view name);
/// As Cell, and the error for a bad number names the column.
int IntCell(const CsvRow& row, std::string_view name);
float FloatCell(const CsvRow& row, std::string_view name);

/// Runs `read`, and puts `place` (a file, region, row or column) before the message of any error that it throws.
void Reading(std::string_view place, const std::function<void()>& read);

namespace CsvHelper {
std::vector<std::string> SeparateDataToStrings(std::string_view csvData);
/// The cells of one row; it must have `minimumCells`.
std::vector<std::string> SeparateDataStringToElements(std::string_view row, size_t minimumCells = 0);
}  // namespace CsvHelper

/// Rows of a key and a value, with no header. A repeated key keeps its first value.
struct SimpleCsvDictionary {
    static SimpleCsvDictionary Read(std::string_view csvData);

    CsvRow Data;
};

/// A header, then rows that are named by their first cell.
struct VerticalCsvDictionary {
    static VerticalCsvDictionary Read(std::string_view csvData);

    TextMap<CsvRow> Data;
};

/// A header and rows of cells, all by position.
struct VerticalCVSData {
    static VerticalCVSData Read(const std::vector<std::string>& rows);

    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> values;
};

namespace MyCSVReader {
/// The rows under the header, without those whose first cell is empty. Cells lose surrounding quotes and every
/// backslash. Never fails.
std::vector<CsvRow> Read(std::string_view csvData);
/// One row as Read gives it; empty for a row that Read skips.
CsvRow ReadRow(const std::vector<std::string>& header, std::string_view line);
}  // namespace MyCSVReader

namespace CSVRegionsReader {
/// Splits a file into the tables between ";REGION_START,name," and ";REGION_END": name to body.
TextMap<std::string> GetRegions(std::string_view data);
}  // namespace CSVRegionsReader

}  // namespace vantorel
