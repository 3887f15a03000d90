/*
 * Draws the symbols of a folder's SVG sheets, packs them into pages and writes the pages as PNG
 * files with a text index. AtlasSources finds the files in a fixed order; BuildAtlas then draws
 * the sheets in parallel, packs the pictures, and writes the pages in parallel and the index last.
 * A picture is known by its position in one vector, which packing items and placements refer to,
 * so that vector must not be reordered after drawing.
 */
#include "atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "outline.h"
#include "packer.h"
#include "rasterizer.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr char kSharedFile[] = "defs.svg";
constexpr int kThreads = 4;
/// A sprite of fewer image pixels than half its design pixels is drawn so enlarged that its page must be whole in
/// views where the rest would be held at a half or a quarter of its size: such sprites get pages of their own, so
/// that they do not keep the others whole.
constexpr float kSoftBelow = 0.3f;

struct Picture {
    Symbol symbol;
    Image image;
    /// What the index tells of where it shows: its coverage, outline and opaque box.
    std::string shape;
};

// Sixteen rows of four hex digits come first, 64 digits without spaces; the outline and the opaque
// box follow only if there are any.
std::string ShapeOf(const Image& image) {
    std::string shape;
    for (const uint16_t row : CoverageOf(image)) shape += fmt::format("{:04x}", row);
    if (const std::vector<Corner> outline = OutlineOf(image); !outline.empty()) {
        shape += fmt::format(" outline {}", outline.size());
        // Corners are kept to a tenth of a pixel: 12.34 is written as 12.3, and 12.0 as 12.
        for (const auto& [x, y] : outline)
            shape += fmt::format(" {:g} {:g}", std::round(x * 10) / 10, std::round(y * 10) / 10);
    }
    if (const std::optional<Box> box = OpaqueBoxOf(image)) {
        shape += fmt::format(" opaque {} {} {} {}", box->left, box->top, box->right, box->bottom);
    }
    return shape;
}

/// Calls `job` with every index below `count`, on a few threads, and passes on what it throws.
void InParallel(size_t count, const std::function<void(size_t)>& job) {
    // Each worker takes the next free index, so a slow job does not hold up the others. The count
    // runs past `count` by one for each worker that finds nothing left.
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < kThreads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) job(index);
        }));
    }
    // Rethrows the first exception in worker order. The remaining futures wait for their threads
    // as they are destroyed, before `next` goes, so no thread is left with a dangling reference. A
    // worker that throws stops, while the others finish the remaining indexes.
    for (auto& worker : workers) worker.get();
}

std::vector<Picture> DrawSheet(const Sheet& sheet) {
    if (sheet.symbols.empty()) return {};
    std::vector<Picture> pictures;
    const Rasterizer rasterizer(sheet);
    for (const Symbol& symbol : sheet.symbols) {
        pictures.push_back({symbol, rasterizer.Draw(symbol), {}});
        // Changes no alpha, so the shape taken next is that of the sprite as drawn.
        BleedColours(pictures.back().image);
        pictures.back().shape = ShapeOf(pictures.back().image);
    }
    return pictures;
}

std::vector<Picture> DrawAll(const AtlasSources& sources) {
    // Has its full size before the threads start: each writes its own element without a lock, and
    // the pictures come out in the order of the sheets whichever is done first.
    std::vector<std::vector<Picture>> bySheet(sources.sheets.size());
    InParallel(bySheet.size(), [&](size_t i) { bySheet[i] = DrawSheet(sources.Load(sources.sheets[i])); });

    std::vector<Picture> pictures;
    for (auto& drawn : bySheet) std::ranges::move(drawn, std::back_inserter(pictures));
    std::map<std::string, std::string> places;
    for (const auto& [symbol, image, shape] : pictures) {
        const auto [first, isNew] = places.emplace(symbol.id, symbol.place);
        // Ids must be unique in the whole atlas, not just in a sheet, as the index names a sprite
        // by atlas and id alone.
        if (!isNew) throw std::runtime_error(fmt::format("{}: it is also at {}", symbol.place, first->second));
    }
    return pictures;
}

std::string PageFile(size_t index) {
    return fmt::format("page{}.png", index);
}

void WritePage(const Page& page, const std::vector<Picture>& pictures, const fs::path& file) {
    Image image(page.size.width, page.size.height);
    for (const auto& [item, x, y] : page.placements) PasteWithMargin(image, pictures[item].image, x, y, kMargin);
    WritePng(image, file);
}

void WriteIndex(const std::string& atlas, const std::vector<Page>& pages, const std::vector<Picture>& pictures,
                const fs::path& file) {
    std::ofstream index(file);
    index << "# sprite: name, rectangle on the page, size, pivot, slice, coverage (a row of cells to each 4 digits),\n"
             "# then optionally the corners of its outline and its opaque box, in its pixels from its top left\n";
    for (size_t i = 0; i < pages.size(); ++i) {
        index << fmt::format("page {} {} {}\n", PageFile(i), pages[i].size.width, pages[i].size.height);
        for (const auto& [item, x, y] : pages[i].placements) {
            const auto& [symbol, image, shape] = pictures[item];
            index << fmt::format("sprite {}/{}  {} {} {} {}  {} {}  {}  {}  {}\n", atlas, symbol.id, x, y, image.width,
                                 image.height, symbol.width, symbol.height, fmt::join(symbol.pivot, " "),
                                 fmt::join(symbol.slice, " "), shape);
        }
    }
    // Flushing brings out errors of writes still in the buffer; a file that could not be opened
    // ends here too.
    if (!index.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

AtlasSources::AtlasSources(const fs::path& folder) {
    // Throws if the folder does not exist, and resolves a path such as art/ui/. so that the name
    // is ui.
    const fs::path root = fs::canonical(folder);
    name = root.filename().string();
    for (const fs::path& file : {root / kSharedFile, root.parent_path() / kSharedFile}) {
        if (fs::exists(file)) shared.push_back(file);
    }
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        // Subfolders are searched too, but a defs.svg is never a sheet.
        if (file.extension() == ".svg" && file.filename() != kSharedFile) sheets.push_back(file);
    }
    // Directories are listed in no fixed order; sorting keeps the cache's hash and the order of
    // the pictures the same between runs.
    std::ranges::sort(sheets);
}

Sheet AtlasSources::Load(const fs::path& file) const {
    Sheet sheet = ReadSheet(file);
    for (const fs::path& definitions : shared) Include(sheet, ReadSheet(definitions));
    // Comes after the includes, as a sheet may refer to shapes in the shared files.
    CheckReferences(sheet);
    return sheet;
}

void BuildAtlas(const AtlasSources& sources, const fs::path& output) {
    const std::vector<Picture> pictures = DrawAll(sources);
    // Item i stands for picture i. A scale of 0.25 puts it in group 1, and one of 0.5 in group 0.
    std::vector<Item> items;
    for (const auto& [symbol, image, shape] : pictures) {
        items.push_back({{image.width, image.height}, symbol.scale < kSoftBelow ? 1 : 0});
    }
    const std::vector<Page> pages = Pack(items);
    InParallel(pages.size(), [&](size_t i) { WritePage(pages[i], pictures, output / PageFile(i)); });
    WriteIndex(sources.name, pages, pictures, output / "index.txt");
}

}  // namespace art
