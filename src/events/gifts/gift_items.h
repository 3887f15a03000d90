#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// Seconds from the tap to the landing of every item of a gift.
inline constexpr float kGiftFlightSeconds = 1.5f;

/// The picture of a gift item, by its full name.
Sprite GiftItemIcon(std::string_view fullName);
/// Gives the player what the item stands for. An unknown name is a fault of the caller.
void ApplyGift(std::string_view fullName, int count);
/// The counter of the lobby's top bar that the item flies to, or null when there is no lobby to fly to.
Object* GiftDestination(std::string_view fullName);

/// One item of a gift: its picture over its count.
class GiftItemView : public Component {
public:
    /// Adds the view under `parent`.
    static GiftItemView& Create(Object& parent, std::string fullName, int count);

    /// Flies to the item's counter within `canvas`, and calls `landed` on arrival, or at once if there is nowhere to
    /// fly to.
    void DeliverTo(Object& canvas, std::function<void()> landed);
    bool IsDelivered() const { return delivered; }
    const std::string& Name() const { return fullName; }
    int Count() const { return count; }

private:
    std::string fullName;
    int count = 0;
    Ref<Object> countText;
    bool delivered = false;
};

}  // namespace vantorel
