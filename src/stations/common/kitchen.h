#pragma once

#include <array>
#include <functional>
#include <span>

#include "core/text/named_enum.h"
#include "engine/scene/object.h"
#include "stations/common/cup_machine.h"
#include "stations/common/plate_rack.h"

namespace vantorel {

/// Where a spot lies in the world, and how large its item is.
struct SpotPlace {
    Vec2 position{0, 0};
    float scale = 1;
};

/// A picture of the kitchen's atlas, and where it goes. An empty name is no picture.
struct Prop {
    std::string sprite;
    Vec2 position{0, 0};
    float scale = 1;
};

/// Lays out a restaurant's scene, in world units. What is added later is drawn in front. Sprite names are those of the
/// kitchen's own atlas, which has at least a "wall" and a "counter".
class Kitchen {
public:
    Kitchen(Object& root, DishMenu menu);

    /// Parent of all that is there from the first level on.
    Object& Counter() const { return counter; }
    /// A parent for what the equipment table's row `name` brings; until then `standIn` is shown. The first time it is
    /// there, it sparkles at `position`.
    Object& AddEquipment(std::string name, Vec2 position, const Prop& standIn = {});

    Object& AddPicture(Object& parent, const Prop& prop) const;
    /// A picture of the kitchen's atlas.
    Sprite SpriteOf(const std::string& name) const;
    /// A picture that takes taps all over. Add the station's component to it.
    Object& AddStation(Object& parent, std::string name, const Prop& prop) const;
    /// Adds a supply of an ingredient or a topping, as the equipment `equipment`.
    IngredientButton& AddIngredient(std::string equipment, std::string name, PlateRack& plates, const Prop& prop,
                                    std::string standIn = {});
    void AddDustbin(Vec2 position);
    /// A cover with a padlock over a spot that has not been bought.
    Object& AddCover(Object& parent, const Prop& cover) const;

    /// Adds a place to cook on, where `heat` flickers under the food and the `pan`, if there is one. `whileFree`, if
    /// given, shows only while nothing cooks there, as a shut lid does.
    void AddCookingSpot(SpotList& list, SpotPlace place, const Station& station, const Prop& heat, const Prop& pan = {},
                        const Prop& whileFree = {}) const;
    /// A line of pans over `heat`, one cooking spot for each of the first `usable` places, the `i`th of station
    /// `stations[i]` and drawn as its upgraded `sprite`; the places beyond wear `cover`, by default `sprite` +
    /// "_cover", with a padlock. The list is drawn over what `parent` already holds.
    SpotList& AddPans(Object& parent, std::string name, std::span<const SpotPlace> places,
                      std::span<const Station> stations, int usable, const Prop& heat, std::string_view sprite = "pan",
                      std::string_view cover = {}) const;
    /// The spots of one machine, such as a grill or an oven's slots: a cooking spot over `heat` for each of the first
    /// `usable` places, showing `whileFree` while it is empty; the places beyond wear `cover` with a padlock. The list
    /// is drawn over what `parent` already holds.
    SpotList& AddMachineSpots(Object& parent, std::string name, std::span<const SpotPlace> places,
                              const Station& station, int usable, const Prop& heat, std::string_view cover,
                              const Prop& whileFree = {}) const;
    /// The first `count` of `places`.
    SpotList& AddSpots(Object& parent, std::string name, std::span<const SpotPlace> places, int count,
                       const Prop& fixture) const;
    PlateRack& AddPlates(PlateTraits traits, std::span<const SpotPlace> places, int count, const Prop& plate,
                         bool dishesBringPlate = false) const;

    template <class Dish>
    CupTraits Cup(std::string name, Dish dish, DeliveryTraits delivery) const {
        return {std::move(name), static_cast<int>(dish), menu.IconOf(static_cast<int>(dish)), delivery};
    }

private:
    /// An empty spot, drawn in front of those further back, with `fixture` under its item.
    Spot MakeSpot(SpotList& list, SpotPlace place, const Prop& fixture) const;
    /// A list whose first `usable` places `addSpot` fills, given each place's index, and whose places beyond wear
    /// `cover`.
    SpotList& AddCoveredSpots(Object& parent, std::string name, std::span<const SpotPlace> places, int usable,
                              const std::string& cover,
                              const std::function<void(SpotList&, const SpotPlace&, std::size_t)>& addSpot) const;

    DishMenu menu;
    Object& counter;
};

/// The places of the spots that are bought. A saved count may be any number.
std::span<const SpotPlace> FirstOf(std::span<const SpotPlace> places, int count);

/// Places in a row at `y`, each at its distance from the middle of the counter: to the left for a `side` of -1, to the
/// right for 1. Two lines that mirror each other share their distances.
template <std::size_t N>
std::array<SpotPlace, N> PlacesBeside(float side, const float (&distances)[N], float y, float scale = 1) {
    std::array<SpotPlace, N> places;
    for (std::size_t i = 0; i < N; ++i) places[i] = {{side * distances[i], y}, scale};
    return places;
}

/// The stations of a kitchen's equipment values, in order.
template <class Item, std::size_t N>
std::array<Station, N> StationsOf(const Item (&items)[N]) {
    std::array<Station, N> stations;
    for (std::size_t i = 0; i < N; ++i) stations[i] = StationOf(items[i]);
    return stations;
}

/// The sprite "<stem>_0", "_1" or "_2" for the station's upgrade level.
std::string Upgraded(std::string_view stem, const Station& station);

/// For glasses and cartons, which stand close together: a stronger shake would throw them over each other.
inline constexpr DeliveryTraits kNarrowCup{.tapSize = {1.1f, 1.6f}, .appear = kFirmShake};

}  // namespace vantorel
