#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <span>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/render/page_image.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

/// Each holds some twenty megabytes until it is uploaded.
constexpr int kMostDecodings = 3;

/// Most urgent last. Later wants only a small copy.
enum class Demand { None, Later, Soon, Now };

constexpr std::int64_t kNever = -(std::int64_t{1} << 40);

std::string_view AtlasOf(const AtlasPage& page) {
    return std::string_view(page.file).substr(0, page.file.rfind('/'));
}

/// Left to itself, the allocator learns to keep blocks the size of a page, on every thread that has decoded one.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

std::future<PageImage> Decode(const AtlasPage& page) {
    ReturnLargeBlocksToTheSystem();
    IMG_Init(IMG_INIT_PNG);  // Or else the threads would race to do it.
    return std::async(std::launch::async, [path = AssetPath(page.file)] { return PageImage(path); });
}

struct Preloaded {
    std::map<int, std::future<PageImage>> byPageId;
};

}  // namespace

struct PageTextures::Slot {
    Texture full;
    Texture reduced;
    std::future<PageImage> decoding;
    Demand demand = Demand::None;
    /// The last frame that asked for it at full size.
    std::int64_t wanted = kNever;
    std::int64_t counted = kNever;
    /// Decoded before anything asked for it, so it counts as wanted when it arrives.
    bool preloaded = false;

    bool IsDecoding() const { return decoding.valid(); }
    bool IsDecoded() const {
        return IsDecoding() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool WantsFull(std::int64_t frame) const { return frame - wanted <= kFramesToRelease; }
    /// What it still lacks, as urgent as it was asked for.
    Demand Need(std::int64_t frame) const {
        if (demand == Demand::None || full) return Demand::None;
        if (demand != Demand::Later && WantsFull(frame)) return demand;
        return reduced ? Demand::None : Demand::Later;
    }
};

void PageTextures::Preload(std::string_view atlas) {
    const std::string folder = "art/" + std::string(atlas);
    for (const AtlasPage& page : AtlasPages()) {
        if (AtlasOf(page) == folder) Global<Preloaded>().byPageId[page.id] = Decode(page);
    }
}

PageTextures::PageTextures(SDL_Renderer* renderer) : renderer(renderer), slots(AtlasPages().size()) {
    for (auto& [id, decoding] : std::exchange(Global<Preloaded>().byPageId, {})) {
        slots[id].decoding = std::move(decoding);
        slots[id].demand = Demand::Soon;
        slots[id].preloaded = true;
    }
}

PageTextures::~PageTextures() = default;

void PageTextures::BeginFrame(PageLoading mode) {
    loading = mode;
    ++frame;
    shortPages = 0;
    ReleaseUnwanted();
    if (loading == PageLoading::Wait) return;
    UploadDecoded();
    StartDecoding();
}

// The small copy stays, so that the page can be drawn at once when it is back in view.
void PageTextures::ReleaseUnwanted() {
    for (Slot& slot : slots) {
        if (!slot.full || slot.WantsFull(frame)) continue;
        slot.full.reset();
        slot.demand = Demand::None;
    }
}

// An upload takes a good part of a frame, so only the most urgent page goes.
void PageTextures::UploadDecoded() {
    Slot* next = nullptr;
    for (Slot& slot : slots) {
        if (slot.IsDecoded() && (!next || slot.Need(frame) > next->Need(frame))) next = &slot;
    }
    if (!next) return;
    const PageImage image = next->decoding.get();
    if (std::exchange(next->preloaded, false)) next->wanted = frame;
    const Demand need = next->Need(frame);
    if (need == Demand::Later) {
        next->reduced = image.UploadReduced(renderer);
    } else if (need != Demand::None) {
        next->full = image.Upload(renderer);
        if (!next->reduced) next->reduced = image.UploadReduced(renderer);
    }
}

void PageTextures::StartDecoding() {
    auto room = kMostDecodings - std::ranges::count_if(slots, &Slot::IsDecoding);
    for (const Demand demand : {Demand::Now, Demand::Soon, Demand::Later}) {
        for (Slot& slot : slots) {
            if (room == 0 || slot.IsDecoding() || slot.Need(frame) != demand) continue;
            slot.decoding = Decode(AtlasPages()[&slot - slots.data()]);
            --room;
        }
    }
}

// A few at a time, since each holds some twenty megabytes until it is uploaded.
bool PageTextures::LoadShort() {
    std::vector<std::size_t> lacking;
    for (std::size_t id = 0; id < slots.size(); ++id) {
        if (slots[id].counted == frame && !slots[id].full) lacking.push_back(id);
    }
    for (std::size_t start = 0; start < lacking.size(); start += kMostDecodings) {
        const auto wave =
            std::span(lacking).subspan(start, std::min<std::size_t>(kMostDecodings, lacking.size() - start));
        for (const std::size_t id : wave) {
            if (!slots[id].IsDecoding()) slots[id].decoding = Decode(AtlasPages()[id]);
        }
        for (const std::size_t id : wave) {
            const PageImage image = slots[id].decoding.get();
            slots[id].full = image.Upload(renderer);
            if (!slots[id].reduced) slots[id].reduced = image.UploadReduced(renderer);
        }
    }
    shortPages = 0;
    return !lacking.empty();
}

SDL_Texture* PageTextures::Get(const AtlasPage& page) {
    Slot& slot = slots[page.id];
    slot.wanted = frame;
    if (slot.full) return slot.full.get();
    slot.demand = Demand::Now;
    if (std::exchange(slot.counted, frame) != frame) ++shortPages;
    return slot.reduced.get();
}

void PageTextures::Expect(const AtlasPage& page) {
    Slot& slot = slots[page.id];
    slot.wanted = frame;
    if (!slot.full) slot.demand = std::max(slot.demand, Demand::Soon);
}

void PageTextures::Keep(const AtlasPage& page) {
    Slot& slot = slots[page.id];
    slot.demand = std::max(slot.demand, Demand::Later);
}

void PageTextures::KeepOnly(const std::vector<bool>& needed) {
    for (const AtlasPage& page : AtlasPages()) {
        const auto keepsIt = [&](const AtlasPage& other) {
            return needed[other.id] && AtlasOf(other) == AtlasOf(page);
        };
        if (std::ranges::any_of(AtlasPages(), keepsIt)) continue;
        Slot& slot = slots[page.id];
        slot.full.reset();
        slot.reduced.reset();
        slot.demand = Demand::None;
        slot.wanted = kNever;
    }
}

int PageTextures::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.full != nullptr; }));
}

int PageTextures::ReducedCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const Slot& slot) { return !slot.full && slot.reduced != nullptr; }));
}

}  // namespace engine
