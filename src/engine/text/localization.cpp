/*
 * Reads translation tables into one map from key to texts, one text per language, and looks texts
 * up in it. AddTable cuts a table into rows, and AddRow turns a row into an entry with the help of
 * SplitCells. A mistake is thrown as an AssetError, which AddTable catches row by row, so it costs
 * one row and not the table. SetLanguage chooses the column that Get reads.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/base/fault.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

/// The cells of one line. Within quotes a comma is text, and "" is a quote.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::string_view pair = line.substr(i, 2);
        // These pairs are tested before a single quote, or the first half of a doubled quote would
        // close the cell. The line a,"x, ""y""" gives the cells a and x, "y".
        if (pair == "\\n" || (quoted && pair == "\"\"")) {
            cells.back() += pair == "\\n" ? '\n' : '"';
            ++i;
        } else if (line[i] == '"' && (quoted || cells.back().empty())) {
            // A quote opens a quoted stretch only while the cell is still empty; later in an
            // unquoted cell it is plain text.
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    if (quoted) throw AssetError("a quote is not closed");
    return cells;
}

void CheckHeader(std::string_view line) {
    std::string expected = "key";
    for (const Language& language : kLanguages) expected += fmt::format(",{}", language.code);
    if (line != expected) throw AssetError("the first row must be " + expected);
}

void AddRow(Localization::Table& texts, std::string_view line) {
    std::vector<std::string> cells = SplitCells(line);
    if (cells.size() != kLanguages.size() + 1) {
        throw AssetError(
            fmt::format("{} cells, not {} (quote a text with a comma)", cells.size(), kLanguages.size() + 1));
    }
    if (std::ranges::any_of(cells, &std::string::empty)) throw AssetError("a cell is empty");
    Localization::Translations translations;
    std::move(cells.begin() + 1, cells.end(), translations.begin());
    // An existing entry is left alone by emplace, so the first definition of a key stays, even
    // when the second comes from another table.
    if (!texts.emplace(cells[0], std::move(translations)).second) throw AssetError(cells[0] + " is defined twice");
}

}  // namespace

Localization::Localization() {
    for (const std::string& name : ListAssets("texts", ".csv")) AddTable(name, ReadAsset(name));
}

void Localization::AddTable(std::string_view fileName, std::string_view csv) {
    for (int row = 1; !csv.empty(); ++row) {
        // Rows are cut before quotes are looked at, so a quoted cell cannot span two lines. Blank
        // rows and comments count too, which keeps the reported row equal to the line in the file.
        std::string_view line = csv.substr(0, csv.find('\n'));
        // The last row may lack a line feed; the minimum keeps remove_prefix from going past the
        // end.
        csv.remove_prefix(std::min(csv.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        try {
            if (row == 1) {
                CheckHeader(line);
            } else if (!line.empty() && !line.starts_with('#')) {
                AddRow(texts, line);
            }
        } catch (const AssetError& error) {
            ReportFault(fmt::format("{}:{}: {}", fileName, row, error.what()));
        }
    }
}

bool Localization::SetLanguage(std::string_view language) {
    const auto found = std::ranges::find_if(
        kLanguages, [&](const Language& known) { return known.name == language || known.code == language; });
    if (found == kLanguages.end()) return false;
    const auto index = static_cast<std::size_t>(found - kLanguages.begin());
    // The index is stored before subscribers are told, so they already read the new language.
    // Choosing the current language again publishes nothing.
    if (std::exchange(current, index) != index) languageChanged.Publish();
    return true;
}

std::string Localization::Get(std::string_view key, std::span<const std::string> arguments) const {
    const auto found = texts.find(key);
    if (found == texts.end()) {
        ReportFault(fmt::format("unknown text key \"{}\"", key));
        return std::string(key);
    }
    const std::string& pattern = found->second[current];
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // Without a match the number equals the argument count, fails the test below, and the
        // brace is copied as it stands. With the single argument 12, "Level {0}" becomes "Level
        // 12", while {1} would stay in the text.
        const std::size_t number = braced ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments.size();
        if (number < arguments.size()) {
            text += arguments[number];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string TranslateWith(std::string_view key, std::span<const std::string> arguments) {
    return Global<Localization>().Get(key, arguments);
}

}  // namespace engine
