/*
 * Turns a Place into a child object and hangs images, labels, layouts or colliders on it. Elements
 * with a size of their own go through Box, which fills in a missing size and pins the child; those
 * that follow their parent go through Fill; and rows, columns and grids go through Arranged, which
 * lets them grow with their children. Value makes a label without text, and Text and Title build
 * on it to set a key.
 */
#include "core/ui/elements.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/scene/search.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace vantorel::ui {
namespace {

constexpr float kTextWidth = 600;
constexpr float kLineHeight = 1.5f;
constexpr Vec2 kRibbonSize{720, 140};
constexpr Vec2 kBadgeSize{56, 56};
constexpr float kRaysTurnSeconds = 24;

Object& Arranged(Object& parent, std::string name, LayoutRule rule, Place place) {
    Object& object = parent.AddChild(std::move(name));
    // Pinned by its pivot, so that it grows away from its anchor.
    object.AnchorTo(place.anchor, place.at);
    object.SetSize(place.size);
    // Each axis decides for itself: a size of {400, 0} keeps the width at 400 and lets the height
    // follow the children.
    rule.fitsWidth = place.size.x == 0;
    rule.fitsHeight = place.size.y == 0;
    object.Add<Layout>(rule);
    return object;
}

}  // namespace

Object& MakeCanvas(Object& parent, std::string name, int layer, int order) {
    Object& object = parent.AddChild(std::move(name));
    object.SetSorting(layer, order);
    object.Add<Canvas>().FollowCamera();
    return object;
}

Object& CanvasOf(const Object& object) {
    // Going through Ref is what makes a missing canvas throw.
    return Ref(FindInParents<Canvas>(object))->GetObject();
}

void Clear(Object& parent) {
    for (Object* child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

Object& Box(Object& parent, std::string name, Place place, Vec2 usualSize) {
    const Vec2 size{place.size.x > 0 ? place.size.x : usualSize.x, place.size.y > 0 ? place.size.y : usualSize.y};
    // Shifts the centre so that the element's anchor point, not its centre, lands on the parent's.
    // A box of 104 by 112 pinned top right at {26, 26} has its centre at {26 - 52, 26 - 56} =
    // {-26, -30} from that corner.
    Object& object = parent.AddChild(std::move(name), place.at + (anchor::kCenter - place.anchor) * size);
    object.SetAnchors(place.anchor, place.anchor);
    object.SetSize(size);
    return object;
}

Object& Fill(Object& parent, std::string name, float margin) {
    Object& object = parent.AddChild(std::move(name));
    object.Stretch(margin);
    return object;
}

Object& Shade(Object& parent, Color color) {
    Object& object = Fill(parent, "Shade");
    object.Add<Image>(color);
    object.Add<Collider>();
    return object;
}

Image& Backdrop(Object& parent, Sprite sprite) {
    return Fill(parent, "Backdrop").Add<Image>(sprite, ImageFit::Cover);
}

Object& Panel(Object& parent, std::string name, Sprite frame, Place place) {
    Object& object = Box(parent, std::move(name), place, frame.Size());
    object.Add<Image>(frame, ImageFit::Stretch);
    return object;
}

Image& Icon(Object& parent, Sprite sprite, Place place) {
    // Keeps what follows the last slash: "ui/rays" gives "rays". Without a slash, rfind returns
    // npos, which wraps to 0 when 1 is added, so the whole name is kept.
    const std::string_view name = sprite ? sprite.Name().substr(sprite.Name().rfind('/') + 1) : "Icon";
    return Box(parent, std::string(name), place, sprite ? sprite.Size() : Vec2{0, 0})
        .Add<Image>(sprite, ImageFit::Contain);
}

Object& Rays(Object& parent, Place place) {
    Object& rays = Icon(parent, "ui/rays", place).GetObject();
    // A full turn at even speed ends where it began, so the loop shows no seam.
    TweenRotation(rays, -360, kRaysTurnSeconds, Ease::Linear).SetLoops(kForever).SetUnscaled();
    return rays;
}

Label& Text(Object& parent, std::string_view key, const TextStyle& style, Place place) {
    Label& label = Value(parent, std::string(key), style, place);
    label.SetKey(key);
    return label;
}

Label& Value(Object& parent, std::string name, const TextStyle& style, Place place) {
    // The usual height is one line, 60 for a style of size 40; a text meant to wrap needs a height
    // in its place.
    return Box(parent, std::move(name), place, {kTextWidth, style.size * kLineHeight}).Add<Label>(style);
}

Label& CountdownPill(Object& parent, float width) {
    constexpr float kHeight = 56;
    constexpr float kMargin = 14;
    Object& pill = Panel(parent, "Pill", "ui/pill_dark", {.anchor = anchor::kBottom, .size = {width, kHeight}});
    // Leaves 7 free at each side. The height of 0 becomes one line, 30 * 1.5 = 45, which fits in
    // the pill's 56.
    return Value(pill, "Timer", Sized(kSmallCaption, 30), {.size = {width - kMargin, 0}});
}

Label& Title(Object& parent, std::string_view key, Tint tint, Place place) {
    Object& ribbon = Box(parent, "Ribbon", place, kRibbonSize);
    ribbon.Add<Image>(Tinted("ribbon", tint), ImageFit::Stretch);
    Label& label = Value(ribbon, "Title", kTitle);
    // The larger margin below lifts the text onto the ribbon's band: at the usual height of 140
    // the label is 100 high and its centre lies 14 above the ribbon's.
    label.GetObject().Stretch(92, 6, 92, 34);
    if (!key.empty()) label.SetKey(key);
    return label;
}

Label& Badge(Object& parent, std::string_view text) {
    Object& dot = Panel(parent, "Badge", "ui/badge", {.anchor = anchor::kTopRight, .at = {14, 14}, .size = kBadgeSize});
    Label& label = Value(dot, "Count", kSmallCaption, {.size = kBadgeSize});
    label.SetText(std::string(text));
    return label;
}

Object& Row(Object& parent, float spacing, Place place) {
    // A perLine of 0 puts all children on one line, where 1 in Column starts a new line for each.
    return Arranged(parent, "Row", {.perLine = 0, .spacing = {spacing, 0}}, place);
}

Object& Column(Object& parent, float spacing, Place place) {
    return Arranged(parent, "Column", {.perLine = 1, .spacing = {0, spacing}}, place);
}

Object& Grid(Object& parent, int columns, Vec2 spacing, Place place) {
    // Kept at 1 or more, since 0 would turn the grid into a row.
    return Arranged(parent, "Grid", {.perLine = std::max(1, columns), .spacing = spacing}, place);
}

ScrollView& Scroll(Object& parent, Axis axis, Place place, float spacing, int columns) {
    Object& view = Box(parent, "Scroll", place);
    // A vertical list without columns must become a column, so 0 is raised to 1; a horizontal one
    // keeps the 0 and becomes a row.
    const int perLine = axis == Axis::Vertical ? std::max(1, columns) : columns;
    const LayoutRule rule{.perLine = perLine, .spacing = {spacing, spacing}, .padding = {spacing, spacing}};
    // The empty place lets the content fit its children on both axes, so it can outgrow the view
    // and scroll.
    return view.Add<ScrollView>(Arranged(view, "Content", rule, {}), axis);
}

}  // namespace vantorel::ui
