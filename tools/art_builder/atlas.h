#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheet.h"

namespace art {

/// The files that one atlas is made from.
struct AtlasSources {
    /// Finds the sheets in `folder`, and the defs.svg of it and of its parent.
    explicit AtlasSources(const std::filesystem::path& folder);

    /// A sheet with the shared shapes included, checked.
    Sheet Load(const std::filesystem::path& file) const;

    std::string name;
    std::vector<std::filesystem::path> sheets;
    std::vector<std::filesystem::path> shared;
};

/// Draws and packs the sprites, and writes the pages and index.txt into the existing folder `output`.
void BuildAtlas(const AtlasSources& sources, const std::filesystem::path& output);

}  // namespace art
