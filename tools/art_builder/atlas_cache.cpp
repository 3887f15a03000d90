/*
 * Keeps finished atlases in folders named by a hash of what they are made from, so a changed
 * source leads to another entry and nothing has to be invalidated. File errors go into error
 * codes, and a failed Fetch just means building.
 */
#include "atlas_cache.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <map>
#include <string>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr size_t kVersionsKept = 8;

std::string HashOf(const AtlasSources& sources) {
    std::string all = BUILDER_HASH LIBRSVG_VERSION;
    // The markers make a file count differently as a shared file and as a sheet.
    for (const fs::path& file : sources.shared) all += "\nshared\n" + ReadFile(file);
    for (const fs::path& file : sources.sheets) all += "\nsheet\n" + ReadFile(file);
    g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA256, all.data(), std::ssize(all));
    return hash;
}

}  // namespace

AtlasCache::AtlasCache(const AtlasSources& sources)
    : entry(fs::path(g_get_user_cache_dir()) / "vantorel-build" / "art" / sources.name / HashOf(sources)) {}

bool AtlasCache::Fetch(const fs::path& output) const {
    std::error_code error;
    // Fails if there is no entry, and otherwise marks it as just used for ForgetOldVersions.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), error);
    if (!error) fs::copy(entry, output, error);
    return !error;
}

void AtlasCache::Store(const fs::path& built) const {
    // An entry appears by a rename, so that a build running beside this one sees all of it or nothing.
    const fs::path unfinished = fmt::format("{}.{}", entry.string(), getpid());
    std::error_code error;
    fs::create_directories(entry.parent_path(), error);
    if (!error) fs::copy(built, unfinished, error);
    // Fails if another build has already put a filled entry there; that one stays, and the copy is
    // removed below.
    if (!error) fs::rename(unfinished, entry, error);
    fs::remove_all(unfinished, error);
    ForgetOldVersions();
}

void AtlasCache::ForgetOldVersions() const {
    std::error_code ignored;
    std::multimap<fs::file_time_type, fs::path> byLastUse;
    for (const auto& version : fs::directory_iterator(entry.parent_path(), ignored)) {
        byLastUse.emplace(version.last_write_time(ignored), version.path());
    }
    // The oldest come first in the map: with nine entries, one goes.
    for (; byLastUse.size() > kVersionsKept; byLastUse.erase(byLastUse.begin())) {
        fs::remove_all(byLastUse.begin()->second, ignored);
    }
}

}  // namespace art
