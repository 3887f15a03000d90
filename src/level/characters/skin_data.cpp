/*
 * Turns the rows of tables/skins.csv into SkinData, checking each row against those already read
 * and throwing FormatError on a bad one, and derives a character's rig name from its enumeration
 * name.
 */
#include "level/characters/skin_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/tables/csv.h"
#include "engine/assets/asset_files.h"

namespace vantorel {
namespace {

constexpr char kTable[] = "tables/skins.csv";

template <class Enum>
Enum EnumCell(const CsvRow& row, std::string_view column) {
    if (const auto value = TryParseEnum<Enum>(Cell(row, column))) return *value;
    throw FormatError(fmt::format("unknown {} '{}'", column, Cell(row, column)));
}

}  // namespace

std::vector<SkinData> ReadSkinsTable() {
    std::vector<SkinData> skins;
    for (const CsvRow& row : MyCSVReader::Read(ReadAsset(kTable))) {
        // The number shown in an error counts the header as row 1: the first data row finds no
        // skins yet and is called row 2. This holds because each accepted row adds exactly one
        // entry.
        Reading(fmt::format("{}, row {}", kTable, skins.size() + 2), [&] {
            SkinData skin{Cell(row, "skin"), EnumCell<CharacterType>(row, "character"), Cell(row, "icon"),
                          EnumCell<SkinObtainingMethod>(row, "method"), FloatCell(row, "price")};
            // A skin is one character's once: a second row would leave it unclear which one counts.
            const auto same = [&skin](const SkinData& other) {
                return other.SkinKey == skin.SkinKey && other.Character == skin.Character;
            };
            if (std::ranges::any_of(skins, same)) throw FormatError("the skin is there twice for this character");
            if (skin.ObtainingMethod == SkinObtainingMethod::Coins) {
                throw FormatError("a skin is free, for gems or a special event's prize, never for coins");
            }
            skins.push_back(std::move(skin));
        });
    }
    return skins;
}

std::string RigName(CharacterType character) {
    std::string name = EnumName(character);
    // Plain letter arithmetic, so that FLYNN becomes flynn. It holds for the capitals A to Z only;
    // a digit or underscore in an enumeration name would turn into a different character.
    std::ranges::transform(name, name.begin(), [](char capital) { return static_cast<char>(capital - 'A' + 'a'); });
    return name;
}

}  // namespace vantorel
