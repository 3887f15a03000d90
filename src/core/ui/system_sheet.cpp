#include "core/ui/system_sheet.h"

#include "core/ui/layers.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace vantorel::ui {

DialogFrame& MakeSystemSheet(std::string name, std::string_view titleKey, float width) {
    Object& root = Scenes().Persistent().AddChild(std::move(name));
    root.SetSorting(layer::kSystem);
    return DialogFrame::Make(root, {.title = titleKey, .size = {width, 0}, .closeButton = false});
}

Task<> ShowSystemSheet(Ref<DialogFrame> frame, Task<> answered) {
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    frame->Appear();
    co_await answered;
    // Before the closing animation, during which the next sheet may already come.
    Time::SetScale(timeScale);
    co_await frame->Disappear();
    frame->GetObject().Destroy();
}

}  // namespace vantorel::ui
