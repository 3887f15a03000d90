#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace art {

/// A `<symbol>` of a sheet, which becomes one sprite.
struct Symbol {
    std::string id;
    std::string place;  ///< File, line and id, for error messages.
    float width = 0;
    float height = 0;
    std::array<float, 2> pivot{0.5f, 0.5f};  ///< A fraction of the size, from the bottom left.
    std::array<float, 4> slice{};            ///< Left, top, right, bottom.
    float scale = 1;                         ///< Image pixels to a design pixel.
};

/// An `href="#id"` or `url(#id)`.
struct Reference {
    std::string id;
    std::string place;
};

/// One SVG file.
struct Sheet {
    std::string content;  ///< The markup inside the root element.
    std::vector<Symbol> symbols;
    std::set<std::string> ids;
    std::vector<Reference> references;
};

std::string ReadFile(const std::filesystem::path& file);

/// Throws an error that names the file, line and symbol of the first mistake.
Sheet ReadSheet(const std::filesystem::path& file);

/// Lets `sheet` use what `shared` defines. Where both have an id, the sheet's own holds.
void Include(Sheet& sheet, const Sheet& shared);

/// Throws if the sheet refers to an id that it does not have: such a shape would silently be left out.
void CheckReferences(const Sheet& sheet);

}  // namespace art
