#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "stations/common/feedback.h"
#include "stations/common/station.h"

namespace vantorel {

class InputDetection;

/// One place for one item: a pan, a plate, a cup's coaster. Only `spawnPoint` is required.
struct Spot {
    /// The item becomes its child, and so takes its place and size.
    Ref<Object> spawnPoint;
    /// The pan or plate, which wobbles when something lands on it.
    Ref<Object> fixture;
    /// Shown only while the spot is taken, and only while it is free.
    Ref<Object> whileTaken;
    Ref<Object> whileFree;
    /// Whose cook time applies here.
    std::optional<Station> station;
    Ref<InputDetection> item;
};

/// The usable spots of one kind, and what stands on each. A spot is taken exactly as long as it holds a living item.
class SpotList : public Component {
public:
    void AddSpot(Spot spot);
    int Count() const { return static_cast<int>(spots.size()); }
    const Spot& At(int index) const { return spots.at(static_cast<std::size_t>(index)); }

    /// The lowest free spot.
    std::optional<int> GetSpawnIndex() const;
    void Occupy(int index, InputDetection& item);
    /// Frees the spot that holds `item`, if one still does.
    void ReleasePoint(const InputDetection& item);
    void ShakeFixture(int index) const;

    Signal<> released;

private:
    std::vector<Spot> spots;
};

}  // namespace vantorel
