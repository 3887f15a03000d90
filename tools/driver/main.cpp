/*
 * Turns the command line into an Invocation and feeds the script to a Driver one line at a time.
 * Bad options, unreadable scripts and exceptions from commands all end up in main, which prints
 * the message and returns 1. The driver is given stdout and the log goes to stderr, so a program
 * that reads the answers does not find log lines among them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "core/save/date_time.h"
#include "core/text/parse.h"
#include "driver/command.h"
#include "engine/base/log.h"

namespace {

using namespace vantorel;
using driver::DriverError;

constexpr auto kUsage = R"(Usage: vantorel-drive [OPTION]... SCRIPT
Plays the game without a display. SCRIPT has one command a line; - is standard input.

  --data-dir DIR            keep the save there, not in a temporary folder
  --settings FILE           server addresses, keys and links
  --seed N
  --now 2026-03-07T21:05:00
  --size WxH
  --set KEY=VALUE           write to the save store before the start
  --no-lessons              skip the prologue and every lesson
  --verbose                 show the game's whole log, not only its warnings

Commands:
)";

struct Invocation {
    driver::DriverOptions options;
    std::string script;
    bool verbose = false;
};

platform::UtcTime ReadTime(const std::string& text) {
    const std::vector<std::string> parts = Split(text, "-T");
    std::optional<DateTime> time;
    // 2026-03-07T21:05:00 splits into 2026, 03, 07 and 21:05:00, and is put together again as
    // 03/07/2026 21:05:00, month first. Any other number of parts leaves the time empty, which is
    // refused below.
    if (parts.size() == 4) time = TryParseDateTime(fmt::format("{}/{}/{} {}", parts[1], parts[2], parts[0], parts[3]));
    if (!time) throw DriverError(fmt::format("--now takes a time such as 2026-03-07T21:05:00, not \"{}\"", text));
    return platform::UtcTime(std::chrono::duration_cast<platform::UtcTime::duration>(time->time_since_epoch()));
}

std::uint64_t ReadSeed(const std::string& text) {
    const auto seed = TryParseLong(text);
    // Read as a signed number so that a negative seed is refused; the cast below would turn it
    // into a huge one.
    if (!seed || *seed < 0) throw DriverError(fmt::format("--seed takes a whole number from 0, not \"{}\"", text));
    return static_cast<std::uint64_t>(*seed);
}

std::pair<std::string, std::string> ReadSavedValue(const std::string& text) {
    const std::size_t equals = text.find('=');
    // The first equals sign divides, so a=b=c saves b=c under a. The value may be empty, the key
    // may not.
    if (equals == 0 || equals == text.npos) throw DriverError(fmt::format("--set takes KEY=VALUE, not \"{}\"", text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

void ReadOption(const std::string& name, const std::string& value, driver::DriverOptions& options) {
    if (name == "--seed") {
        options.game.seed = ReadSeed(value);
    } else if (name == "--now") {
        options.game.fixedTime = ReadTime(value);
    } else if (name == "--set") {
        // Repeated --set options add up in their order, while a later --seed or --now replaces the
        // earlier one.
        options.savedValues.push_back(ReadSavedValue(value));
    } else if (!ApplyGameOption(options.game, name, value)) {
        throw DriverError(fmt::format("unknown option \"{}\" (see --help)", name));
    }
}

Invocation ReadArguments(const std::vector<std::string>& arguments) {
    Invocation invocation;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // These two options take no value. A lone - is no option and falls through to become the
        // script.
        if (arguments[i] == "--verbose") {
            invocation.verbose = true;
        } else if (arguments[i] == "--no-lessons") {
            invocation.options.skipsLessons = true;
        } else if (arguments[i].starts_with('-') && arguments[i] != "-") {
            const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
            ReadOption(arguments[i], hasValue ? arguments[i + 1] : "", invocation.options);
            ++i;
        } else if (!std::exchange(invocation.script, arguments[i]).empty()) {
            // The exchange has stored this argument and returned the earlier script, so a
            // non-empty result means a second one.
            throw DriverError("more than one script");
        }
    }
    if (invocation.script.empty()) throw DriverError("no script; see --help");
    return invocation;
}

// Line by line, so that another program can steer the game through a pipe.
void Play(const Invocation& invocation) {
    std::ifstream file;
    if (invocation.script != "-") {
        file.open(invocation.script);
        if (!file) throw DriverError(fmt::format("cannot read {}", invocation.script));
    }
    std::istream& script = file.is_open() ? file : std::cin;
    // Set up before the driver and destroyed after it, so that lines logged while it starts and
    // ends are caught too.
    const LogRedirect log([&](LogLevel level, std::string_view line) {
        if (invocation.verbose || level != LogLevel::Info) std::cerr << line << '\n';
    });
    driver::Driver driver(invocation.options, std::cout);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) driver.RunLine(line, number);
    // The loop also stops at a plain end of input; only a read error sets bad.
    if (script.bad()) throw DriverError(fmt::format("cannot read {}", invocation.script));
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for before anything is parsed, so it works beside wrong options and without a script.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << kUsage << driver::CommandHelp();
        return 0;
    }
    try {
        Play(ReadArguments(arguments));
    } catch (const std::exception& error) {
        std::cerr << "vantorel-drive: " << error.what() << '\n';
        return 1;
    }
}
