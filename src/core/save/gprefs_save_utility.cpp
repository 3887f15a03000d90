/*
 * Load fills the GPrefs store from the save file, or from the last good copy when that file is
 * missing or damaged, and then hooks Save to the end of the frame and of the run. Save encodes a
 * dirty store, first keeps the present file as the last good copy if one is due, and then replaces
 * it. Until Load has set maySave, Save does nothing. A refused encoding or a failed write leaves
 * the store dirty, so a later call tries again.
 */
#include "core/save/gprefs_save_utility.h"

#include <fmt/core.h>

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
constexpr std::size_t kFileLimit = GPrefsSaveUtility::kFileLimit;

/// A save file as it was found.
struct Found {
    enum { Missing, Good, Damaged } state = Missing;
    JsonNode tree;
};

// Missing and Damaged stay apart because only a damaged file has to be moved aside before a new
// one is written.
Found ReadSave(const platform::Files& files, std::string_view name) {
    if (!files.Exists(name)) return {};
    // When it cannot be read, the reason is logged already.
    const auto bytes = files.Read(name, kFileLimit);
    if (!bytes) return {Found::Damaged};
    try {
        JsonNode tree = DecodeSaveFile(*bytes);
        if (tree.GetKind() != JsonNode::Kind::Object) throw FormatError("The saved data is not an object");
        return {Found::Good, std::move(tree)};
    } catch (const FormatError& error) {
        LogError("The save file {} is damaged: {}", name, error.what());
        return {Found::Damaged};
    }
}

}  // namespace

GPrefsSaveUtility::LoadResult GPrefsSaveUtility::Load() {
    // The flag is set before anything is read, so a second call can neither replace newer state in
    // the store nor subscribe Save twice.
    if (std::exchange(attempted, true)) return LoadResult::Loaded;
    auto& files = Global<platform::Files>();
    Found current = ReadSave(files, kFileName);
    LoadResult result = LoadResult::Loaded;
    if (current.state == Found::Good) {
        GPrefs::SetDataJson(std::move(current.tree), false);
        // Without a good file there is nothing worth copying, so the flag stays false and the last
        // good save is left alone until a write has succeeded.
        isCopyDue = true;
    } else {
        const bool isStuck = current.state == Found::Damaged && !files.RenameAside(kFileName);
        Found last = ReadSave(files, kLastGoodFileName);
        if (last.state == Found::Good) {
            Log("The last good save, {}, takes the place of the save file", kLastGoodFileName);
            // Written at once, so that the save file is whole again.
            GPrefs::SetDataJson(std::move(last.tree), true);
            result = LoadResult::RestoredLastGood;
        } else if (last.state == Found::Damaged) {
            files.RenameAside(kLastGoodFileName);
            result = LoadResult::DamagedAndKeptAside;
        } else if (current.state == Found::Damaged) {
            result = LoadResult::DamagedAndKeptAside;
        }
        // Leaves before maySave is set and Save is subscribed, so this run cannot overwrite the
        // file that would not move.
        if (isStuck) return LoadResult::DamagedAndStuck;
    }

    maySave = true;
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, &GPrefsSaveUtility::Save);
    Runtime::Current().ended.Subscribe(this, &GPrefsSaveUtility::Save);
    return result;
}

void GPrefsSaveUtility::Save() {
    if (!maySave || !GPrefs::IsDirty()) return;
    // Neither the file nor its last good copy is ever replaced by one that the next start would refuse.
    const std::optional<std::string> bytes = Encode();
    if (!bytes) return ReportFailure();
    auto& files = Global<platform::Files>();
    // One try for each save written: a copy that fails leaves the older last good save, which still serves.
    if (std::exchange(isCopyDue, false)) files.KeepCopy(kFileName, kLastGoodFileName);
    if (!files.Write(kFileName, *bytes)) return ReportFailure();
    isCopyDue = true;
    isRefusalLogged = false;
    GPrefs::SetDirty(false);
}

std::optional<std::string> GPrefsSaveUtility::Encode() {
    std::string refusal;
    try {
        std::string bytes = EncodeSaveFile(GPrefs::AllGameData());
        if (bytes.size() <= kFileLimit) return bytes;
        refusal = fmt::format("it would take {} bytes, more than the {} that are read", bytes.size(), kFileLimit);
    } catch (const FormatError& error) {
        refusal = error.what();
    }
    if (!std::exchange(isRefusalLogged, true)) LogError("The save is not written: {}", refusal);
    return std::nullopt;
}

void GPrefsSaveUtility::ReportFailure() {
    // Tries may fail every frame, but the signal is spaced out: after one at 100 s, failures
    // before 160 s stay silent.
    if (Time::RealNow() < nextReportTime || Runtime::Current().IsQuitting()) return;
    nextReportTime = Time::RealNow() + kSecondsBetweenReports;
    failing.Publish();
}

}  // namespace vantorel
