/*
 * Parses the words that describe one step or hook and adds the matching component to an object.
 * ReadStep and ReadHook take the next word as the kind, compare it exactly, and pass kinds with
 * more words to a helper. Words are consumed from left to right, so the order of the reads in the
 * code is the order that the file must follow. An unknown name or kind fails through the line's
 * own DataLine.
 */
#include "lobby/steps/room_line.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/styles/reusable_object.h"
#include "lobby/steps/hooks.h"
#include "lobby/steps/object_steps.h"
#include "lobby/steps/style_steps.h"

namespace vantorel {

namespace {

// The part that the removal steps share: a template, then optionally `prepared`, then optionally
// `delay N`. Callers read their own words afterwards, so those come last in the file.
template <class Step>
Step& AddRemoval(RoomLine& line, Object& object) {
    auto& step = object.Add<Step>(line.Template());
    step.initOnStart = !line.words.Accept("prepared");
    // The step's current value is the fallback, so a line without `delay` keeps the default of its
    // class.
    step.removeDelay = line.Setting("delay", step.removeDelay);
    return step;
}

RoomUpgradeStep& AddRemoveObject(RoomLine& line, Object& object) {
    auto& step = AddRemoval<RemoveObjectFromRoom>(line, object);
    if (line.words.Accept("trigger")) step.trigger = ReadEnum<Transition>(line.words);
    return step;
}

RoomUpgradeStep& AddRemoveDust(RoomLine& line, Object& object) {
    auto& step = AddRemoval<RemoveDustFromRoom>(line, object);
    // Unlike the delay, a missing `sweep` sets the duration to 0 and doesn't keep a default of the
    // step.
    step.sweepDuration = line.Setting("sweep");
    step.immediateMovement = !line.words.Accept("walk");
    return step;
}

RoomUpgradeStep& AddRemoveCobwebs(RoomLine& line, Object& object) {
    auto& step = AddRemoval<RemoveCobwebsFromRoom>(line, object);
    step.immediateMovement = !line.words.Accept("walk");
    return step;
}

RoomUpgradeStep& AddChange(RoomLine& line, Object& object) {
    // The old state is read in its own statement. C++ doesn't fix the order in which arguments are
    // evaluated, so two Template() calls in one argument list could swap old and new.
    const ObjectTemplate& oldState = line.Template();
    auto& step = object.Add<ChangeObjectState>(oldState, line.Template());
    step.createNewStateFirst = line.words.Accept("newFirst");
    return step;
}

// The styles live on a child object of their own, apart from the step component that refers to
// them.
Ref<ReusableObject> AddReusable(RoomLine& line, Object& object, int stepId) {
    return object.AddChild("Styles").Add<ReusableObject>(line.Styles(), Ref(line.room), stepId);
}

// Reads one or more groups up to the end of the line, as in `chair follows 3 lamp follows 5`. Each
// group becomes a child object, and its parts may follow different steps.
RoomUpgradeStep& AddDepended(RoomLine& line, Object& object) {
    std::vector<Ref<DependedReusableObject>> parts;
    do {
        const Variants styles = line.Styles();
        if (!line.words.Accept("follows")) line.words.Fail("expected 'follows' and a step");
        // The cast gives null both for a missing step and for one of another kind, so one message
        // covers both. A ChangeObjectStateBySkinnableObject passes too, because it derives from
        // the class tested.
        const auto* parent = dynamic_cast<AddSkinnableObjectToRoom*>(line.room.FindStep(line.words.Integer()));
        if (!parent) line.words.Fail("it must follow an earlier step that has a choice of style");
        // A part appears in the style chosen in the step it follows, so 3 styles there and 2 here
        // would not match up.
        if (parent->Reusable().VariantCount() != std::ssize(styles)) line.words.Fail("the numbers of styles differ");
        parts.emplace_back(object.AddChild("Part").Add<DependedReusableObject>(styles, Ref(parent->Reusable())));
    } while (!line.words.AtEnd());
    return object.Add<AddDependedSkinnableObjectToRoom>(std::move(parts));
}

RoomUpgradeStepHook& AddShowObjects(RoomLine& line, Object& object) {
    const ObjectTemplate& animated = line.Template();
    const float lifetime = line.words.Number();
    return object.Add<ShowObjectsForSeconds>(animated, lifetime, line.Setting("delay"));
}

RoomUpgradeStepHook& AddMoveTobrin(RoomLine& line, Object& object) {
    const bool dusts = line.words.Accept("Dusting");
    // Exactly one of the two words is consumed: `Sweep` is tried when `Dusting` wasn't there.
    if (!dusts && !line.words.Accept("Sweep")) line.words.Fail("expected Sweep or Dusting");
    return object.Add<MoveTobrin>(dusts ? ChefWork::Dusting : ChefWork::Sweep, !line.words.Accept("walk"));
}

RoomUpgradeStepHook& AddTopMenu(RoomLine& line, Object& object) {
    // Without `key` the hook gets kNoScene, which CheckStep in room_file.cpp accepts for any room.
    const std::string key = line.words.Accept("key") ? line.words.Word() : RoomController::kNoScene;
    return object.Add<ActivateTopMenu>(key, line.Setting("delay"));
}

RoomUpgradeStepHook& AddStory(RoomLine& line, Object& object) {
    const int conversation = line.words.Integer();
    return object.Add<ShowStoryAfterWork>(conversation, line.Setting("delay"));
}

RoomUpgradeStepHook& AddRoomComplete(RoomLine& line, Object& object) {
    // The view and the delay are read in statements of their own, which leaves `lastRoom` as the
    // last word on the line.
    const RoomCameraPosition view = line.View();
    const float delay = line.Setting("delay");
    return object.Add<RoomTaskComplete>(view, delay, line.words.Accept("lastRoom"));
}

}  // namespace

// Returns a reference into `objects`, not a copy. Some steps keep it, such as
// ChangeObjectStateBySkinnableObject, so the RoomObjects must outlive them.
const ObjectTemplate& RoomLine::Template() {
    const std::string name = words.Word();
    const ObjectTemplate* found = objects.Find(name);
    if (!found) words.Fail(fmt::format("there is no object '{}'", name));
    return *found;
}

Variants RoomLine::Styles() {
    const std::string name = words.Word();
    Variants styles = objects.FindVariants(name);
    // Styles are looked up by a shared name with a number after it, so an empty result is reported
    // as the first one, NAME.0, missing.
    if (styles.empty()) words.Fail(fmt::format("there is no object '{}.0'", name));
    return styles;
}

RoomCameraPosition RoomLine::View() {
    // Braces evaluate their parts from left to right, so the position is read before the size. A
    // call with parentheses would not promise that.
    const RoomCameraPosition view{words.Pair(), words.Number()};
    if (view.orthographicSize <= 0) words.Fail("the camera's size must be above 0");
    return view;
}

// If the word isn't next, nothing is consumed and the following read sees the same word. Optional
// settings must therefore be tried in the order in which the file writes them.
float RoomLine::Setting(std::string_view word, float fallback) {
    return words.Accept(word) ? words.Number() : fallback;
}

RoomUpgradeStep& ReadStep(RoomLine& line, Object& object, int stepId) {
    const std::string kind = line.words.Word();
    if (kind == "AddObjectToRoom") return object.Add<AddObjectToRoom>(line.Template());
    if (kind == "RemoveObjectFromRoom") return AddRemoveObject(line, object);
    if (kind == "RemoveDustFromRoom") return AddRemoveDust(line, object);
    if (kind == "RemoveCobwebsFromRoom") return AddRemoveCobwebs(line, object);
    if (kind == "ChangeObjectState") return AddChange(line, object);
    if (kind == "DelayStep") return object.Add<DelayStep>(line.words.Number());
    // The file spells this kind and the two below with one n in `Skinable`, while the classes have
    // two. The strings must stay as the room files write them.
    if (kind == "AddDependedSkinableObjectToRoom") return AddDepended(line, object);
    if (kind == "AddSkinableObjectToRoom")
        return object.Add<AddSkinnableObjectToRoom>(AddReusable(line, object, stepId));
    if (kind == "ChangeObjectStateBySkinableObject") {
        // Read ahead of the call because AddReusable consumes words too, and the old object's name
        // comes first.
        const ObjectTemplate& oldState = line.Template();
        return object.Add<ChangeObjectStateBySkinnableObject>(oldState, AddReusable(line, object, stepId));
    }
    if (kind == "PlayAnimationAndRemove") {
        const ObjectTemplate& animated = line.Template();
        return object.Add<PlayAnimationAndRemove>(animated, line.words.Number());
    }
    // Fail doesn't return, which is why no return statement follows.
    line.words.Fail(fmt::format("'{}' is no kind of step", kind));
}

RoomUpgradeStepHook& ReadHook(RoomLine& line, Object& object) {
    const std::string kind = line.words.Word();
    if (kind == "PrepareCamera") return object.Add<PrepareCamera>(line.View());
    if (kind == "PrepareCameraProlog") return object.Add<PrepareCameraProlog>(line.View());
    if (kind == "ShowObjectsForSeconds") return AddShowObjects(line, object);
    if (kind == "MoveTobrin") return AddMoveTobrin(line, object);
    if (kind == "ChangeTobrinView") return object.Add<ChangeTobrinView>();
    if (kind == "HideGiftBox") return object.Add<HideGiftBox>();
    if (kind == "ShowGiftBox") return object.Add<ShowGiftBox>();
    if (kind == "InitStep") return object.Add<InitStep>(line.words.Integer());
    if (kind == "ClearStep") return object.Add<ClearStep>(line.words.Integer());
    if (kind == "ClearObjectFromScene") return object.Add<ClearObjectFromScene>(line.words.Word());
    if (kind == "HideFixture") {
        // Both the name and `wait` consume words, so the name is read first in a separate
        // statement.
        std::string name = line.words.Word();
        return object.Add<HideFixture>(std::move(name), line.Setting("wait"));
    }
    if (kind == "RestoreCamera") return object.Add<RestoreCamera>(line.Setting("delay"));
    if (kind == "ActivateTopMenu") return AddTopMenu(line, object);
    if (kind == "ShowStoryAfterWork") return AddStory(line, object);
    if (kind == "CustomStoryAfterWorkEmma") return object.Add<CustomStoryAfterWorkEmma>();
    if (kind == "ActivatePrologNextStep") return object.Add<ActivatePrologNextStep>();
    if (kind == "DoNextStep") return object.Add<DoNextStep>();
    if (kind == "RoomTaskComplete") return AddRoomComplete(line, object);
    line.words.Fail(fmt::format("'{}' is no kind of hook", kind));
}

}  // namespace vantorel
