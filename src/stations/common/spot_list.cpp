/*
 * Keeps track of which item stands on which spot. Taking or freeing a spot also switches the
 * objects shown for its state, and freeing one then tells the subscribers.
 */
#include "stations/common/spot_list.h"

#include "engine/scene/object.h"
#include "stations/common/input_detection.h"

namespace vantorel {
namespace {

void ShowState(const Spot& spot) {
    const bool taken = static_cast<bool>(spot.item);
    if (spot.whileTaken) spot.whileTaken->SetActive(taken);
    if (spot.whileFree) spot.whileFree->SetActive(!taken);
}

}  // namespace

void SpotList::AddSpot(Spot spot) {
    // Must come before the move, which empties `spot`.
    ShowState(spot);
    spots.push_back(std::move(spot));
}

std::optional<int> SpotList::GetSpawnIndex() const {
    for (int index = 0; index < Count(); ++index) {
        if (!At(index).item) return index;
    }
    return std::nullopt;
}

void SpotList::Occupy(int index, InputDetection& item) {
    Spot& spot = spots.at(static_cast<std::size_t>(index));
    spot.item = item;
    ShowState(spot);
    ShakeFixture(index);
}

void SpotList::ReleasePoint(const InputDetection& item) {
    for (Spot& spot : spots) {
        if (spot.item.Get() != &item) continue;
        spot.item = nullptr;
        ShowState(spot);
        // Sent once the spot is free, so a subscriber that looks for a free spot can find this
        // one. An item that holds no spot sends nothing.
        released.Publish();
        return;
    }
}

void SpotList::ShakeFixture(int index) const {
    if (const Ref<Object>& fixture = At(index).fixture) kSoftShake.Play(*fixture);
}

}  // namespace vantorel
