/*
 * Arranges the active children in lines, measuring first and placing afterwards. Arrange collects
 * the children and their sizes, stops if nothing differs from the last time, and otherwise splits
 * them into lines, fits its own rectangle to the content and places each line. The remembered
 * items and rectangle are what make the call cheap enough for every frame.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {

void Layout::SetRule(LayoutRule value) {
    rule = value;
    // Forgetting the last arrangement makes the next Arrange apply the new rule, provided there
    // are children to place.
    arrangedItems.clear();
}

void Layout::OnEnable() {
    Arrange();
    Runtime::Current().On(Phase::Layout).Subscribe(WhileEnabled(), [this] { Arrange(); });
}

void Layout::Arrange() {
    CollectItems();
    // Positions are not compared, so a child moved by an animation is left where it is.
    if (items == arrangedItems && GetObject().LocalRect() == arrangedRect) return;

    const auto lines = Lines();
    // Starting one gap below zero cancels the gap counted after the last line: two lines of 50
    // with spacing 10 give -10 + 60 + 60 = 110.
    Vec2 content{0, lines.empty() ? 0 : -rule.spacing.y};
    for (const auto line : lines) {
        const Vec2 size = SizeOf(line);
        content = {std::max(content.x, size.x), content.y + size.y + rule.spacing.y};
    }
    // This can change the rectangle, so it must come before `area` is read.
    Fit(content);

    const Rect area = GetObject().LocalRect().Grown(-rule.padding);
    // y points up. In an area 200 high with content of 110, align.y 1 starts at the top edge, 0.5
    // starts 45 below it and 0 starts 90 below.
    float top = area.max.y - (area.Size().y - content.y) * (1 - rule.align.y);
    for (const auto line : lines) {
        const Vec2 size = SizeOf(line);
        Place(line, {area.min.x + (area.Size().x - size.x) * rule.align.x, top});
        top -= size.y + rule.spacing.y;
    }
    arrangedItems = items;
    // Read again after Fit. The rectangle from before would differ in the next frame and cause a
    // needless second arrangement.
    arrangedRect = GetObject().LocalRect();
}

void Layout::CollectItems() {
    items.clear();
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        Object& child = GetObject().Child(i);
        if (!child.IsActiveSelf() || child.IsBeingDestroyed()) continue;
        // An inner layout may resize itself to its content, so it goes first and the size taken
        // below is its new one.
        if (Layout* inner = child.Get<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
        items.push_back({&child, child.LocalRect().Size()});
    }
}

// The spans point into `items` and hold only until it is collected again. Seven items at 3 per
// line give lines of 3, 3 and 1. Without items the loop does not run, so the step of zero that a
// single row then has does no harm.
std::vector<std::span<const Layout::Item>> Layout::Lines() const {
    const std::size_t perLine = rule.perLine > 0 ? static_cast<std::size_t>(rule.perLine) : items.size();
    std::vector<std::span<const Item>> lines;
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        lines.push_back(std::span(items).subspan(first, std::min(perLine, items.size() - first)));
    }
    return lines;
}

Vec2 Layout::SizeOf(std::span<const Item> line) const {
    Vec2 size{-rule.spacing.x, 0};
    for (const Item& item : line) size = {size.x + item.size.x + rule.spacing.x, std::max(size.y, item.size.y)};
    return size;
}

void Layout::Fit(Vec2 contentSize) {
    Object& object = GetObject();
    const Vec2 fitted = contentSize + rule.padding * 2.f;
    // On an axis where the anchors lie apart the size is kept, whatever the rule says.
    const Vec2 stretch = object.Anchors().Size();
    object.SetSize({rule.fitsWidth && stretch.x == 0 ? fitted.x : object.Size().x,
                    rule.fitsHeight && stretch.y == 0 ? fitted.y : object.Size().y});
}

void Layout::Place(std::span<const Item> line, Vec2 topLeft) const {
    const float height = SizeOf(line).y;
    Vec2 cursor{topLeft.x, topLeft.y - height};
    for (const auto& [child, size] : line) {
        // Lower left corner of the child, with align.y sharing out the height it leaves free in
        // its line.
        const Vec2 corner{cursor.x, cursor.y + (height - size.y) * rule.align.y};
        const Vec2 anchorPoint = GetObject().LocalRect().At(child->Anchors().At(child->Pivot()));
        // A position leads from the anchor point to the pivot, so the pivot's place in the child
        // is added to the corner and the anchor point is taken off.
        child->SetPosition(corner + size * child->Pivot() - anchorPoint);
        cursor.x += size.x + rule.spacing.x;
    }
}

}  // namespace engine
