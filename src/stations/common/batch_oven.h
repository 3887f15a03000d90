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
    /// The batch's flight to the dustbin, during which the oven cannot be loaded.
    float throwSeconds = 0.75f;
    /// It loads itself at the start and whenever a portion leaves, and serves by itself; its supply does nothing.
    bool loadsItself = false;
    /// A double tap throws the batch however far it has got, and the level always hears of it.
    bool doubleTapAlwaysThrows = false;
    /// Only its supply loads it: a tap on the empty oven does nothing.
    bool loadsOnlyFromSupply = false;
};

/// A fryer or an oven. It is loaded with one batch, which a tap shares out once it is cooked, and which burns if left.
/// Throwing goes as with a `CookingItem`: a tap bins a burnt batch and the level hears of it; a double tap bins a
/// cooked or burnt one unreported.
class BatchOven : public MealCreator {
public:
    BatchOven(SpotList& portions, BatchOvenTraits traits)
        : MealCreator(portions, traits.cup, traits.timer), traits(std::move(traits)) {}

    void SingleClick() override;
    void DoubleClick() override;
    /// Starts a batch. False when there is one already, even on its way to the dustbin.
    bool Load();
    /// The same, asked by a `BatchSupply`.
    virtual bool LoadFromSupply() { return !traits.loadsItself && Load(); }
    bool IsLoaded() const { return static_cast<bool>(batch); }
    bool LoadsOnlyFromSupply() const { return traits.loadsOnlyFromSupply; }

protected:
    void Awake() override;
    void OnCooked() override;
    /// Every change of the batch goes through here, so a door or a lamp can follow it. Raw without a batch is empty.
    virtual void Become(CookedState state);
    /// False unless the batch is cooked and a spot is free.
    bool TryTakeOut();
    /// Does nothing without a batch, or with one that is already in the air.
    void ThrowAway(bool report);

private:
    float CookSeconds() override;
    void OnBurnt() override;
    void OnCupTaken() override;
    void Empty();

    BatchOvenTraits traits;
    Ref<FoodLook> batch;
};

/// The raw supply of a batch oven: a tap loads it.
class BatchSupply : public InputDetection {
public:
    explicit BatchSupply(BatchOven& oven) : oven(oven) {}

    void SingleClick() override;
    const BatchOven& Oven() const { return *oven; }

private:
    Ref<BatchOven> oven;
};

}  // namespace vantorel
