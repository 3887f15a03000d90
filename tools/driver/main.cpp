#include <fmt/format.h>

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
    const std::vector<std::string> parts = Split(text, "-T:");
    if (parts.size() != 6) throw DriverError("--now takes a time such as 2026-03-07T21:05:00");
    const auto part = [&](int index) { return ParseInt(parts[index]); };
    const DateTime time = MakeDateTime(part(0), part(1), part(2), part(3), part(4), part(5));
    return platform::UtcTime(std::chrono::duration_cast<platform::UtcTime::duration>(time.time_since_epoch()));
}

void ReadOption(const std::string& name, const std::string& value, driver::DriverOptions& options) {
    if (ApplyGameOption(options.game, name, value)) return;
    if (name == "--seed") {
        options.game.seed = static_cast<std::uint64_t>(ParseInt(value));
    } else if (name == "--now") {
        options.game.fixedTime = ReadTime(value);
    } else if (name == "--set") {
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) throw DriverError("--set takes KEY=VALUE");
        options.savedValues.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (!ApplyGameOption(options.game, name, value)) {
        throw DriverError(fmt::format("unknown option {}", name));
    }
}

Invocation ReadArguments(const std::vector<std::string>& arguments) {
    Invocation invocation;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--verbose") {
            invocation.verbose = true;
        } else if (arguments[i] == "--no-lessons") {
            invocation.options.skipsLessons = true;
        } else if (arguments[i].starts_with("--")) {
            if (i + 1 == arguments.size()) throw DriverError(fmt::format("{} needs a value", arguments[i]));
            ReadOption(arguments[i], arguments[i + 1], invocation.options);
            ++i;
        } else if (!std::exchange(invocation.script, arguments[i]).empty()) {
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
    const LogRedirect log([&](LogLevel level, std::string_view line) {
        if (invocation.verbose || level != LogLevel::Info) std::cerr << line << '\n';
    });
    driver::Driver driver(invocation.options, std::cout);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) driver.RunLine(line, number);
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments == std::vector<std::string>{"--help"}) {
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
