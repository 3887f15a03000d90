#pragma once

#include "stations/common/batch_oven.h"

namespace vantorel {

/// The fryer. An automatic one loads itself whenever a portion leaves, and serves by itself if there is room.
class Fries : public BatchOven {
public:
    Fries(SpotList& portions, BatchOvenTraits traits, bool autoStartFries)
        : BatchOven(portions, std::move(traits)), autoStartFries(autoStartFries) {}

    /// Throws the fries away however far they have got, and always reports it.
    void DoubleClick() override { ThrowAway(true); }
    bool LoadFromSupply() override { return !autoStartFries && Load(); }

private:
    void Awake() override;
    void OnCooked() override;
    void OnCupTaken() override;

    bool autoStartFries;
};

}  // namespace vantorel
