#pragma once

#include "core/model/items.h"
#include "level/engine/main_resturant.h"

namespace vantorel {

/// The level of the donut restaurant.
class ResturantControllerDonut : public MainResturant<Items::DonutItem> {
public:
    ResturantControllerDonut();

private:
    void DoOnAwake() override;
};

/// The factory of the scene "DonutResturant".
void BuildDonutRestaurant(Object& root);

}  // namespace vantorel
