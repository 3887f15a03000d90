/*
 * Turns the lines of a room's data file into a live room: a controller with its fixtures, points,
 * camera views and numbered steps. The reader takes the lines in order, because a detail line
 * belongs to the step begun most recently above it. Once all lines are read, it runs the checks
 * that need the finished room, such as whether a hook's target step exists. Problems of one line
 * are reported through that line, and problems of the whole room through the file's name.
 */
#include "lobby/steps/room_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/sound/sound_components.h"
#include "engine/assets/asset_files.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "lobby/characters/task_stories.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/room_depth.h"
#include "lobby/rooms/rooms_config.h"
#include "lobby/steps/hooks.h"
#include "lobby/steps/room_line.h"
#include "lobby/steps/room_table.h"
#include "lobby/steps/style_steps.h"

namespace vantorel {

namespace {

/// The most lines that a conversation after work has.
constexpr int kLongestConversation = 4;

// Serves a single read of one room. It holds references to the room, its config and its table
// entry, and it remembers the current step between lines.
class RoomReader {
public:
    RoomReader(RoomController& room, const RoomConfig& config, const RoomEntry& entry)
        : room(room), config(config), entry(entry), objects(RoomObjects::Of(config.roomId)) {}

    // The lines are taken by mutable reference because reading consumes their words. The vector
    // must not grow or move during the call, since stepLines points into it.
    void Read(std::vector<DataLine>& lines) {
        room.fixtures = room.GetObject().AddChild("Fixtures");
        for (DataLine& words : lines) {
            RoomLine line{words, objects, room};
            ReadLine(line);
            // This also catches a detail line ahead of the first step: no branch of ReadLine takes
            // it, so its words are still unread here.
            words.ExpectEnd();
        }
        // The checks wait until here because a hook may name a step that is defined further down.
        for (const auto& [id, line] : stepLines) CheckStep(*room.FindStep(id), *line);
        CheckRoom();
    }

private:
    // The room's own keywords are tried first, and what remains goes to the current step. A
    // fixture or point line between two details doesn't end the step; the next `step` line does.
    void ReadLine(RoomLine& line) {
        DataLine& words = line.words;
        if (words.Accept("camera")) {
            room.defaultCameraPosition = line.View();
        } else if (words.Accept("overview")) {
            room.overview = line.View();
        } else if (words.Accept("point")) {
            const std::string name = words.Word();
            room.points[name] = words.Pair();
        } else if (words.Accept("fixture")) {
            ReadFixture(line);
        } else if (words.Accept("effect")) {
            ReadEffect(line);
        } else if (words.Accept("step")) {
            BeginStep(line);
        } else if (step) {
            ReadStepDetail(line);
        }
    }

    void ReadFixture(RoomLine& line) {
        // The words after the template have a fixed order: first `tag`, then the lifetime.
        Object& fixture = line.Template().Instantiate(room.Fixtures());
        if (line.words.Accept("tag")) fixture.SetTag(line.words.Word());
        ReadLifetime(line, fixture);
    }

    /// A looping effect over the room, such as dust in the air: `effect NAME EFFECT x y [from N | until N]`.
    void ReadEffect(RoomLine& line) {
        DataLine& words = line.words;
        const std::string name = words.Word();
        // This must come before AddChild, or the lookup would find the new object itself.
        if (room.Fixtures().Find(name)) words.Fail(fmt::format("there is already a fixture '{}'", name));
        const std::string effect = words.Word();
        const Vec2 at = words.Pair();
        Object& fixture = room.Fixtures().AddChild(name, at);
        SortInRoom(fixture, RoomLayer::overhead, at.y);
        try {
            // The emitter rejects an unknown effect with a standard exception, which is turned
            // into a failure that points at the line.
            fixture.Add<ParticleEmitter>(effect);
        } catch (const std::invalid_argument&) {
            words.Fail(fmt::format("there is no effect '{}'", effect));
        }
        ReadLifetime(line, fixture);
        // The lifetime is settled first, so an effect that starts out hidden isn't played.
        if (fixture.IsActiveSelf()) fixture.Get<ParticleEmitter>()->Play();
    }

    // `from 3` makes the fixture active if task 3 is already completed, and `until 3` makes it
    // active if it isn't. This is decided once, as the line is read. With neither word the fixture
    // keeps the state it was created in.
    void ReadLifetime(RoomLine& line, Object& fixture) const {
        if (line.words.Accept("from")) fixture.SetActive(room.IsTaskCompleted(line.words.Integer()));
        if (line.words.Accept("until")) fixture.SetActive(!room.IsTaskCompleted(line.words.Integer()));
    }

    // The step is registered in room.steps after ReadStep returns. While its line is being read,
    // FindStep therefore knows just the steps above it, which is what makes a `follows` reference
    // point backwards.
    void BeginStep(RoomLine& line) {
        const int id = line.words.Integer();
        if (room.FindStep(id)) line.words.Fail(fmt::format("there is already a step {}", id));
        step = &ReadStep(line, room.GetObject().AddChild(fmt::format("Step{}", id)), id);
        // The constructors called in ReadStep don't receive the room or the id as such, so both
        // are set here for all kinds of step.
        step->room = room;
        step->stepId = id;
        room.steps[id] = step;
        stepLines[id] = &line.words;
    }

    // Anything other than `icon` or `sound` is taken for a hook, so a misspelt detail fails in
    // ReadHook as an unknown kind.
    void ReadStepDetail(RoomLine& line) {
        DataLine& words = line.words;
        if (words.Accept("icon")) {
            step->icon = line.Template().Icon();
        } else if (words.Accept("sound")) {
            const auto sound = ReadEnum<AllAudioType>(words);
            // The file gives the duration before the optional delay, while StartSound takes them
            // the other way round. Reading it in its own statement fixes the order.
            const float duration = words.Number();
            step->GetObject().Add<StartSound>(sound, line.Setting("delay"), duration);
        } else if (auto* after = dynamic_cast<AfterStepPassed*>(&ReadHook(line, step->GetObject()))) {
            // The flag comes after the hook's own words, which ReadHook has consumed by now.
            after->evenIfCancelled = words.Accept("evenIfCancelled");
        }
    }

    // Runs after the whole file is read. The line passed in is the one that began the step, so a
    // fault in one of its hooks is reported there.
    void CheckStep(const RoomUpgradeStep& checked, const DataLine& line) const {
        const Object& object = checked.GetObject();
        if (!checked.icon) line.Fail("the step has no icon");
        if (!object.Get<ReturnFromUpgrade>()) line.Fail("no hook of the step leads back to the lobby");
        // Comparing the two conditions catches both mistakes. With 12 tasks, step 12 without the
        // hook fails, and so does step 11 with it.
        if ((checked.stepId == config.tasksCount) != (object.Get<RoomTaskComplete>() != nullptr)) {
            line.Fail(fmt::format("RoomTaskComplete belongs on the last step, {}, and no other", config.tasksCount));
        }
        const auto checkTarget = [&](int id) {
            if (!room.FindStep(id)) line.Fail(fmt::format("a hook of the step names step {}, which is missing", id));
        };
        for (const InitStep* hook : FindAllOn<InitStep>(object)) checkTarget(hook->TargetStepId());
        for (const ClearStep* hook : FindAllOn<ClearStep>(object)) checkTarget(hook->GetTargetStepId());
        for (const ClearObjectFromScene* hook : FindAllOn<ClearObjectFromScene>(object)) {
            const auto named = [&](const SpriteRenderer* piece) {
                return piece->GetObject().Name() == hook->ObjectName();
            };
            // Inactive pieces count as well, because a fixture may be hidden at this moment by its
            // lifetime.
            if (std::ranges::none_of(FindAll<SpriteRenderer>(&room.Fixtures(), Inactive::Include), named)) {
                line.Fail(fmt::format("a hook of the step clears '{}', which no fixture has", hook->ObjectName()));
            }
        }
        if (object.Get<DoNextStep>()) {
            checkTarget(checked.stepId + 1);
            // checkTarget has thrown if the step is missing, so the result of FindStep can be
            // dereferenced.
            const Object& next = room.FindStep(checked.stepId + 1)->GetObject();
            // A follower is saved before it plays, so it must not wait on a choice that could be cancelled.
            if (next.Get<AddSkinnableObjectToRoom>() || next.Get<AddDependedSkinnableObjectToRoom>()) {
                line.Fail(fmt::format("step {} follows by itself, so it cannot offer styles", checked.stepId + 1));
            }
        }
        for (const ShowStoryAfterWork* hook : FindAllOn<ShowStoryAfterWork>(object)) {
            const int id = hook->ConversationId();
            // A conversation takes up one id per line, starting at its own. For id 7 the loop
            // tries 4, 5 and 6; if conversation 5 has 3 lines, it covers 5 to 7, and 3 > 7 - 5
            // reports the clash. The lower bound of 0 avoids negative ids.
            for (int first = std::max(0, id - kLongestConversation + 1); first < id; ++first) {
                if (std::ssize(AfterWorkSpeakers(first)) > id - first) {
                    line.Fail(fmt::format("conversation {} is a later line of conversation {}", id, first));
                }
            }
        }
        for (const HideFixture* hook : FindAllOn<HideFixture>(object)) {
            if (!room.Fixtures().Find(hook->FixtureName())) {
                line.Fail(fmt::format("a hook of the step hides '{}', which is no fixture", hook->FixtureName()));
            }
        }
        for (const ActivateTopMenu* hook : FindAllOn<ActivateTopMenu>(object)) {
            const std::string& key = hook->Key();
            // kNoScene is what a hook without a `key` holds, so it needs no entry in the table.
            if (key != RoomController::kNoScene && std::ranges::find(entry.sceneKeys, key) == entry.sceneKeys.end()) {
                line.Fail(fmt::format("the room plays no scene '{}'", key));
            }
        }
    }

    void CheckRoom() const {
        // RoomLine::View refuses sizes of 0 or less, so a size of 0 means that the line never
        // came.
        if (room.defaultCameraPosition.orthographicSize == 0) Fail("there is no camera");
        if (room.overview.orthographicSize == 0) Fail("there is no overview");
        for (const char* name : {"chef", "work", "celebration"}) {
            if (!room.points.contains(name)) Fail(fmt::format("there is no point '{}'", name));
        }
        // What the room's own code names.
        for (std::string_view name : entry.fixtures) {
            if (!room.Fixtures().Find(name)) Fail(fmt::format("there is no fixture '{}'", name));
        }
        for (std::string_view name : entry.points) {
            if (!room.points.contains(name)) Fail(fmt::format("there is no point '{}'", name));
        }
        for (const auto& [group, tasks] : room.Tasks()) {
            for (const auto& task : tasks) {
                if (!room.FindStep(task.taskNumber)) Fail(fmt::format("task {} has no step", task.taskNumber));
            }
        }
    }

    // For problems that belong to no single line, such as something missing from the file.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetError(fmt::format("rooms/{}.room: {}", config.roomId, problem));
    }

    RoomController& room;
    const RoomConfig& config;
    const RoomEntry& entry;
    const RoomObjects& objects;
    // Null until the first `step` line, and afterwards the step that detail lines apply to.
    RoomUpgradeStep* step = nullptr;
    // The line that began each step, by step id, kept for the messages of CheckStep.
    std::map<int, const DataLine*> stepLines;
};

}  // namespace

RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomServices& services) {
    const RoomEntry& entry = RoomEntryFor(config.roomId);
    return BuildRoom(parent, config, entry, services, ReadDataLines("rooms/" + config.roomId + ".room"));
}

// Takes the lines by value because reading uses them up. The table's addController runs first,
// since the reader fills in the controller it returns; that may be a subclass, so the result is
// looked up by its base class.
RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomEntry& entry,
                          const RoomServices& services, std::vector<DataLine> lines) {
    const auto wire = [&](Object& root) {
        RoomReader(entry.addController(root, config, entry, services), config, entry).Read(lines);
    };
    return Build(parent, "Room", wire).Require<RoomController>();
}

}  // namespace vantorel
