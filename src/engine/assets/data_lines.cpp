/*
 * Cuts text into lines of words and reads each through a cursor. SplitDataLines gives every line
 * its place, as file and number, and DataLine moves next along the words. The typed reads go
 * through Word, which refuses to run past the end, and a failed read ends in Fail, which puts the
 * place before the message.
 */
#include "engine/assets/data_lines.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/assets/asset_files.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class T>
std::optional<T> Parse(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is refused, as is "3.5" for an int; isfinite also
    // rules out "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> SplitWords(std::string_view line, std::string_view place) {
    std::vector<std::string> words;
    for (size_t start = line.find_first_not_of(kBlanks); start != line.npos;) {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;
        // A quoted word runs to the next quote, blanks included, and may be empty.
        const size_t end = line.find_first_of(quoted ? "\"" : kBlanks, start);
        if (quoted && end == line.npos) throw AssetError(fmt::format("{}: a quote is not closed", place));
        // For an unquoted last word, end is npos, and substr cuts the huge count down to what is
        // left.
        const std::string_view word = line.substr(start, end - start);
        // Only an unquoted # standing alone starts a comment; "#a" stays a word.
        if (word == "#" && !quoted) break;
        words.emplace_back(word);
        start = end == line.npos ? end : line.find_first_not_of(kBlanks, end + 1);
    }
    return words;
}

}  // namespace

DataLine::DataLine(std::string place, std::vector<std::string> words)
    : place(std::move(place)), words(std::move(words)) {}

std::string_view DataLine::Peek() const {
    return AtEnd() ? std::string_view() : words[next];
}

bool DataLine::Accept(std::string_view word) {
    if (AtEnd() || words[next] != word) return false;
    ++next;
    return true;
}

bool DataLine::NextIsNumber() const {
    // At the end of the line Peek is empty, which does not parse, so the answer is false.
    return Parse<float>(Peek()).has_value();
}

std::string DataLine::Word() {
    if (AtEnd()) Fail("the line ends too early");
    return words[next++];
}

float DataLine::Number() {
    const std::string word = Word();
    const auto value = Parse<float>(word);
    if (!value) Fail(fmt::format("expected a number, found '{}'", word));
    return *value;
}

int DataLine::Integer() {
    const std::string word = Word();
    const auto value = Parse<int>(word);
    if (!value) Fail(fmt::format("expected a whole number, found '{}'", word));
    return *value;
}

glm::vec2 DataLine::Pair() {
    // Braces guarantee that x is read before y.
    return {Number(), Number()};
}

DataLine DataLine::Fields(char separator) {
    // Starts with one field, and empty fields are kept: "a::b" cut at the colon gives "a", an
    // empty word and "b".
    std::vector<std::string> fields(1);
    for (const char letter : Word()) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return {place, std::move(fields)};
}

void DataLine::ExpectEnd() const {
    if (!AtEnd()) Fail(fmt::format("unexpected '{}'", Peek()));
}

void DataLine::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", place, problem));
}

std::vector<DataLine> SplitDataLines(std::string_view text, std::string_view file) {
    std::vector<DataLine> lines;
    // Dropped lines raise the number too, so places match the lines of the file.
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        std::string place = fmt::format("{}:{}", file, number);
        auto words = SplitWords(text.substr(0, end), place);
        if (!words.empty()) lines.emplace_back(std::move(place), std::move(words));
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<DataLine> ReadDataLines(std::string_view asset) {
    // The text is a temporary that lives until this call is done; the lines hold their own copies
    // of the words.
    return SplitDataLines(ReadAsset(asset), asset);
}

}  // namespace engine
