#include "core/save/gprefs_save_utility.h"

#include <utility>

#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/text/parse.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "platform/files.h"

namespace vantorel {
namespace {

constexpr double kSecondsBetweenReports = 60;

/// False when there is a file and it cannot be used.
bool ReadStore(const platform::Files& files) {
    if (!files.Exists(GPrefsSaveUtility::kFileName)) return true;
    const auto bytes = files.Read(GPrefsSaveUtility::kFileName);
    if (!bytes) return false;
    try {
        GPrefs::SetDataJson(DecodeSave(*bytes), false);
        return true;
    } catch (const FormatError& error) {
        LogError("The save file is damaged: {}", error.what());
        return false;
    }
}

}  // namespace

GPrefsSaveUtility::LoadResult GPrefsSaveUtility::Load() {
    if (std::exchange(attempted, true)) return LoadResult::Loaded;
    auto& files = Global<platform::Files>();
    const bool loaded = ReadStore(files);
    if (!loaded && !files.RenameAside(kFileName)) return LoadResult::DamagedAndStuck;

    maySave = true;
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, &GPrefsSaveUtility::Save);
    Runtime::Current().ended.Subscribe(this, &GPrefsSaveUtility::Save);
    return loaded ? LoadResult::Loaded : LoadResult::DamagedAndKeptAside;
}

void GPrefsSaveUtility::Save() {
    if (!maySave || !GPrefs::IsDirty()) return;
    if (!Global<platform::Files>().Write(kFileName, EncodeSave(GPrefs::AllGameData()))) return ReportFailure();
    GPrefs::SetDirty(false);
}

void GPrefsSaveUtility::ReportFailure() {
    if (Time::RealNow() < nextReportTime || Runtime::Current().IsQuitting()) return;
    nextReportTime = Time::RealNow() + kSecondsBetweenReports;
    failing.Publish();
}

}  // namespace vantorel
