/*
 * Tracks each pack's status and runs at most one task per pack, either the question to the store
 * or the watch over a download. Both tasks write their outcome into the pack's entry, where
 * StatusOf and Fraction read it.
 */
#include "core/content/pack_downloads.h"

#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "platform/content_store.h"

namespace vantorel {

using State = platform::ContentDownload::State;

PackDownloads::Status PackDownloads::StatusOf(const std::string& pack) const {
    const auto found = packs.find(pack);
    return found == packs.end() ? Status::Unknown : found->second.status;
}

float PackDownloads::Fraction(const std::string& pack) const {
    const auto found = packs.find(pack);
    return found == packs.end() ? 0 : found->second.fraction;
}

void PackDownloads::Check(const std::string& name) {
    Pack& pack = packs[name];
    // A failed pack is not asked about again; only Start leads out of Failed.
    if (pack.status != Status::Unknown && pack.status != Status::NeedsDownload) return;
    // Set before the task is made, because Ask gives up when it finds another status after its
    // wait.
    pack.status = Status::Checking;
    pack.work = Ask(name, pack);
}

void PackDownloads::Start(const std::string& name) {
    Pack& pack = packs[name];
    // Stops a pending question or the watch over the old download, which would otherwise poll the
    // object replaced on the next line.
    pack.work.Stop();
    pack.download = engine::Global<platform::ContentStore>().Download(name);
    pack.status = Status::Downloading;
    pack.fraction = 0;
    pack.work = Follow(pack);
}

// The packs live as long as the runtime, in a map whose elements never move, so the references hold.
engine::Task<> PackDownloads::Ask(std::string name, Pack& pack) {
    const std::optional<std::uint64_t> size = co_await engine::Global<platform::ContentStore>().Size(name);
    // A download started meanwhile has the last word.
    if (pack.status != Status::Checking) co_return;
    // A size of 0 means nothing is left to fetch. An empty optional is not equal to 0, so a failed
    // question gives NeedsDownload.
    pack.status = size == 0u ? Status::OnDevice : Status::NeedsDownload;
}

engine::Task<> PackDownloads::Follow(Pack& pack) {
    while (true) {
        const State state = pack.download->Poll();
        // Read before the loop can end, so the final share remains in the entry once the download
        // is released.
        pack.fraction = pack.download->Fraction();
        if (state != State::Running) break;
        co_await engine::NextFrame();
    }
    pack.status = pack.download->HasResult() ? Status::OnDevice : Status::Failed;
    pack.download.reset();
}

}  // namespace vantorel
