/*
 * Runs the engine from start to end: the constructor makes the core globals, Step drives them
 * through a frame in a fixed order, and Quit tears the scenes down. The destructor quits if
 * nothing has yet, ends what the Runtime owns and then clears the globals.
 */
#include "engine/runtime/runtime.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/runtime/dispatcher.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_tree.h"
#include "engine/tasks/scheduler.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(std::uint64_t seed) {
    if (current) throw std::logic_error("only one Runtime can exist at a time");
    // Set before the globals below are made, because globals::Store refuses them while no Runtime
    // exists.
    current = this;
    // Made first so that they end last.
    Time::SetScale(1);
    Provide<Random>(std::make_unique<Random>(seed));
    Global<Dispatcher>();
    Global<Scheduler>();
    Global<SceneTree>();
    Global<SceneManager>();
}

Runtime::~Runtime() {
    Quit();
    EndLife();
    globals::Clear();
    // Kept until here so that destructors run by Clear can still reach Runtime::Current.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no Runtime is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(float seconds) {
    if (quitting) return;
    auto& tree = Global<SceneTree>();
    stepping = true;
    Time::Advance(seconds);
    On(Phase::Input).Publish();
    Global<Dispatcher>().RunQueued();
    tree.StartNewComponents();
    tree.Update();
    On(Phase::Animate).Publish();
    Global<Scheduler>().ResumeDue();
    // What this frame has made is started before it is first drawn.
    tree.StartNewComponents();
    tree.LateUpdate();
    tree.DestroyDoomed();
    On(Phase::Layout).Publish();
    On(Phase::EndOfFrame).Publish();
    stepping = false;
    if (quitsAfterStep) Quit();
}

void Runtime::SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    Global<SceneTree>().NotifyFocus(hasFocus);
}

void Runtime::Quit() {
    // During a step this only notes the request, and Step calls again once stepping is false, so
    // the scenes are not torn down under their own hooks.
    quitsAfterStep = stepping;
    if (quitting || stepping) return;
    quitting = true;
    auto& tree = Global<SceneTree>();
    tree.NotifyQuit();
    Global<Scheduler>().StopAll();
    tree.DestroyEverything();
    ended.Publish();
    // Handlers of ended may have made objects or coroutines, so both are cleared a second time.
    tree.DestroyEverything();
    Global<Scheduler>().StopAll();
    Global<Scheduler>().ReportUnseenFailures();
}

}  // namespace engine
