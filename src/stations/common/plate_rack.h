#pragma once

#include "level/orders/orders_provider.h"
#include "stations/common/deliverable.h"
#include "stations/common/recipe.h"

namespace vantorel {

class PlateRack;

struct PlateTraits {
    /// The object name of its dishes.
    std::string name;
    std::vector<Recipe> recipes;
    DeliveryTraits delivery;
    Shake added = kSoftShake;
    bool smokesInDustbin = true;
    /// An ingredient goes to the first plate, in plate order, that takes it, whether that plate holds a dish or is
    /// empty. Otherwise a dish that takes it comes before any empty plate.
    bool fillsInPlateOrder = false;
    /// While a refused tap waits for its second, the next tap bins the dish without offering it again.
    bool secondTapOnlyBins = false;
};

/// A dish on a plate. It takes further ingredients, and two quick taps that find no customer throw it away.
class ReadyDish : public Deliverable {
public:
    ReadyDish(PlateRack& rack, int spawnIndex, int itemType);

    void SingleClick() override;
    void DoubleClick() override;
    bool CanAddItem(std::string_view ingredient) const;
    /// Does nothing with an ingredient that it cannot take.
    void AddItem(std::string_view ingredient);

private:
    Ref<PlateRack> rack;
    int spawnIndex;
    DoubleTapHandler doubleTapHandler;
};

/// The plates of one cooking line, and the recipes by which dishes grow on them.
class PlateRack : public SpotList {
public:
    PlateRack(DishMenu menu, PlateTraits traits) : menu(std::move(menu)), traits(std::move(traits)) {}

    /// Adds the ingredient to the first dish that takes it or else, if a dish can begin with it, puts it on the first
    /// free plate (with `fillsInPlateOrder`, on whichever of the two comes first). False when there is no place for it.
    bool Put(std::string_view ingredient);
    /// Begins a dish on a plate that is free. Throws if none begins with that ingredient.
    ReadyDish& StartDish(int index, std::string_view ingredient);
    /// Null for a free plate.
    ReadyDish* DishAt(int index) const;

    /// What the ingredient makes of a dish, or of an empty plate.
    std::optional<int> ResultOf(std::optional<int> dish, std::string_view ingredient) const;
    Sprite PictureOf(int dish) const;
    const PlateTraits& Traits() const { return traits; }

private:
    DishMenu menu;
    PlateTraits traits;
};

/// A topping, a side or a basket of buns: a tap puts the ingredient of the object's name on a plate.
class IngredientButton : public InputDetection {
public:
    explicit IngredientButton(PlateRack& plates) : plates(plates) {}

    void SingleClick() override;

    /// An effect that every tap throws up from the supply, whether a dish takes the topping or not, as a spoon dipped
    /// into a pot of glaze splashes. None by default.
    std::string splash;

protected:
    /// False when no plate takes the ingredient.
    virtual bool TryPut();

private:
    Ref<PlateRack> plates;
    Ref<ParticleEmitter> splashing;
};

}  // namespace vantorel
