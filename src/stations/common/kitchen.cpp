/*
 * Builds the parts of a restaurant's kitchen under one counter object, with sprites from the
 * menu's atlas. `AddEquipment` makes a hidden group for things that are introduced later, and
 * stations and spots are then added to it. Spots start in `MakeSpot`, which places and depth-sorts
 * them; the callers add heat, pans or plates and hand the spot to its list. Bought places come
 * first in each span of places, and what lies beyond them is covered or left out.
 */
#include "stations/common/kitchen.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/layers.h"
#include "core/model/equipment.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "level/engine/restaurant_stage.h"
#include "stations/common/dustbin.h"
#include "stations/common/flicker.h"

namespace vantorel {
namespace {

constexpr float kLockScale = 0.55f;
/// How far a station keeps from the edge of the stage.
constexpr Vec2 kStageMargin{0.05f, 0.05f};

/// Plays its object's effect when the object is shown.
class PlayWhenShown : public Component {
    void OnEnable() override { GetObject().Require<ParticleEmitter>().Play(); }
};

/// Moves a new last child in among its siblings, so that the nearer ones are drawn in front.
void SortByDepth(Object& object) {
    // Relies on the older siblings already running from high y to low. With siblings at 2 and 0, a
    // new one at 1 finds the one at 0 and takes its index. The comparison is strict, so the object
    // never finds itself, and one of equal height stays in front of the older.
    const std::vector<Object*> siblings = object.Parent()->Children();
    const auto nearer = std::ranges::find_if(
        siblings, [&](const Object* sibling) { return sibling->Position().y < object.Position().y; });
    if (nearer != siblings.end()) object.SetSiblingIndex((*nearer)->SiblingIndex());
}

/// The wall and the counter are as wide as a 21:9 screen. A mirror image on either side continues each of them, edge
/// to matching edge, so that a wider screen shows more of the room rather than bars, and nothing is stretched.
void AddMirroredSides(Object& picture) {
    const auto& original = picture.Require<SpriteRenderer>();
    const Rect bounds = original.Bounds();
    for (const bool right : {false, true}) {
        Object& mirror = picture.AddChild(picture.Name() + "_mirror");
        auto& image = mirror.Add<SpriteRenderer>(original.GetSprite());
        image.SetFlip(true);
        // Read after the flip, as the mirror is placed by its own edges. With bounds of -10 to 10
        // on both, the right one moves to 10 + 10 = 20 and covers 10 to 30, and the left one moves
        // to -20.
        const Rect flipped = image.Bounds();
        mirror.SetPosition({right ? bounds.max.x - flipped.min.x : bounds.min.x - flipped.max.x, 0});
    }
}

}  // namespace

Kitchen::Kitchen(Object& root, DishMenu dishes) : menu(std::move(dishes)), counter(root.AddChild("Kitchen")) {
    BuildRestaurantStage(root);
    Object& wall = AddPicture(counter, {"wall"});
    wall.SetSorting(layer::kBackground);
    AddMirroredSides(wall);
    AddMirroredSides(AddPicture(counter, {"counter"}));
}

Object& Kitchen::AddEquipment(std::string name, Vec2 position, const Prop& standIn) {
    Ref<Object> placeholder;
    if (!standIn.sprite.empty()) placeholder = AddPicture(counter, standIn);
    Object& group = counter.AddChild(name + " equipment");
    group.SetActive(false);

    ParticleEmitter& burst = AddEffect(group, "NewEquipment", position);
    // Switched off on its own as well, so showing the group does not set it off. It plays when the
    // burst object itself is activated.
    burst.GetObject().SetActive(false);
    burst.GetObject().Add<PlayWhenShown>();

    auto& equipment = group.Add<Equipment>(name);
    // For an atlas "diner" and the equipment "juice" the key is "diner_juice_introduced". Renaming
    // either changes the key.
    equipment.particleActivateKey = fmt::format("{}_{}_introduced", menu.atlas, name);
    equipment.particles = {burst.GetObject()};
    if (placeholder) equipment.relatedElementsToDeactivate = {placeholder};
    return group;
}

Object& Kitchen::AddPicture(Object& parent, const Prop& prop) const {
    Object& object = parent.AddChild(prop.sprite, prop.position);
    object.SetScale(prop.scale);
    object.Add<SpriteRenderer>(SpriteOf(prop.sprite));
    return object;
}

Object& Kitchen::AddStation(Object& parent, std::string name, const Prop& prop) const {
    Object& object = parent.AddChild(std::move(name), prop.position);
    object.SetScale(prop.scale);
    const Sprite sprite = SpriteOf(prop.sprite);
    // The size in pixels becomes the object's own units, so the box covers the whole picture.
    // `prop.scale` is left out here because it is already set on the object.
    MakeTappable(object, sprite, sprite.Size() / kPixelsPerUnit);
    return object;
}

IngredientButton& Kitchen::AddIngredient(std::string equipment, std::string name, PlateRack& plates, const Prop& prop,
                                         std::string standIn) {
    Object& group = AddEquipment(std::move(equipment), prop.position, {std::move(standIn), prop.position});
    return AddStation(group, std::move(name), prop).Add<IngredientButton>(plates);
}

void Kitchen::AddDustbin(Vec2 position) {
    Object& dustbin = counter.AddChild("Dustbin", position);
    const Rect drawn = dustbin.Add<SpriteRenderer>("kitchen/dustbin").WorldBounds();
    dustbin.Add<Dustbin>();
    // Within the middle 16:9 of the world, which every shape of screen shows, however close to its corner it is asked.
    const Rect stage = Rect::Around({0, 0}, Vec2{16.f / 9, 1} * (2 * Camera::kDefaultSize)).Grown(-kStageMargin);
    // At most one term per axis moves a bin that is smaller than the stage. If the stage ends at
    // 8.8 and the drawn bin at 9.3, the shift is 8.8 - 9.3 = -0.5; a bin that is already inside
    // gets 0.
    const Vec2 inside = glm::max(stage.min - drawn.min, Vec2{0}) + glm::min(stage.max - drawn.max, Vec2{0});
    dustbin.SetWorldPosition(dustbin.WorldPosition() + inside);
}

Object& Kitchen::AddCover(Object& parent, const Prop& cover) const {
    Object& object = AddPicture(parent, cover);
    Object& lock = object.AddChild("Lock");
    lock.SetScale(kLockScale);
    lock.SetSorting(layer::kDefault, kitchen_order::kMarks);
    lock.Add<SpriteRenderer>("ui/lock");
    return object;
}

Spot Kitchen::MakeSpot(SpotList& list, SpotPlace place, const Prop& fixture) const {
    // The name uses the list's count, so each spot has to be added to the list before the next one
    // is made, or two share a name. Sorting changes only the drawing order; the list keeps the
    // order of adding.
    Object& point = list.GetObject().AddChild(fmt::format("Spot{}", list.Count()), place.position);
    point.SetScale(place.scale);
    SortByDepth(point);
    Spot spot{.spawnPoint = point};
    if (!fixture.sprite.empty()) spot.fixture = AddPicture(point, fixture);
    return spot;
}

void Kitchen::AddCookingSpot(SpotList& list, SpotPlace place, const Station& station, const Prop& heat, const Prop& pan,
                             const Prop& whileFree) const {
    Spot spot = MakeSpot(list, place, pan);
    spot.station = station;
    spot.whileTaken = AddPicture(spot.spawnPoint, heat);
    // `MakeSpot` has already added the pan, so the heat is moved to the front of the children to
    // be drawn behind it.
    spot.whileTaken->SetAsFirstSibling();
    spot.whileTaken->Add<Flicker>();
    if (!whileFree.sprite.empty()) spot.whileFree = AddPicture(spot.spawnPoint, whileFree);
    list.AddSpot(std::move(spot));
}

SpotList& Kitchen::AddPans(Object& parent, std::string name, std::span<const SpotPlace> places,
                           std::span<const Station> stations, int usable, const Prop& heat, std::string_view sprite,
                           std::string_view cover) const {
    const std::string covered = cover.empty() ? fmt::format("{}_cover", sprite) : std::string(cover);
    // Each usable pan reads its own entry of `stations`, so the number of stations is a limit too:
    // 4 usable pans with 3 stations give 3 pans, and the remaining places are covered.
    return AddCoveredSpots(parent, std::move(name), places, std::min(usable, static_cast<int>(stations.size())),
                           covered, [&](SpotList& pans, const SpotPlace& place, std::size_t index) {
                               AddCookingSpot(pans, place, stations[index], heat, {Upgraded(sprite, stations[index])});
                           });
}

SpotList& Kitchen::AddMachineSpots(Object& parent, std::string name, std::span<const SpotPlace> places,
                                   const Station& station, int usable, const Prop& heat, std::string_view cover,
                                   const Prop& whileFree) const {
    return AddCoveredSpots(parent, std::move(name), places, usable, std::string(cover),
                           [&](SpotList& spots, const SpotPlace& place, std::size_t) {
                               AddCookingSpot(spots, place, station, heat, {}, whileFree);
                           });
}

SpotList& Kitchen::AddCoveredSpots(Object& parent, std::string name, std::span<const SpotPlace> places, int usable,
                                   const std::string& cover,
                                   const std::function<void(SpotList&, const SpotPlace&, std::size_t)>& addSpot) const {
    auto& list = parent.AddChild(std::move(name)).Add<SpotList>();
    for (const SpotPlace& place : places) {
        // The count grows only through `addSpot`, which must therefore add exactly one spot per
        // call. With three places and two usable, it gets the indices 0 and 1, and the third place
        // is covered. A `usable` of 0 or less covers them all.
        if (list.Count() >= usable) {
            AddCover(parent, {cover, place.position, place.scale});
            continue;
        }
        addSpot(list, place, static_cast<std::size_t>(list.Count()));
    }
    // The list was created before the covers, so without this they would be drawn over the spots
    // and the food on them.
    list.GetObject().SetAsLastSibling();
    return list;
}

SpotList& Kitchen::AddSpots(Object& parent, std::string name, std::span<const SpotPlace> places, int count,
                            const Prop& fixture) const {
    auto& list = parent.AddChild(std::move(name)).Add<SpotList>();
    // Unlike `AddCoveredSpots`, this leaves the places beyond `count` empty, with no cover.
    for (const SpotPlace& place : FirstOf(places, count)) list.AddSpot(MakeSpot(list, place, fixture));
    return list;
}

PlateRack& Kitchen::AddPlates(PlateTraits traits, std::span<const SpotPlace> places, int count, const Prop& plate,
                              bool dishesBringPlate) const {
    Object& object = counter.AddChild(traits.name + "Plates");
    auto& rack = object.Add<PlateRack>(menu, std::move(traits));
    for (const SpotPlace& place : FirstOf(places, count)) {
        Spot spot = MakeSpot(rack, place, plate);
        // The plate is both the fixture and the picture for a free spot, so it gives way to a dish
        // that brings its own.
        if (dishesBringPlate) spot.whileFree = spot.fixture;
        rack.AddSpot(std::move(spot));
    }
    return rack;
}

Sprite Kitchen::SpriteOf(const std::string& name) const {
    return menu.atlas + "/" + name;
}

std::span<const SpotPlace> FirstOf(std::span<const SpotPlace> places, int count) {
    // Clamped because `first` must not be asked for more than the span holds: of three places, 5
    // gives three and -1 gives none. The result views the caller's array, which has to outlive it.
    return places.first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(places.size()))));
}

// The atlas needs a picture for each level that can occur: "pan" at level 2 becomes "pan_2".
std::string Upgraded(std::string_view stem, const Station& station) {
    return fmt::format("{}_{}", stem, station.UpgradeLevel());
}

}  // namespace vantorel
