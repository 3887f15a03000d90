// Turns a folder of SVG sheets into atlas pages and their index. See docs/assets.md.

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "atlas.h"
#include "atlas_cache.h"
#include "rasterizer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kContactCell = 240;
constexpr char kUsage[] = R"(Usage: art-builder ATLAS_FOLDER OUTPUT_FOLDER
       art-builder --contact-sheet SHEET.svg OUTPUT.png
)";

void Build(const fs::path& folder, const fs::path& output) {
    const art::AtlasSources sources(folder);
    const art::AtlasCache cache(sources);
    // Must come first, as both the cache and the builder write into an existing folder.
    fs::create_directories(output);
    if (cache.Fetch(output)) return;
    art::BuildAtlas(sources, output);
    // Reached only if BuildAtlas did not throw, so a half-written atlas is never stored.
    cache.Store(output);
}

void WriteContactSheet(const fs::path& file, const fs::path& output) {
    // A bare file name has an empty parent path, hence the absolute one. The folder is searched
    // only for the shared shapes; its other sheets are not read.
    const art::Sheet sheet = art::AtlasSources(fs::absolute(file).parent_path()).Load(file);
    if (sheet.symbols.empty()) throw std::runtime_error(file.string() + ": it has no symbols");
    art::WritePng(art::DrawContactSheet(sheet, kContactCell), output);
}

}  // namespace

// Returns 0 on success, 1 after an exception and 2 for wrong arguments, among them an unknown
// option in place of the folder.
int main(int count, char** arguments) try {
    if (count == 4 && std::string_view(arguments[1]) == "--contact-sheet") {
        WriteContactSheet(arguments[2], arguments[3]);
    } else if (count == 3 && arguments[1][0] != '-') {
        Build(arguments[1], arguments[2]);
    } else {
        fmt::print(stderr, kUsage);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
