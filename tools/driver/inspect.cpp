/*
 * Works out what a player could see and tap, from the scene's draw order as it is at the moment of
 * the call. The lookups go through the objects from front to back, keep those that are shown or
 * can be tapped, and return them in that order. DrawnOver and HiddenShare compare rectangles
 * instead, to tell what covers an object. Nothing is kept between calls, and the returned pointers
 * own nothing, so look objects up again after stepping frames.
 */
#include "driver/inspect.h"

#include <algorithm>

#include "core/text/parse.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"

namespace vantorel::driver {
namespace {

constexpr float kSmallestReadableSize = 26;
/// Of a letter's size: how far below the baseline and above it a letter may reach.
constexpr float kDescent = 0.25f;
constexpr float kAscent = 0.75f;
/// Of the smaller side of what is covered: less than this is the slack of an outline or a shadow.
constexpr float kHair = 0.08f;

std::vector<Object*> FrontToBack() {
    const std::vector<Object*>& order = Global<SceneTree>().DrawOrder();
    // The draw order runs from back to front, so a reversed copy has the frontmost first.
    return {order.rbegin(), order.rend()};
}

bool IsShown(const Object& object) {
    // A determinant of 0 means that the object is scaled flat and covers no area.
    return object.WorldOpacity() > 0 && object.LocalToWorld().Determinant() != 0 && !object.IsBeingDestroyed();
}

bool Fits(const Label& label) {
    const TextLayout& layout = label.Layout();
    const Vec2 box = label.GetObject().LocalRect().Size();
    // A side of 0 sets no limit, and one unit of excess is tolerated: a box 200 wide takes text up
    // to 201.
    const bool spills = (box.x > 0 && layout.extent.x > box.x + 1) || (box.y > 0 && layout.extent.y > box.y + 1);
    // Text styled at 40 may shrink to 26, while text styled at 20 must keep its 20.
    return !spills && layout.fontSize >= std::min(label.Style().size, kSmallestReadableSize);
}

bool IsWithin(const Object& object, const Object& holder) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above == &holder) return true;
    }
    return false;
}

bool HasName(const Object& object, const std::vector<std::string>& path) {
    // The last part must be the object's own name, or everything inside a match would match too.
    if (object.Name() != path.back()) return false;
    auto wanted = path.rbegin();
    for (const Object* above = &object; above && wanted != path.rend(); above = above->Parent()) {
        // Moves on to the next part only on a match, so levels may be left out: for "Panel/Close",
        // a Close in a Row in a Panel matches, with Row passed over.
        if (above->Name() == *wanted) ++wanted;
    }
    return wanted == path.rend();
}

}  // namespace

std::vector<Object*> FindShown(std::string_view name) {
    const std::vector<std::string> path = Split(name, "/");
    std::vector<Object*> found = FrontToBack();
    std::erase_if(found, [&](const Object* object) { return !HasName(*object, path) || !IsShown(*object); });
    return found;
}

std::optional<Vec2> TapPointOf(std::string_view name) {
    // If the frontmost object of the name is covered, the ones behind it still get their turn.
    for (const Object* object : FindShown(name)) {
        if (const auto point = FindTapPoint(*object)) return point;
    }
    return std::nullopt;
}

bool IsMeantForTaps(const Object& object) {
    return FindInChildren<PointerHandler>(object) || FindInParents<PointerHandler>(object);
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> found;
    for (Object* object : FrontToBack()) {
        if (!object->Get<PointerHandler>()) continue;
        if (const auto point = FindTapPoint(*object)) found.push_back({object, *point});
    }
    return found;
}

std::vector<ShownText> ShownTexts() {
    const Rect screenRect{{0, 0}, Screen::Size()};
    std::vector<ShownText> found;
    for (Object* object : FrontToBack()) {
        const Label* label = object->Get<Label>();
        if (!label || !label->IsEnabled() || label->Text().empty() || !IsShown(*object)) continue;
        const Vec2 screen = Camera::Main().WorldToScreen(object->WorldRect().Center());
        // Judged by the middle alone: a text whose centre is off the screen is left out even if
        // part of it shows.
        if (screenRect.Contains(screen)) found.push_back({object, screen, label->Text(), Fits(*label)});
    }
    return found;
}

Rect DrawnRect(const Object& object) {
    const Label* label = object.Get<Label>();
    if (!label || label->Layout().characters.empty()) return object.WorldRect();
    const TextLayout& layout = label->Layout();
    // Starts inside out, so that the first character sets both corners.
    Rect letters{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const PlacedCharacter& placed : layout.characters) {
        // At a font size of 40 a letter is taken to reach from 10 below its pen to 30 above it.
        letters.min = glm::min(letters.min, placed.pen - Vec2{0, kDescent * layout.fontSize});
        letters.max = glm::max(letters.max, placed.pen + Vec2{placed.advance, kAscent * layout.fontSize});
    }
    const Vec2 centre = object.LocalRect().Center();
    // The pens count from the centre of the object's rectangle, so that is added before the change
    // to world coordinates.
    return object.LocalToWorld().Bounds({centre + letters.min, centre + letters.max});
}

std::vector<Object*> DrawnOver(const Object& object) {
    const Rect drawn = DrawnRect(object);
    const Vec2 size = drawn.Size();
    // A negative growth shrinks the rectangle: one of 200 by 50 gets a margin of 4, from its
    // smaller side.
    const Rect inside = drawn.Grown(Vec2(-kHair * std::min(size.x, size.y)));
    // Slightly smaller than the view, so that a shade which just misses the edges still counts as
    // one.
    const Rect view = Camera::Main().View().Grown(-0.01f * Camera::Main().View().Size());
    const std::vector<Object*>& order = Global<SceneTree>().DrawOrder();
    const auto self = std::ranges::find(order, &object);
    std::vector<Object*> found;
    // The loop below stops on reaching `self`, so an object missing from the draw order has to
    // leave here.
    if (self == order.end()) return found;
    for (auto later = order.end() - 1; later != self; --later) {
        Object& other = **later;
        const Graphic* picture = other.Get<Graphic>();
        if (!picture || !picture->IsEnabled() || !IsShown(other) || IsWithin(other, object)) continue;
        // A text covers only what its letters reach, which may be far less than its box.
        const Rect bounds = other.Get<Label>() ? DrawnRect(other) : picture->WorldBounds();
        // A shade over the whole screen dims what it lies over rather than hiding it.
        const bool shade = bounds.Contains(view.min) && bounds.Contains(view.max);
        if (bounds.Overlaps(inside) && !shade) found.push_back(&other);
    }
    return found;
}

float HiddenShare(const Object& figure, const Object& among) {
    // Sides are held at 0 or more because rectangles that do not meet give negative ones, and -3
    // by -4 would otherwise count as an area of 12.
    const auto area = [](const Rect& rect) { return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f); };
    const auto shownPicture = [](const Object& object) {
        const Graphic* picture = object.Get<Graphic>();
        return picture && picture->IsEnabled() && IsShown(object) ? picture : nullptr;
    };
    const std::vector<Object*>& order = Global<SceneTree>().DrawOrder();
    // The size of the order stands for "no picture found yet".
    std::size_t largest = order.size();
    Rect body{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Graphic* picture = shownPicture(*order[i]);
        if (!picture || !IsWithin(*order[i], figure)) continue;
        // The first picture is taken whatever its area, and on a tie the one drawn earlier stays.
        if (largest == order.size() || area(picture->WorldBounds()) > area(body)) {
            largest = i;
            body = picture->WorldBounds();
        }
    }
    // A figure with no picture, or one without area, counts as not hidden, which also avoids
    // dividing by 0.
    if (largest == order.size() || area(body) == 0) return 0;
    float hidden = 0;
    for (std::size_t i = largest + 1; i < order.size(); ++i) {
        const Graphic* picture = shownPicture(*order[i]);
        if (!picture || IsWithin(*order[i], figure) || !IsWithin(*order[i], among)) continue;
        const Rect bounds = picture->WorldBounds();
        hidden += area({glm::max(bounds.min, body.min), glm::min(bounds.max, body.max)});
    }
    // Pictures that overlap each other are counted twice, so two that each cover 0.6 of the body
    // add up to 1.2, which is cut to 1.
    return std::min(hidden / area(body), 1.f);
}

}  // namespace vantorel::driver
