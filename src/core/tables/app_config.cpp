/*
 * Joins the configured address and a subfolder into the base path for tables. The subfolder is
 * checked as it is set, so CSVBasePath does not look at it again.
 */
#include "core/tables/app_config.h"

#include <algorithm>

#include "core/text/parse.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace vantorel {
namespace {

// Empty segments, "." and ".." fail because trimming the dots leaves nothing, while "v1.2" passes.
bool IsPlainSegment(std::string_view segment) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return segment.find_first_not_of(kAllowed) == std::string_view::npos && !Trim(segment, ".").empty();
}

std::string AsFolder(std::string_view path) {
    return std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

}  // namespace

std::string AppConfig::CSVBasePath() const {
    const auto& settings = Global<platform::Settings>();
    const std::string& testAddress = settings.Text("tables.test_url");
    // The test address is the whole base path, without csvSubfolder.
    if (Global<platform::Device>().IsDebugBuild() && !testAddress.empty()) return AsFolder(testAddress);
    const std::string& address = settings.Text("tables.url");
    return address.empty() ? "" : AsFolder(address) + csvSubfolder;
}

void AppConfig::SetCSVSubfolder(std::string_view subfolder) {
    const std::string folder = AsFolder(subfolder);
    auto segments = Split(folder, "/");
    // The last piece is the empty one after the closing slash: "a/b" becomes "a/b/" and then "a",
    // "b", "". An empty subfolder leaves no segments and is accepted.
    segments.pop_back();
    if (!std::ranges::all_of(segments, IsPlainSegment)) return LogError("Ignoring the table folder \"{}\"", subfolder);
    csvSubfolder = folder;
}

}  // namespace vantorel
