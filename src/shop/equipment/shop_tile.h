#pragma once

#include "core/ui/buttons.h"
#include "engine/tasks/task.h"
#include "shop/equipment/offer.h"

namespace vantorel {

/// One item's card on the page, named after the item. It draws the offer that it is given and decides nothing.
class ShopTile : public Component {
public:
    static ShopTile& Make(Object& parent, const Offer& offer, Color accent, Vec2 size);

    const Offer& GetOffer() const { return offer; }
    void Show(const Offer& newOffer);
    /// Stresses, for a moment, why the tile is locked.
    void ShowLockedHint(float seconds);
    /// A gleam passes over the picture.
    void Shine();

    Signal<> tapped;

private:
    void AddPicture(Object& well);
    void AddPrice();
    void AddLockReason();

    Offer offer;
    Color accent;
    Ref<ui::PushButton> card;
    Ref<Object> content;
    Ref<Object> picture;
    Ref<Object> lock;
    Ref<Label> lockReason;
};

}  // namespace vantorel
