#pragma once

#include <span>
#include <string_view>

#include "app/game.h"

namespace vantorel {

/// What the player's command line asks for.
struct CommandLine {
    /// Takes the arguments after the program's name. Throws std::runtime_error, with one line, for a mistake.
    static CommandLine Parse(std::span<const std::string_view> arguments);

    bool help = false;
    bool version = false;
    GameOptions game;
};

/// Applies --data-dir, --size or --settings, which every program over the game takes. Returns false for any other
/// option, and throws std::runtime_error for a bad value.
bool ApplyGameOption(GameOptions& options, std::string_view option, std::string_view value);

}  // namespace vantorel
