#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/base/owner.h"
#include "engine/base/signal.h"

namespace vantorel {

/// Keeps the save store and the save file in step; reached as Global<GPrefsSaveUtility>(). Once the file has been
/// loaded, the store is written at the end of every frame in which it changed, and once more on quitting. Before the
/// file is replaced, the save in it is kept as the last good one, which serves when the file turns out damaged.
class GPrefsSaveUtility : public Owner {
public:
    static constexpr auto kFileName = "userData";
    static constexpr auto kLastGoodFileName = "userData.last";
    /// The largest save file that is read. Far beyond what a whole game's progress takes; a store that would be
    /// larger is not written.
    static constexpr std::size_t kFileLimit = 8 << 20;

    enum class LoadResult {
        /// Also when there is no file yet.
        Loaded,
        /// The file could not be used and was given another name; the last good save was loaded in its place.
        RestoredLastGood,
        /// The file could not be used and was given another name, and there was no good save to take its place. The
        /// store starts empty.
        DamagedAndKeptAside,
        /// The file could be neither used nor moved. The store starts from the last good save, if there is one, or
        /// empty, and nothing is saved over the file.
        DamagedAndStuck,
    };

    /// Fills the store from the file. Later calls leave the store alone and answer Loaded.
    LoadResult Load();
    /// Writes the store now if it has changed. After a failure it stays dirty, so the next frame tries again.
    void Save();

    /// The file cannot be written, and the player should know. Published again now and then while that lasts.
    Signal<> failing;

private:
    /// The bytes of the file, or nothing when the store is one that Load would refuse, which is then logged once.
    std::optional<std::string> Encode();
    void ReportFailure();

    double nextReportTime = 0;
    bool attempted = false;
    bool maySave = false;
    /// The file holds a save that decoded, or that this run wrote, and has not been kept as the last good one.
    bool isCopyDue = false;
    bool isRefusalLogged = false;
};

}  // namespace vantorel
