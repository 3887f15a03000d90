#pragma once

#include "stations/common/cooking_item.h"

namespace vantorel {

/// An oven's own tap: it puts a croissant in that very oven when it is empty, even while an earlier one is free.
class OvenDoor : public InputDetection {
public:
    OvenDoor(RawSpawner& supply, SpotList& ovens, int oven) : supply(supply), ovens(ovens), oven(oven) {}

    void SingleClick() override;

private:
    Ref<RawSpawner> supply;
    Ref<SpotList> ovens;
    int oven;
};

}  // namespace vantorel
