#pragma once

#include "stations/common/meal_creator.h"

namespace vantorel {

class FoodLook;

struct BatchOvenTraits {
    CupTraits cup;
    TimerTraits timer;
    Station station;
    /// The stem of the batch's sprites (see `FoodLook`), and where it lies in the machine.
    std::string sprites;
    Vec2 batchPosition{0, 0};
    /// It loads itself, and serves by itself when a spot is free as the batch is done.
    bool automatic = false;
};

/// A fryer or an oven. It is loaded with one batch, which a tap shares out once it is cooked, and which burns if left.
class BatchOven : public MealCreator {
public:
    BatchOven(SpotList& portions, BatchOvenTraits traits)
        : MealCreator(portions, traits.cup, traits.timer), traits(std::move(traits)) {}

    void SingleClick() override;
    /// Throws the batch away, however far it has got.
    void DoubleClick() override;
    /// Starts a batch. False when there is one already, even on its way to the dustbin.
    bool Load();
    bool IsLoaded() const { return static_cast<bool>(batch); }
    bool IsAutomatic() const { return traits.automatic; }

private:
    void Awake() override;
    float CookSeconds() override;
    void OnCooked() override;
    void OnBurnt() override;
    void OnCupTaken() override;
    void Become(CookedState state);
    void Serve();
    void Empty();

    BatchOvenTraits traits;
    Ref<FoodLook> batch;
};

/// The raw supply of a batch oven: a tap loads it.
class BatchSupply : public InputDetection {
public:
    explicit BatchSupply(BatchOven& oven) : oven(oven) {}

    void SingleClick() override;

private:
    Ref<BatchOven> oven;
};

}  // namespace vantorel
