/*
 * Swaps the two pictures of an oven's spot when the chicken in it burns; the spawner's override
 * makes its items of this kind, so that the swap reaches them through the virtual call.
 */
#include "stations/french/roast_chicken.h"

#include "engine/scene/object.h"

namespace vantorel {

RoastChicken::RoastChicken(CookingTraits traits, CookingPlace place)
    : CookingItem(std::move(traits), place), ovens(place.pans), oven(place.spawnIndex) {}

void RoastChicken::OnBurnt() {
    CookingItem::OnBurnt();
    const Spot& spot = ovens->At(oven);
    // Either picture may be unset, so each is tested by itself.
    if (spot.whileTaken) spot.whileTaken->SetActive(false);
    if (spot.whileFree) spot.whileFree->SetActive(true);
}

CookingItem& ChickenSpawner::AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) {
    return object.Add<RoastChicken>(itemTraits, std::move(place));
}

}  // namespace vantorel
