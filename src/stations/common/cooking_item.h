#pragma once

#include <string>

#include "stations/common/dustbin.h"
#include "stations/common/item_producer.h"
#include "stations/common/item_with_timers.h"
#include "stations/common/spot_list.h"

namespace vantorel {

class FoodLook;
class PlateRack;

/// What differs between a patty, a fish and a dough ring.
struct CookingTraits {
    /// The object's name, and the stem of its sprites (see `FoodLook`).
    std::string name;
    std::string sprites;
    Vec2 tapSize{1.8f, 1.2f};
    TimerTraits timer;
    Shake landing = kFirmShake;
    bool smokesWhenCooked = false;
    bool smokesInDustbin = true;
    /// What it sounds like as it flies to the dustbin; empty, it goes in silence.
    std::string throwSound{kThrowSound};
    /// A burnt item that is tapped away is always reported to the level.
    bool reportsDoubleTapThrow = false;
    /// The game's first level is forgiving: its first item cooks in `firstSeconds` (unless 0), and none burns.
    struct FirstLevel {
        float firstSeconds = 0;
        bool burns = true;
    } firstLevel;
    /// A burn is announced to the lessons (`ProductBurntEvent`), unless the level's goal is to burn nothing.
    bool announcesBurn = false;
    /// Burnt, it shows its spot as empty, as an oven's door lets down, though it holds the spot until it is thrown.
    bool opensSpotWhenBurnt = false;
};

/// Where an item cooks, and where it goes when it is done.
struct CookingPlace {
    Ref<SpotList> pans;
    int spawnIndex = 0;
    Ref<PlateRack> plates;
    std::string ingredient;
};

/// Food on a pan, a grill or in oil. It cooks and then burns; a tap takes it to a plate or, burnt, to the dustbin.
class CookingItem : public ItemWithTimers {
public:
    CookingItem(CookingTraits traits, CookingPlace place)
        : ItemWithTimers(traits.timer), traits(std::move(traits)), place(std::move(place)) {}

    void SingleClick() override;
    void DoubleClick() override;
    /// Its name in the plates' recipes.
    const std::string& Ingredient() const { return place.ingredient; }

protected:
    float CookSeconds() override;
    float BurnSeconds() const override;
    /// Beside its spot, when its traits give a side.
    Vec2 GetTimerPosition() const override;
    void OnCooked() override;
    void OnBurnt() override;
    /// Adds it to a dish, or begins one, and is gone. False when no plate takes it.
    bool TryMoveToPlate();
    /// Frees the pan and vanishes, without a flight.
    void Remove(CookedState state);

private:
    void Awake() override;
    void AnimatePreCookingStart();
    bool OnFirstLevel() const;
    void Become(CookedState state);
    void ThrowAway(bool report);
    void ClearIfBurnt();

    CookingTraits traits;
    CookingPlace place;
    Ref<FoodLook> look;
};

/// A supply of raw food: a tap puts a portion on the first free pan. The object's name is the ingredient's.
class RawSpawner : public InputDetection, public IItemProducer {
public:
    RawSpawner(SpotList& pans, PlateRack& plates, CookingTraits traits);

    void SingleClick() override;
    /// Whether a pan is free.
    bool CanProduce() const override;
    void Produce() override { SingleClick(); }
    /// Puts a portion on that pan, which must be free.
    void PutOnPan(int index);

protected:
    /// For a kitchen whose food has rules of its own.
    virtual CookingItem& AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place);

private:
    void Awake() override;

    Ref<SpotList> pans;
    Ref<PlateRack> plates;
    CookingTraits traits;
    bool hasPut = false;
};

}  // namespace vantorel
