#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// What a build is set up with: server addresses, keys and links. Every setting and its default is listed in
/// settings_table.h; `--settings FILE` overrides some of them. Asking for a name that is not listed throws.
class Settings {
public:
    Settings();
    /// Reads a JSON object such as {"network.reachable": false}.
    /// Throws std::runtime_error, with one line that names the file and the mistake.
    static Settings FromFile(const std::string& path);

    const std::string& Text(std::string_view name) const;
    bool Flag(std::string_view name) const;
    double Number(std::string_view name) const;

    /// Throws std::runtime_error for an unknown name or a value of the wrong kind.
    void Set(std::string_view name, std::string_view value);

private:
    std::map<std::string_view, std::string> values;
};

}  // namespace platform
