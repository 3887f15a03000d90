// The texts and the code must agree, also on screens that no journey opens. So these tests read the sources.

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using Texts = EngineTest;

struct KeyTaker {
    std::string_view opening;
    /// Which of its arguments is a text key.
    int argument;
};

constexpr KeyTaker kKeyTakers[] = {
    {"Translate(", 0},      {"SetKey(", 0},          {"ui::Text(", 1},           {"ui::Title(", 1},
    {"ui::TextButton(", 2}, {"ui::Tab(", 2},         {"ui::IconTextButton(", 3}, {"ui::TextField(", 2},
    {".title = ", 0},       {"ShowSignInSheet(", 1}, {"AddLinkButton(", 2},
};

/// The keys that the code puts together with a number or a name, for which * stands.
constexpr const char* kComposed[] = {
    "[HD]_R*_T*",  "T&[AE]_Con*", "OtherConversation_*", "room_*R[0-9]*", "speaker_*",
    "character_*", "skin_*Skin",  "bank_*_name",         "bank_*_info",   "bank_*pack",
    "advert_*",    "news_*",      "difficulty_*",        "shop_fryer_*",  "UnlockPlate*"};

std::string ReadAll(std::string_view folder) {
    std::ostringstream text;
    const auto root = std::filesystem::path(VANTOREL_SOURCE_DIR) / folder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file() && file.file_size() > 0) text << std::ifstream(file.path()).rdbuf() << '\n';
    }
    return text.str();
}

/// The string literals that an argument can be: itself, or the branches of its `?:`. `code` begins after the "(".
std::vector<std::string> LiteralsOf(std::string_view code, int argument) {
    std::vector<std::string> literals;
    int depth = 0;
    for (std::size_t at = 0; at < code.size() && depth >= 0 && argument >= 0; ++at) {
        const char c = code[at];
        if (c == '(' || c == '{') ++depth;
        if (c == ')' || c == '}') --depth;
        if (depth == 0 && (c == ',' || c == ';')) --argument;
        if (depth == 0 && argument == 0 && c == '+') return {};
        if (c != '"') continue;
        const std::size_t end = code.find('"', at + 1);
        if (depth == 0 && argument == 0 && end > at + 1) literals.emplace_back(code.substr(at + 1, end - at - 1));
        at = end;
    }
    return literals;
}

TEST_F(Texts, EveryKeyThatTheCodeSpellsOutHasAText) {
    const std::string code = ReadAll("src");
    for (const auto& [opening, argument] : kKeyTakers) {
        int found = 0;
        for (auto at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
            for (const std::string& key : LiteralsOf(std::string_view(code).substr(at + opening.size()), argument)) {
                EXPECT_TRUE(Global<Localization>().HasKey(key)) << key;
                ++found;
            }
        }
        EXPECT_GT(found, 0) << opening << " is no longer used like this";
    }
}

/// The cells of the tables and the words of the room files, where a key stands whole.
std::set<std::string, std::less<>> CellsOf(std::string_view data) {
    constexpr std::string_view kBetweenCells = ",;\n\r\t \"";
    std::set<std::string, std::less<>> cells;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t end = std::min(data.find_first_of(kBetweenCells, at), data.size());
        if (end > at) cells.emplace(data.substr(at, end - at));
        at = end + 1;
    }
    return cells;
}

TEST_F(Texts, EveryTextIsAskedForSomewhere) {
    const std::string code = ReadAll("src");
    const auto data = CellsOf(ReadAll("assets/tables") + ReadAll("assets/rooms"));
    for (const auto& entry : Global<Localization>().Texts()) {
        const std::string& key = entry.first;
        const bool isComposed =
            std::ranges::any_of(kComposed, [&](const char* pattern) { return fnmatch(pattern, key.c_str(), 0) == 0; });
        // The shop's headings hold their keys in braces.
        const bool isNamed =
            code.find('"' + key + '"') != code.npos || code.find('{' + key + '}') != code.npos || data.contains(key);
        EXPECT_TRUE(isComposed || isNamed) << key;
    }
}

}  // namespace
}  // namespace vantorel
