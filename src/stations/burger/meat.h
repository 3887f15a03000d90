#pragma once

#include "core/events/game_event.h"
#include "stations/common/cooking_item.h"

namespace vantorel {

struct ProductArgs {
    Ref<InputDetection> Product;
};

/// A patty has burnt in a level that goes on regardless.
struct ProductBurntEvent : GameEvent<ProductArgs> {};

/// A patty on a pan. The first level is forgiving: its first patty is quick, and none of them burns.
class Meat : public CookingItem {
public:
    using CookingItem::CookingItem;

private:
    float CookSeconds() override;
    float BurnSeconds() const override;
    void OnBurnt() override;
};

/// The tray of raw patties.
class RawMeat : public RawSpawner {
public:
    RawMeat(SpotList& pans, PlateRack& plates);

private:
    CookingItem& AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) override;
};

}  // namespace vantorel
