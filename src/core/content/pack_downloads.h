#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "platform/content_store.h"

namespace vantorel {

/// The content packs that restaurants and rooms fetch before their first use, by name, for the whole run: a row that
/// is shown again finds its download still under way, and a pack once known on the device stays known.
class PackDownloads {
public:
    enum class Status {
        Unknown,
        /// The store is asked how much is left.
        Checking,
        NeedsDownload,
        Downloading,
        /// Tried and failed, or ended without the pack; nothing tries again until asked.
        Failed,
        OnDevice,
    };

    Status StatusOf(const std::string& pack) const;
    /// From 0 to 1, which only a pack that is whole and stored reaches.
    float Fraction(const std::string& pack) const;
    /// Asks the store how much is left, unless that is known or a download runs. A question that fails counts as
    /// "needs download", so a row never offers Play for content that may be missing.
    void Check(const std::string& pack);
    /// Starts a fresh download, stopping any that runs.
    void Start(const std::string& pack);

private:
    struct Pack {
        Status status = Status::Unknown;
        float fraction = 0;
        std::unique_ptr<platform::ContentDownload> download;
        engine::TaskHandle work;
    };

    static engine::Task<> Ask(std::string name, Pack& pack);
    static engine::Task<> Follow(Pack& pack);

    std::map<std::string, Pack> packs;
};

}  // namespace vantorel
