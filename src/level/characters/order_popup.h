#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "level/orders/order.h"

namespace engine {
class Animator;
}

namespace vantorel {

/// One slot of an order bubble: a dish, until a tick replaces it.
class OrderItemView : public Component {
public:
    OrderItemView(Object& item, Object& tick) : item(item), tick(tick) {}

    void SetItem(Sprite dish);
    /// Does nothing unless the dish is on show.
    void AnimateDelivered();

private:
    Routine TickOff();

    Ref<Object> item;
    Ref<Object> tick;
    Routine ticking;
};

/// The bubble beside a customer's head: the dishes, the patience bar and the like. It only shows what it is told.
class OrderPopup : public Component {
public:
    static constexpr float LikeShakeBound = 0.6f;

    /// Makes a hidden bubble whose tail points at `position`.
    static OrderPopup& Create(Object& parent, Vec2 position);

    /// Both pop. To hide it at once, deactivate its object.
    void Show();
    void Hide();

    /// Shows as many of the dishes as there are slots.
    void SetItems(const Order& order);
    /// Also stops the shaking that low patience starts.
    void SetLikeActive(bool active);
    void SetTimerProgress(float share);
    /// Wobbles the bubble, ticks the slot off and remembers it as the last one delivered.
    void AnimateDeliveredItem(int index);

    int GetItemsCount() const;
    /// In the world, as is the next.
    Vec2 GetItemScreenPosition(int index) const;
    Vec2 LastDeliveredItemPosition() const { return GetItemScreenPosition(lastDeliveredItem); }
    Object& LikeImage() const { return likeImage; }
    Object& FillBar() const { return fillBar; }

    /// Where the bubble is drawn, in the world, while it is shown and not on its way out.
    std::optional<Rect> ShownRect() const;

    /// Lends a place for a combo text. When all are taken, the first is shared.
    Object& GetFreeComboTransform();
    void ReleaseComboPosition(const Object& anchor) { comboPositionsInUse.erase(&anchor); }

private:
    void Wire(Object& root);
    void OnDisable() override;

    Ref<Object> body;
    bool hiding = false;
    Ref<Object> likeImage;
    Ref<Object> fillBar;
    Ref<Animator> popAnimator;
    Ref<Animator> likeAnimator;
    std::vector<Ref<OrderItemView>> items;
    std::vector<Ref<Object>> comboPositions;
    std::set<const Object*> comboPositionsInUse;
    int lastDeliveredItem = 0;
};

}  // namespace vantorel
