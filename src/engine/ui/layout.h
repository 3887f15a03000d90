#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

struct LayoutRule {
    /// Children to a line: 1 makes a column, 0 a single row, anything else a grid.
    int perLine = 0;
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    /// Where the lines lie in the rectangle, and each child in its line, e.g. `anchor::kTopLeft`.
    Vec2 align{0.5f, 0.5f};
    /// Whether the rectangle takes the size of its content.
    bool fitsWidth = true;
    bool fitsHeight = true;
};

/// Places its object's active children left to right and top to bottom, by their sizes and regardless of their
/// scale. It acts only when a child comes, goes or changes size, so children can be animated in between.
class Layout : public Component {
public:
    explicit Layout(LayoutRule rule) : rule(rule) {}

    const LayoutRule& Rule() const { return rule; }
    void SetRule(LayoutRule value);
    /// Happens at the end of every frame. Call it to read positions straight after a change.
    void Arrange();

private:
    struct Item {
        Ref<Object> object;  // A new child may get the address of an old one.
        Vec2 size;
        bool operator==(const Item&) const = default;
    };

    void OnEnable() override;
    void CollectItems();
    std::vector<std::span<const Item>> Lines() const;
    Vec2 SizeOf(std::span<const Item> line) const;
    void Fit(Vec2 contentSize);
    void Place(std::span<const Item> line, Vec2 topLeft) const;

    LayoutRule rule;
    std::vector<Item> items;
    std::vector<Item> arrangedItems;
    Rect arrangedRect;
};

}  // namespace engine
