#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace vantorel::driver {

/// The rest of a command's line. A read that finds something else throws DriverError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool AtEnd() const { return rest.empty(); }
    bool NextIsNumber() const;
    /// "Double quotes" make one word of several.
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    /// A whole number that is not negative.
    int Count();
    /// A length of play: not negative, and at most a day.
    float Seconds();
    float SecondsOr(float fallback) { return AtEnd() ? fallback : Seconds(); }
    /// A pixel of the screen.
    Vec2 Point();
    /// All that is left, as it stands.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest;
};

/// One word of the script language. Defining one in any file of commands/ is all that it takes to add it:
///
///     const Command kWait{"wait", "SECONDS", "lets time pass", [](Driver& driver, Arguments& arguments) {...}};
struct Command {
    using Action = void (*)(Driver&, Arguments&);
    Command(std::string_view name, std::string_view usage, std::string_view help, Action run);

    std::string_view name;
    std::string_view usage;
    std::string_view help;
    Action run;
};

const Command& FindCommand(std::string_view name);
/// A line for each command, by name.
std::string CommandHelp();

}  // namespace vantorel::driver
