#include "stations/common/basin_fryers.h"

#include "engine/render/sprite_renderer.h"
#include "stations/common/flicker.h"
#include "stations/common/spot_list.h"

namespace vantorel {
namespace {

void AddFryer(const Kitchen& kitchen, Object& parent, SpotList& spots, int usable, const BasinFryer& fryer,
              const BasinFryerLook& look) {
    Object& picture = kitchen.AddPicture(parent, {Upgraded("fryer", fryer.station), fryer.position, look.scale});
    for (const Vec2 basin : look.basins) {
        if (spots.Count() >= usable) {
            const bool left = basin.x < 0;
            // The lid is a child of the fryer's picture, so it is placed in the picture's own scale.
            const Vec2 lid = (basin + look.lidOffset * Vec2(left ? -1 : 1, 1)) * (1 / look.scale);
            kitchen.AddCover(picture, {"fryer_lid", lid}).Require<SpriteRenderer>().SetFlip(left);
            continue;
        }
        const std::string& frying = look.frying[static_cast<std::size_t>(spots.Count() % 2)];
        kitchen.AddCookingSpot(spots, {fryer.position + basin}, fryer.station, {frying, {}, look.scale});
        // Oil drawn to spatter to one side must stay on that side as it bubbles.
        spots.At(spots.Count() - 1).whileTaken->Require<Flicker>().keepsSide = look.frying[0] != look.frying[1];
    }
}

}  // namespace

void AddBasinFryers(const Kitchen& kitchen, Object& parent, SpotList& spots, int usable,
                    const std::array<BasinFryer, 2>& fryers, const BasinFryerLook& look) {
    AddFryer(kitchen, parent, spots, usable, fryers[0], look);
    if (fryers[1].station.IsBought() || usable > std::ssize(look.basins)) {
        AddFryer(kitchen, parent, spots, usable, fryers[1], look);
    } else {
        kitchen.AddPicture(parent, fryers[1].standIn);
    }
    spots.GetObject().SetAsLastSibling();
}

}  // namespace vantorel
