#pragma once

#include <vector>

#include "stations/common/batch_oven.h"

namespace vantorel {

/// The parts of the cake oven that show what it holds. Each may be absent.
struct CakeOvenLook {
    /// The glass door, shut over a batch, and the door let down while the oven is empty.
    Ref<Object> doorShut;
    Ref<Object> doorOpen;
    /// One lamp for each cake of a batch, lit while the batch is in.
    std::vector<Ref<Object>> lamps;
    /// Heat from the chimney while it bakes, and black smoke once the cakes burn.
    Ref<ParticleEmitter> heat;
    Ref<ParticleEmitter> smoke;
};

/// The tavern's cake oven: a batch oven whose door, lamps and chimney follow the batch, so an empty oven never smokes.
class CakeOven : public BatchOven {
public:
    CakeOven(SpotList& cakes, BatchOvenTraits traits, CakeOvenLook look)
        : BatchOven(cakes, std::move(traits)), look(std::move(look)) {}

    bool IsDoorShut() const;
    bool IsSmoking() const;

protected:
    void Become(CookedState state) override;

private:
    CakeOvenLook look;
};

}  // namespace vantorel
