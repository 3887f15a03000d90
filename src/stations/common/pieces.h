#pragma once

#include <functional>

#include "stations/common/batch_oven.h"
#include "stations/common/cup_machine.h"
#include "stations/common/plate_rack.h"

namespace vantorel {

/// An ingredient that is used up: a tap puts it on a plate, and it is gone. Its object's name is the ingredient.
class BatchPiece : public IngredientButton {
public:
    using IngredientButton::IngredientButton;

private:
    bool TryPut() override;
};

/// One kind of piece: its ingredient and its look.
struct PieceKind {
    std::string ingredient;
    Sprite picture;
    Vec2 tapSize{1, 1};
};

/// What an oven or a machine puts on a spot when it shares out a batch.
struct Filling {
    std::function<void(int index)> fill;
    /// What it makes, in the names by which plates take it.
    std::vector<std::string> ingredients;
};

/// Pieces for `plates`, on the spots of `tray`: the first `perKind` spots get the first kind, the next the second,
/// and so on.
Filling PiecesFor(SpotList& tray, PlateRack& plates, std::vector<PieceKind> kinds, int perKind);
/// Dishes begun with `ingredient` on the plates of `rack`, which are the spots that are filled.
Filling DishesOn(PlateRack& rack, std::string ingredient);

/// An oven whose batch becomes pieces for a shared plate, or dishes on plates of their own. `whileBaking` (a shut door,
/// a lamp) shows while a batch is in that has not burnt.
class PieceOven : public BatchOven {
public:
    PieceOven(SpotList& spots, BatchOvenTraits traits, Filling filling, Ref<Object> whileBaking = {})
        : BatchOven(spots, std::move(traits)), filling(std::move(filling)), whileBaking(std::move(whileBaking)) {}

    const std::vector<std::string>& Makes() const { return filling.ingredients; }

private:
    void Become(CookedState state) override;
    void FillSpot(int index) override;

    Filling filling;
    Ref<Object> whileBaking;
};

/// A machine that runs on a tap even when every spot is taken, and fills those that are free when it is done. What it
/// makes are pieces or dishes, not cups.
class DishMachine : public CupMachine {
public:
    DishMachine(SpotList& spots, CupMachineTraits traits, Filling filling, CupMachineLook look = {})
        : CupMachine(spots, std::move(traits), std::move(look)), filling(std::move(filling)) {}

    bool CanProduce() const override { return !IsTimerActive(); }
    const std::vector<std::string>& Makes() const { return filling.ingredients; }

private:
    void FillSpot(int index) override;

    Filling filling;
};

}  // namespace vantorel
