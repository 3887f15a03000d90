/*
 * Finds, reads and lists files in the asset folder, whose path is worked out on first use and
 * shared by these functions.
 */
#include "engine/assets/asset_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
    // On Linux this link leads to the running program, so the working directory does not matter.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace

std::string AssetPath(std::string_view name) {
    return (AssetFolder() / name).string();
}

bool AssetExists(std::string_view name) {
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(AssetFolder() / name, ignored);
}

std::string ReadAsset(std::string_view name) {
    const std::string path = AssetPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) throw AssetError(fmt::format("Cannot read the asset '{}': {}", path, error.message()));

    std::string content(size, '\0');
    // Getting fewer bytes than the size sets the fail state, so a short read throws too.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw AssetError(fmt::format("Cannot read the asset '{}'", path));
    }
    return content;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // If the folder cannot be opened, the error code makes this an end iterator and the list stays
    // empty.
    for (const auto& entry : fs::recursive_directory_iterator(AssetFolder() / folder, noSuchFolder)) {
        std::string name = entry.path().lexically_relative(AssetFolder()).generic_string();
        if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
    }
    // The order of directory entries is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
