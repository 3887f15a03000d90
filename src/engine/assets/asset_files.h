#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The built assets lie in the folder `assets` beside the executable. Names are relative to it: "tables/skins.csv".

namespace engine {

/// An asset is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The full path of an asset, for libraries that open files themselves.
std::string AssetPath(std::string_view name);

bool AssetExists(std::string_view name);

/// The whole file. Throws AssetError if it cannot be read.
std::string ReadAsset(std::string_view name);

/// The sorted names of the files at any depth below `folder` that end in `suffix`; none if there is no such folder.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix = "");

}  // namespace engine
