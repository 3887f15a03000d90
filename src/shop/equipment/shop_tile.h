#pragma once

#include "core/ui/buttons.h"
#include "core/ui/text_size_group.h"
#include "engine/tasks/task.h"
#include "shop/equipment/offer.h"

namespace vantorel {

/// One item's card on the page, named after the item. It draws the offer that it is given and decides nothing.
class ShopTile : public Component {
public:
    /// Its name is shown at the size that `names` shares out among the names of its row.
    static ShopTile& Make(Object& parent, const Offer& offer, Color accent, Vec2 size, ui::TextSizeGroup& names);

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
    Ref<ui::TextSizeGroup> names;
    Ref<Object> content;
    Ref<Object> picture;
    Ref<Object> lock;
    Ref<Label> lockReason;
};

}  // namespace vantorel
