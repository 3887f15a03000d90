#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/render/page_image.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

/// Each holds some twenty megabytes until it is uploaded.
constexpr int kMostDecodings = 3;

enum class Demand { None, Soon, Now };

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
    Texture texture;
    std::future<PageImage> decoding;
    Demand demand = Demand::None;

    bool IsDecoding() const { return decoding.valid(); }
    bool IsDecoded() const {
        return IsDecoding() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    }
}

PageTextures::~PageTextures() = default;

void PageTextures::BeginFrame(PageLoading mode) {
    loading = mode;
    if (loading == PageLoading::Wait) return;
    UploadDecoded();
    StartDecoding();
}

// An upload takes a good part of a frame, so only the most urgent page goes.
void PageTextures::UploadDecoded() {
    Slot* next = nullptr;
    for (Slot& slot : slots) {
        if (slot.IsDecoded() && (!next || slot.demand > next->demand)) next = &slot;
    }
    if (!next) return;
    const PageImage image = next->decoding.get();
    if (next->demand != Demand::None) next->texture = image.Upload(renderer);
}

void PageTextures::StartDecoding() {
    auto room = kMostDecodings - std::ranges::count_if(slots, &Slot::IsDecoding);
    for (const Demand demand : {Demand::Now, Demand::Soon}) {
        for (const AtlasPage& page : AtlasPages()) {
            Slot& slot = slots[page.id];
            if (room == 0 || slot.demand != demand || slot.texture || slot.IsDecoding()) continue;
            slot.decoding = Decode(page);
            --room;
        }
    }
}

SDL_Texture* PageTextures::Get(const AtlasPage& page) {
    Slot& slot = slots[page.id];
    if (slot.texture) return slot.texture.get();
    Expect(page);
    slot.demand = Demand::Now;
    if (loading == PageLoading::InBackground) return nullptr;
    slot.texture = (slot.IsDecoding() ? slot.decoding.get() : PageImage(AssetPath(page.file))).Upload(renderer);
    return slot.texture.get();
}

void PageTextures::Expect(const AtlasPage& page) {
    if (slots[page.id].demand != Demand::None) return;
    for (const AtlasPage& other : AtlasPages()) {
        if (AtlasOf(other) == AtlasOf(page)) slots[other.id].demand = Demand::Soon;
    }
}

void PageTextures::KeepOnly(const std::vector<bool>& needed) {
    for (const AtlasPage& page : AtlasPages()) {
        const auto keepsIt = [&](const AtlasPage& other) {
            return needed[other.id] && AtlasOf(other) == AtlasOf(page);
        };
        if (std::ranges::any_of(AtlasPages(), keepsIt)) continue;
        slots[page.id].texture.reset();
        slots[page.id].demand = Demand::None;
    }
}

int PageTextures::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.texture != nullptr; }));
}

}  // namespace engine
