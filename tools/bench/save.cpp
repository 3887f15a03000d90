// What one save of a store grown by play costs on the game's thread, in time that includes waiting for the disk: the
// save as it is written (the last good save kept, then the tree with its checksum), beside a bare write of the tree.

#include <algorithm>
#include <sstream>

#include "bench.h"
#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/save/json_node.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/files.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kSaves = 200;

void MeasureSave() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    std::ostringstream ignored;
    driver::Driver player({}, ignored);
    player.Run("journey 10");

    auto& files = Global<platform::Files>();
    auto& saver = Global<GPrefsSaveUtility>();
    std::vector<double> bare;
    std::vector<double> saves;
    for (int i = 0; i < kSaves; ++i) {
        bare.push_back(Milliseconds([&] { files.Write("bare", EncodeSave(GPrefs::AllGameData())); }));
        GPrefs::SetDirty(true);
        saves.push_back(Milliseconds([&] { saver.Save(); }));
    }
    Report("save_file_kb", static_cast<double>(EncodeSaveFile(GPrefs::AllGameData()).size()) / 1024);
    Report("bare_save_ms", Median(bare));
    Report("worst_bare_save_ms", std::ranges::max(bare));
    Report("save_ms", Median(saves));
    Report("worst_save_ms", std::ranges::max(saves));
}

const Measurement kMeasurement("save", MeasureSave);

}  // namespace
}  // namespace bench
