#pragma once

#include <fmt/core.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace engine {

struct Language {
    std::string_view name;        ///< As the game and the stored settings know it.
    std::string_view code;        ///< Its column in the text tables.
    std::string_view nativeName;  ///< As its speakers write it.
};

inline constexpr std::array<Language, 2> kLanguages = {{{"English", "en", "English"}, {"Spanish", "es", "Español"}}};

/// The texts of assets/texts/*.csv (columns `key,en,es`), reached by `Global<Localization>()`.
/// In a text, {0}, {1}... stand for arguments and \n breaks the line; a cell with a comma is quoted.
/// A row that begins with # is a comment.
class Localization {
public:
    using Translations = std::array<std::string, kLanguages.size()>;
    using Table = std::map<std::string, Translations, std::less<>>;

    /// Loads the tables. A mistake in one is reported as a fault that names the file and row; the other rows count.
    Localization();
    /// Adds the rows of one more table.
    void AddTable(std::string_view fileName, std::string_view csv);

    const Language& CurrentLanguage() const { return kLanguages[current]; }
    /// Takes a language's name or code. Returns false, and changes nothing, for one that the game does not speak.
    bool SetLanguage(std::string_view language);

    bool HasKey(std::string_view key) const { return texts.contains(key); }
    /// An unknown key is reported as a fault, and comes back as the text.
    std::string Get(std::string_view key, std::span<const std::string> arguments = {}) const;
    const Table& Texts() const { return texts; }

    Signal<> languageChanged;

private:
    Table texts;
    std::size_t current = 0;
};

std::string TranslateWith(std::string_view key, std::span<const std::string> arguments);

/// The text of `key` in the player's language: `Translate("level_number", 12)`.
template <class... Args>
std::string Translate(std::string_view key, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> arguments = {fmt::format("{}", args)...};
    return TranslateWith(key, arguments);
}

}  // namespace engine
