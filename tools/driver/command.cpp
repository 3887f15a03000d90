/*
 * Reads the words of a script line as typed arguments and keeps the table that leads from a
 * command's name to its code. Word cuts the next word off the front of `rest`, and the typed reads
 * build on it, so handlers must read in the order of the line. A Command enters itself in the
 * table when it is constructed; FindCommand and CommandHelp only look there.
 */
#include "driver/command.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/text/parse.h"
#include "engine/render/screen.h"

namespace vantorel::driver {
namespace {

constexpr char kBlanks[] = " \t";
constexpr float kLongestPlay = 24 * 60 * 60;

/// Filled before main, and only read afterwards.
std::map<std::string_view, const Command*>& Table() {
    // A static inside the function exists as soon as the first Command asks for it, whichever
    // source file is initialised first.
    static std::map<std::string_view, const Command*> table;
    return table;
}

}  // namespace

bool Arguments::NextIsNumber() const {
    return TryParseFloat(rest.substr(0, rest.find_first_of(kBlanks))).has_value();
}

std::string Arguments::Word() {
    if (AtEnd()) throw DriverError("an argument is missing");
    const bool quoted = rest.starts_with('"');
    if (quoted) rest.remove_prefix(1);
    if (quoted && rest.find('"') == rest.npos) throw DriverError("the closing quote is missing");
    const std::string word(rest.substr(0, rest.find_first_of(quoted ? "\"" : kBlanks)));
    // Skips the word and the quote or blank after it: `a b" 5` loses 4 characters and leaves `5`.
    // The min is for a last word with nothing behind it, where substr would throw.
    rest = Trim(rest.substr(std::min(rest.size(), word.size() + 1)));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    if (const auto number = TryParseFloat(word)) return *number;
    throw DriverError(fmt::format("\"{}\" is not a number", word));
}

int Arguments::Count() {
    const std::string word = Word();
    if (const auto count = TryParseInt(word); count && *count >= 0) return *count;
    throw DriverError(fmt::format("\"{}\" is not a count", word));
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0 || seconds > kLongestPlay) throw DriverError(fmt::format("seconds go from 0 to {}", kLongestPlay));
    return seconds;
}

Vec2 Arguments::Point() {
    const float x = Number();
    const Vec2 point{x, Number()};
    if (Rect{{0, 0}, Screen::Size()}.Contains(point)) return point;
    throw DriverError(fmt::format("{} {} is off the screen", point.x, point.y));
}

std::string Arguments::Rest() {
    // A quoted text goes through Word, so anything after its closing quote stays behind for
    // ExpectEnd to refuse.
    if (AtEnd() || rest.starts_with('"')) return Word();
    return std::string(std::exchange(rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw DriverError(fmt::format("unexpected \"{}\"", rest));
}

Command::Command(std::string_view name, std::string_view usage, std::string_view help, Action run)
    : name(name), usage(usage), help(help), run(run) {
    // Keeps the address, so a Command must outlive every lookup. A second one of the same name
    // replaces the first.
    Table()[name] = this;
}

const Command& FindCommand(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) throw DriverError("no such command");
    return *found->second;
}

std::string CommandHelp() {
    std::string text;
    for (const auto& [name, command] : Table()) {
        text += fmt::format("  {:<26}{}\n", fmt::format("{} {}", name, command->usage), command->help);
    }
    return text;
}

}  // namespace vantorel::driver
