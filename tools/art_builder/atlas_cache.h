#pragma once

#include <filesystem>

#include "atlas.h"

namespace art {

/// Built atlases under the user's cache folder, by a hash of their sources and of the builder, so that presets and
/// clones draw each one once. The cache only saves time: none of its failures is an error.
class AtlasCache {
public:
    explicit AtlasCache(const AtlasSources& sources);

    /// Copies the atlas into `output`. False if it is not in the cache.
    bool Fetch(const std::filesystem::path& output) const;
    void Store(const std::filesystem::path& built) const;

private:
    void ForgetOldVersions() const;

    std::filesystem::path entry;
};

}  // namespace art
