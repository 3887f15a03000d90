/*
 * Shows sheets on a persistent system layer and holds game time at zero while they wait for an
 * answer. Halts may overlap, so they share one global count and one remembered time scale.
 */
#include "core/ui/system_sheet.h"

#include "core/layers.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace vantorel::ui {
namespace {

struct Halts {
    int count = 0;
    float scaleBefore = 1;
};

}  // namespace

Task<> HaltGameUntil(Task<> ended) {
    Halts& halts = Global<Halts>();
    // Only the first halt saves the scale, since a second would read 0. If A and B overlap and A
    // ends first, the count falls from 2 to 1 and time stays still; B's end restores what A saved.
    if (halts.count++ == 0) halts.scaleBefore = Time::Scale();
    Time::SetScale(0);
    co_await ended;
    if (--halts.count == 0) Time::SetScale(halts.scaleBefore);
}

DialogFrame& MakeSystemSheet(std::string name, std::string_view titleKey, float width) {
    Object& root = Scenes().Persistent().AddChild(std::move(name));
    root.SetSorting(layer::kSystem);
    return DialogFrame::Make(root, {.title = titleKey, .size = {width, 0}, .closeButton = false});
}

Task<> ShowSystemSheet(Ref<DialogFrame> frame, Task<> answered) {
    frame->Appear();
    const Task<> halt = HaltGameUntil(answered);
    co_await halt;
    // Dismissed only after this sheet's halt has been given up.
    co_await frame->Dismiss();
}

}  // namespace vantorel::ui
