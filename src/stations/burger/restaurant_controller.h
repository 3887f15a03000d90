#pragma once

#include "core/model/items.h"
#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

class CupMachine;
class IngredientButton;
class PlateRack;
class RawSpawner;

/// The burger restaurant's ingredients, which are also the object names of the stations that supply them.
namespace burger {
inline constexpr const char* kBread = "Bread";
inline constexpr const char* kMeat = "RawMeat";
inline constexpr const char* kOnion = "Onion";
inline constexpr const char* kTomato = "Tamato";
inline constexpr const char* kPickle = "Pickle";
inline constexpr const char* kLettuce = "Lettuce";
inline constexpr const char* kTomatoSauce = "TamatoSauce";
}  // namespace burger

/// The burger kitchen's stations that the lessons point at and stage dishes on. Its kitchen makes the stations' own
/// noises heard as it opens.
class RestaurantController : public Component {
public:
    Ref<IngredientButton> bread;
    Ref<RawSpawner> rawMeat;
    Ref<PlateRack> allBurger;
    Ref<CupMachine> juicer;

private:
    void Start() override;
};

}  // namespace vantorel
