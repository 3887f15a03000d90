#pragma once

#include "stations/common/cooking_item.h"

namespace vantorel {

/// A chicken in an oven. When it burns, its oven's door lets down at once, though the oven stays taken until the
/// chicken is thrown away.
class RoastChicken : public CookingItem {
public:
    RoastChicken(CookingTraits traits, CookingPlace place);

protected:
    void OnBurnt() override;

private:
    Ref<SpotList> ovens;
    int oven;
};

/// The tray of raw chickens: a tap puts one in the first free oven.
class ChickenSpawner : public RawSpawner {
public:
    using RawSpawner::RawSpawner;

protected:
    CookingItem& AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) override;
};

}  // namespace vantorel
