/*
 * Reads the art folder's index files into one table of pages and sprites, and answers lookups from
 * it. The table is built at the first lookup or page query: each sprite is put on the page last
 * read, and all sprites are then sorted by name. A Sprite holds just a pointer into this table, so
 * the vectors must not change once the constructor is done.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/asset_files.h"
#include "engine/assets/data_lines.h"

namespace engine {
namespace {

/// What the art builder's index files say. Read once and never changed.
class Catalog {
public:
    Catalog() {
        for (const std::string& index : ListAssets("art", "/index.txt")) ReadIndex(index);
        // Both lookups search by this order. Sorting moves the elements, so it must come before a
        // pointer to one is given out.
        std::ranges::sort(sprites, {}, &SpriteInfo::name);
    }

    /// The sprites from the first whose name is not before `name`.
    std::span<const SpriteInfo> From(std::string_view name) const {
        const auto nameOf = [](const SpriteInfo& info) { return std::string_view(info.name); };
        return {std::ranges::lower_bound(sprites, name, {}, nameOf), sprites.end()};
    }

    const SpriteInfo* Find(std::string_view name) const {
        const auto rest = From(name);
        return !rest.empty() && rest.front().name == name ? &rest.front() : nullptr;
    }

    std::vector<AtlasPage> pages;

private:
    void ReadIndex(const std::string& index) {
        // Keeps the slash, so "art/ui/index.txt" gives "art/ui/", and without a slash npos + 1
        // wraps to 0 and leaves it empty.
        const std::string folder = index.substr(0, index.rfind('/') + 1);
        for (DataLine& line : ReadDataLines(index)) {
            if (line.Accept("page")) {
                // A braced list is evaluated from left to right, so the name, width and height are
                // read in the order of the line.
                pages.push_back({static_cast<int>(pages.size()), folder + line.Word(), line.Integer(), line.Integer()});
            } else if (!pages.empty() && line.Accept("sprite")) {
                sprites.push_back(ReadSprite(line, pages.back()));
            } else {
                line.Fail("expected a page or one of its sprites");
            }
        }
    }

    static SpriteInfo ReadSprite(DataLine& line, const AtlasPage& page) {
        const glm::vec2 pageSize(page.width, page.height);
        SpriteInfo info{.name = line.Word(), .page = page.id};
        info.uvMin = line.Pair() / pageSize;
        // The second pair is a size, not a corner: on a page of 1024 by 512, "256 128 128 64"
        // gives uvMin (0.25, 0.25) and uvMax (0.375, 0.375).
        info.uvMax = info.uvMin + line.Pair() / pageSize;
        info.size = line.Pair();
        info.pivot = line.Pair();
        info.slice = {line.Number(), line.Number(), line.Number(), line.Number()};
        // A line may end after the slice, but if it goes on, the coverage comes first, before any
        // outline or opaque box.
        if (!line.AtEnd()) ReadCoverage(line, info);
        // The size in pixels of the page, which may differ from info.size in design pixels.
        const glm::vec2 pixels = (info.uvMax - info.uvMin) * pageSize;
        if (line.Accept("outline")) ReadOutline(line, info, pixels);
        if (line.Accept("opaque")) {
            info.opaqueBox.min = line.Pair() / pixels;
            info.opaqueBox.max = line.Pair() / pixels;
            info.hasOpaqueBox = true;
        }
        line.ExpectEnd();
        return info;
    }

    static void ReadOutline(DataLine& line, SpriteInfo& info, glm::vec2 pixels) {
        const int corners = line.Integer();
        if (corners < 3) line.Fail("expected an outline of at least three corners");
        for (int corner = 0; corner < corners; ++corner) {
            info.outline.push_back(glm::clamp(line.Pair() / pixels, glm::vec2(0), glm::vec2(1)));
        }
        // The shoelace formula: the sum over all edges, the closing one included, is twice the
        // signed area. The corners (0, 0), (1, 0), (1, 1), (0, 1) add 0 + 1 + 1 + 0 = 2, a share
        // of 1.
        float twiceArea = 0;
        for (std::size_t i = 0; i < info.outline.size(); ++i) {
            const glm::vec2 a = info.outline[i];
            const glm::vec2 b = info.outline[(i + 1) % info.outline.size()];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        info.outlineShare = std::abs(twiceArea) / 2;
    }

    static void ReadCoverage(DataLine& line, SpriteInfo& info) {
        const std::string digits = line.Word();
        constexpr int kDigits = 4;
        if (digits.size() != SpriteCoverage::kCells * kDigits) line.Fail("expected a coverage of 64 hex digits");
        for (int row = 0; row < SpriteCoverage::kCells; ++row) {
            const std::string_view part = std::string_view(digits).substr(row * kDigits, kDigits);
            std::uint16_t bits = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), bits, 16);
            // from_chars stops without an error at the first character that is no hex digit, so
            // "12g4" is caught only by the check of the end.
            if (error != std::errc() || end != part.data() + part.size()) line.Fail("expected hex digits of coverage");
            info.coverage.rows[row] = bits;
        }
        info.hasCoverage = true;
    }

    std::vector<SpriteInfo> sprites;
};

const Catalog& TheCatalog() {
    static const Catalog catalog;
    return catalog;
}

}  // namespace

Sprite::Sprite(std::string_view name) : info(name.empty() ? nullptr : TheCatalog().Find(name)) {
    if (info || name.empty()) return;
    const size_t slash = name.find('/');
    if (slash == name.npos) throw AssetError(fmt::format("Unknown sprite '{}': names are <atlas>/<symbol>", name));
    throw AssetError(fmt::format("Unknown sprite '{}': no sheet in assets/art/{} has a symbol '{}'", name,
                                 name.substr(0, slash), name.substr(slash + 1)));
}

bool Sprite::Exists(std::string_view name) {
    return TheCatalog().Find(name) != nullptr;
}

std::vector<Sprite> Sprite::All(std::string_view prefix) {
    std::vector<Sprite> found;
    for (const SpriteInfo& info : TheCatalog().From(prefix)) {
        // Names with the same prefix lie together in the sorted table, so the first that differs
        // ends the search.
        if (!info.name.starts_with(prefix)) break;
        found.emplace_back().info = &info;
    }
    return found;
}

const AtlasPage& Sprite::Page() const {
    return TheCatalog().pages[Info().page];
}

void Sprite::ThrowEmpty() {
    throw AssetError("An empty sprite has no size, pivot or page");
}

std::span<const AtlasPage> AtlasPages() {
    return TheCatalog().pages;
}

}  // namespace engine
