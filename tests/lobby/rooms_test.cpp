/*
 * Builds the lobby's rooms from their tables and step files, plays renovation tasks in them, and
 * compares what is drawn before, after and following a restart. A task is paid for first and then
 * started on the room's controller; its step runs, its hooks change fixtures or play stories, and
 * the last hook leads back to the top menu. The save store, the wallet and the room catalogue are
 * global and outlive a building, so reopening stands for a restart. Other tests feed small
 * handwritten room files to the builder to pin down its error messages and timing.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <optional>
#include <set>

#include "core/save/gprefs.h"
#include "core/save/prolog_data_utils.h"
#include "core/wallet/wallet.h"
#include "engine/assets/asset_files.h"
#include "engine/base/log.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "lobby/rooms/building.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/room_loader.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/room_upgrade_step.h"
#include "lobby/rooms/rooms_config.h"
#include "lobby/steps/room_file.h"
#include "lobby/steps/room_table.h"
#include "platform/stored_settings.h"
#include "support/fake_room_host.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using State = RoomLoader::RoomState;
using Names = std::vector<std::string>;

const std::string kRoomHead = "camera 0 0 7\noverview 0 0 7\npoint celebration 0 0\npoint chef 0 0\npoint work 0 0\n";
/// The first room's table and art, run by the plain controller.
const RoomEntry kPlainRoom{"R1", &AddController<RoomController>, {}, 0, {}, {}};

/// A step for each of the first room's tasks, which waits and then leads back through ActivateTopMenu.
std::string WaitingSteps(int from) {
    // Together these fill every task number from the given one to 20, since a room file is refused
    // when a task has no step. Step 20 ends in RoomTaskComplete, which belongs on the last step
    // and nowhere else.
    std::string text;
    for (int id = from; id < 20; ++id) text += fmt::format("step {} DelayStep 0.1\nicon junk\nActivateTopMenu\n", id);
    return text + "step 20 DelayStep 1\nicon junk\nRoomTaskComplete 0 0 7";
}

/// A lobby whose camera arrives and whose conversations end at once.
struct FakeLobby : FakeRoomHost, IRoomCast {
    void Place(std::string_view, Vec2) override {}
    void Place(std::string_view character, Object& post) override {
        EXPECT_EQ(character, cast_id::kEmma);
        post.Add<SpriteRenderer>("ui/heart");
    }
    void ShowPose(std::string_view, std::string_view) override {}
    // Handing back the top menu at once lets a waiting step go on.
    void StartConversation(std::string_view) override { topMenu = true; }
    Task<> ShowStoryAfterWork(int id) override {
        // A conversation's first line is stored under its id plus one.
        EXPECT_TRUE(Global<Localization>().HasKey(fmt::format("OtherConversation_{}", id + 1))) << id;
        // The exception leaves through the awaited task, so it reaches whoever runs the hook.
        if (storiesFail) throw std::runtime_error("no story");
        co_return;
    }
    void SetTobrinPlaces(std::vector<Vec2>, Vec2) override {}
    void TurnTobrin(bool) override {}
    void StartTobrinWork(ChefWork, bool) override {}

    bool storiesFail = false;
};

class Rooms : public ModelTest {
protected:
    // Enough for every task of the building.
    static constexpr int kStars = 1000;

    explicit Rooms(const platform::PlatformOptions& options = {}) : ModelTest(options) {
        // Set before a building is opened, so that the rooms load with the prolog over and stars
        // to spend.
        Global<Wallet>().SetTotalStar(kStars);
        PrologDataUtils::SetPrologComplete();
    }

    /// A new lobby from the save store, as after a restart.
    void Open() {
        // The old building is destroyed and a frame passes before the new one is made, so objects
        // of the two do not mix in searches and drawing.
        if (building) building->Destroy();
        Frames();
        lobby.topMenu = true;
        building = Root().AddChild("Building");
        loaders = AddBuilding(building, Ref(lobby), Ref(lobby));
        for (const auto& loader : loaders) loader->Load();
        // Loading may take several frames, and each loader has to report 1 before rooms are used.
        WaitUntil([&] { return std::ranges::all_of(loaders, [](auto& l) { return l->GetLoadProgress() == 1; }); });
    }

    void WaitUntil(const std::function<bool()>& condition) {
        // Gives up after 600 steps of 0.05, which is 30 simulated seconds. The assertion ends this
        // helper but not the test that called it.
        for (int frame = 0; frame < 600 && !condition(); ++frame) runtime.Step(0.05f);
        ASSERT_TRUE(condition());
    }

    static void MarkDone(std::string_view roomId, int lastTask) {
        // With a last task of 0 nothing is marked.
        for (int task = 1; task <= lastTask; ++task) {
            GPrefs::SetInt(RoomProgressDataHelper::GetTaskStateKey(roomId, task), 1);
        }
    }

    // The room must not be old, because an old one has no controller to return.
    RoomController& Room(int index = 0) { return loaders.at(index)->GetRoomController(); }
    static int Stars() { return Global<Wallet>().TotalStar(); }

    void StartTask(int roomIndex, int task, int cost) {
        // Cleared first, so that its return marks the end of the task. The stars are taken before
        // the task starts and stay refundable until it goes through.
        lobby.topMenu = false;
        TaskPayment::Pay(cost);
        Room(roomIndex).RoomTask(task);
    }

    void TapAt(Vec2 screen, Vec2 slide = {0, 0}) {
        // Press, move and release are queued together; a slide other than zero turns the tap into
        // a drag.
        Global<Input>().Post({PointerAction::Down, 0, screen});
        Global<Input>().Post({PointerAction::Move, 0, screen + slide});
        Global<Input>().Post({PointerAction::Up, 0, screen + slide});
        Frames(4);
    }

    void Tap(const std::string& name) {
        // Leaves time for a panel to settle. The point is then searched on the object as it
        // stands, and having none to tap raises an error.
        RunFor(0.5f);
        const Object* object = FindByName(name);
        ASSERT_TRUE(object) << name;
        TapAt(FindTapPoint(*object).value());
    }

    /// Everything that a room shows, in the order in which it is drawn.
    Names LookOf(int roomIndex) {
        Names look;
        for (const Object* object : Global<SceneTree>().DrawOrder()) {
            const auto* picture = object->Get<SpriteRenderer>();
            if (!picture || !object->IsActiveInHierarchy()) continue;
            if (!object->IsWithin(loaders.at(roomIndex)->GetObject())) continue;
            // Name, sorting order and opacity to two decimals make up a line, so a change of layer
            // or a half-finished fade counts as a difference too.
            look.push_back(fmt::format("{} {} {:.2f}", picture->GetSprite().Name(), object->EffectiveSorting().order,
                                       object->WorldOpacity()));
        }
        return look;
    }

    bool Shows(std::string_view sprite) {
        // Compares the start of the line, because order and opacity follow the name. It looks at
        // the first room.
        return std::ranges::any_of(LookOf(0), [&](const std::string& line) { return line.starts_with(sprite); });
    }

    std::vector<State> States() const {
        std::vector<State> states;
        // Needs a catalogue of at least three rooms.
        for (int i = 0; i < 3; ++i) states.push_back(loaders[i]->GetState());
        return states;
    }

    void DoAndCheckTask(int roomIndex, const RoomTask& task) {
        // Everything to compare is noted before the task starts, because the restart further down
        // replaces the room.
        const Names before = LookOf(roomIndex);
        const int stars = Stars();
        const int popups = lobby.completedPopups;
        StartTask(roomIndex, task.taskNumber, task.starRequire);
        // A task either runs to its end or stops at the style tray and waits for a choice.
        WaitUntil([&] { return !Room(roomIndex).IsTaskRunning() || FindByName("StyleTray"); });
        if (FindByName("StyleTray")) {
            // Spreads the choice over the three styles by task number: task 8 takes 8 % 3 + 1 = 3.
            Tap(fmt::format("Style{}", task.taskNumber % 3 + 1));
            Tap("SelectStyle");
        }
        // A room's last task brings a popup in place of the top menu, so either one ends the wait.
        WaitUntil([&] { return lobby.topMenu || lobby.completedPopups > popups; });
        RunFor(1.5f);
        EXPECT_TRUE(Room(roomIndex).IsTaskCompleted(task.taskNumber));
        // A scene gives the camera back once it has zoomed out.
        WaitUntil([&] { return lobby.canControl; });
        EXPECT_FALSE(lobby.blocked);

        const Names after = LookOf(roomIndex);
        EXPECT_NE(after, before) << "nothing to see";
        // Rebuilding from the save store shows whether the task was stored as it was drawn, with
        // order and opacity equal, and the stars are counted after it to catch a late refund.
        Open();
        EXPECT_EQ(LookOf(roomIndex), after) << "another room after a restart";
        EXPECT_EQ(Stars(), stars - task.starRequire);
    }

    void ExpectRefused(const RoomEntry& entry, const std::string& text, std::string_view message) {
        try {
            // No lobby is passed, since the file is expected to be refused while it is being read.
            BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], entry, {}, SplitDataLines(text, "bad.room"));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const AssetError& error) {
            // The expected text may be a part of the message.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }

    FakeLobby lobby;
    Ref<Object> building;
    std::vector<Ref<RoomLoader>> loaders;
};

class RoomsInAnyOrder : public Rooms, public ::testing::WithParamInterface<bool> {
protected:
    /// Leaves out the rooms that have no tasks yet, which would keep every room after them old.
    static void KeepTheRoomsWithTasks() {
        std::string catalogue;
        for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
            if (room.tasksCount) catalogue += fmt::format("room {} {}\n", room.roomId, room.tasksCount);
        }
        // Replaced after the loop, which still walks through the rooms of the old catalogue.
        Provide<RoomsConfig>(std::make_unique<RoomsConfig>(SplitDataLines(catalogue, "catalogue.txt")));
    }
};

TEST_P(RoomsInAnyOrder, EveryTaskChangesItsRoomAndARestartShowsTheSame) {
    KeepTheRoomsWithTasks();
    Open();
    int finished = 0;
    const auto& rooms = Global<RoomsConfig>().Rooms();
    for (int roomIndex = 0; roomIndex < std::ssize(rooms); ++roomIndex) {
        // A room that cannot be renovated yet is passed over.
        ASSERT_EQ(loaders.at(roomIndex)->IsActiveRoomLoader(), rooms[roomIndex].tasksCount > 0) << roomIndex;
        if (rooms[roomIndex].tasksCount == 0) continue;
        ++finished;
        // Walks over a copy of the task groups. Each checked task reopens the building and
        // destroys the controller that owns the originals, and reversing must not touch them
        // either.
        for (auto [group, tasks] : RoomTaskGroups(Room(roomIndex).Tasks())) {
            // The order is turned round within a group, while the groups keep theirs.
            if (GetParam()) std::ranges::reverse(tasks);
            for (const RoomTask& task : tasks) {
                SCOPED_TRACE(fmt::format("room {} task {}", roomIndex + 1, task.taskNumber));
                // The task after a chain is done with the one before it, and never offered.
                if (Room(roomIndex).IsTaskCompleted(task.taskNumber)) {
                    // A chained task is not offered for payment, so it has to be free.
                    EXPECT_EQ(task.starRequire, 0);
                    continue;
                }
                DoAndCheckTask(roomIndex, task);
            }
        }
    }
    EXPECT_EQ(finished, std::ranges::count_if(Global<RoomsConfig>().Rooms(), &RoomConfig::tasksCount));
    // The last room of the building is thanked for once, in place of its popup.
    EXPECT_EQ(lobby.completedPopups, finished - 1);
    EXPECT_EQ(lobby.buildingFinishedPopups, 1);
    EXPECT_EQ(Global<platform::StoredSettings>().GetInt("R2"), 1);
    // Once everything is finished no loader may remain the active one.
    EXPECT_TRUE(std::ranges::none_of(loaders, &RoomLoader::IsActiveRoomLoader, &Ref<RoomLoader>::Get));
}

// Runs the whole walk twice, with the tasks of each group in table order and reversed.
INSTANTIATE_TEST_SUITE_P(GroupsReversed, RoomsInAnyOrder, ::testing::Bool());

TEST_F(Rooms, ClearingTheJunkLeavesNothingOnTheFloorThatWasNotThereBefore) {
    constexpr int kClearTheJunk = 2;
    MarkDone("R1", kClearTheJunk - 1);
    Open();
    const auto sprites = [this] {
        std::set<std::string> names;
        // Cut at the first blank, which leaves the sprite's name; a new order or opacity is no new
        // sprite.
        for (const std::string& line : LookOf(0)) names.insert(line.substr(0, line.find(' ')));
        return names;
    };
    const std::set<std::string> before = sprites();
    // Copied out of the controller, because the check that follows destroys the room and its
    // table.
    std::optional<RoomTask> clearing;
    for (const auto& [group, tasks] : Room().Tasks()) {
        for (const RoomTask& task : tasks) {
            if (task.taskNumber == kClearTheJunk) clearing = task;
        }
    }
    ASSERT_TRUE(clearing);
    DoAndCheckTask(0, *clearing);
    ASSERT_TRUE(Room().IsTaskCompleted(kClearTheJunk));
    // Sprites may disappear, but whatever is still shown must have been there before the clearing.
    for (const std::string& sprite : sprites()) EXPECT_TRUE(before.contains(sprite)) << sprite << " is new";
}

TEST_F(Rooms, TaskTablesFitTheToDoPanelAndAreTranslated) {
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
        RoomTaskGroups groups;
        // Read straight from the table, without building the room.
        MyCSVReader::FillTasks("CSV/" + room.roomId, groups, room.tasksCount);
        int count = 0;
        for (int group = 0; group < std::ssize(groups); ++group) {
            // The panel has space for four tasks in a group.
            EXPECT_LE(groups.at(group).size(), 4u);
            for (const RoomTask& task : groups.at(group)) {
                // Numbers must run on from 1 across the groups without a gap, because task count
                // and last task number are treated as the same thing.
                EXPECT_EQ(task.taskNumber, ++count);
                EXPECT_FALSE(task.messages.empty());
                Names keys = task.messages;
                // For the first task of R1 the keys are H_R1_T1 and D_R1_T1.
                for (const char* kind : {"H", "D"}) keys.push_back(fmt::format("{}_{}_T{}", kind, room.roomId, count));
                for (const auto& key : keys) EXPECT_TRUE(Global<Localization>().HasKey(key)) << key;
            }
        }
        for (const char* stem : {"room_", "room_completed_"}) {
            // A room without tasks needs no name or completion text yet.
            EXPECT_TRUE(count == 0 || Global<Localization>().HasKey(stem + room.roomId)) << stem << room.roomId;
        }
        EXPECT_EQ(count, room.tasksCount) << room.roomId;
        // Nothing else may be open beside the last task, since that task finishes the room.
        EXPECT_TRUE(groups.empty() || groups.rbegin()->second.size() == 1) << "the last task is not alone";
    }
}

TEST_F(Rooms, ARoomIsOldUntilTheOneBeforeItIsFinished) {
    // All 25 tasks of the second room are stored while the first is untouched. The second still
    // shows as old, as the one before it is unfinished, and the third counts as active because its
    // own predecessor is done.
    MarkDone("R2", 25);
    Open();
    EXPECT_EQ(States(), (std::vector{State::Active, State::Old, State::Active}));
    EXPECT_TRUE(loaders[0]->IsActiveRoomLoader());
    EXPECT_FALSE(loaders[1]->GetRoomController());
    EXPECT_TRUE(loaders[1]->GetObject().Find("old_look"));
}

TEST_F(Rooms, LeavingInTheMiddleOfATaskLosesNoStarAndChangesNothing) {
    MarkDone("R1", 1);
    Open();
    const Names before = LookOf(0);
    StartTask(0, 2, 1);
    // Stops in mid-task, when the star is paid but the task is not yet complete.
    RunFor(1.5f);
    ASSERT_EQ(Stars(), kStars - 1);

    // The first restart gives the star back, and the second must not give it back again: the total
    // stays at 1000, not 1001.
    for (int restart = 0; restart < 2; ++restart) {
        Open();
        EXPECT_EQ(Stars(), kStars);
        EXPECT_EQ(LookOf(0), before);
    }
}

TEST_F(Rooms, ATaskThatDoesNotHappenGivesItsStarsBackAndTheTopMenu) {
    MarkDone("R1", 1);
    Open();
    const Names before = LookOf(0);
    int completions = 0;
    GetEvent<ToDoCompletedEvent>().Subscribe(&lobby, [&] { ++completions; });

    // Already passed, missing, and three cancelled choices.
    for (const int task : {1, 99, 8, 10, 14}) {
        SCOPED_TRACE(task);
        StartTask(0, task, 2);
        // Tasks 1 and 99 never reach a choice, while 8, 10 and 14 open the style tray and are
        // cancelled there.
        if (task >= 8 && task != 99) Tap("CancelStyle");
        WaitUntil([&] { return lobby.topMenu; });
        RunFor(0.5f);
        EXPECT_EQ(Stars(), kStars);
        EXPECT_EQ(LookOf(0), before);
        // Task 1 stays done from before, and none of the others may be saved.
        EXPECT_EQ(Room().IsTaskCompleted(task), task == 1);
        EXPECT_TRUE(lobby.canControl);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(Rooms, ADoubleTapPaysOnceAndAFaultyHookDoesNotStrandThePlayer) {
    MarkDone("R1", 1);
    Open();
    lobby.storiesFail = true;
    StartTask(0, 2, 1);
    // This second payment comes while the task is already running. It has to be returned, so two
    // payments cost one star.
    StartTask(0, 2, 1);
    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_TRUE(Room().IsTaskCompleted(2));
    EXPECT_EQ(Stars(), kStars - 1);
    // The failing story is recorded as a single fault, while the task is still saved and the menu
    // returns.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Rooms, RestylingChangesWhatMatchesAndCancellingChangesNothing) {
    MarkDone("R1", 17);
    // Overwrites the stored style of task 14 before the room is loaded from it.
    GPrefs::SetInt("R1_O14", 7);  // Out of range, so the first style.
    Open();
    Root().AddChild("Camera").Add<Camera>(7.f);
    // Turns a spot on the sofa into screen coordinates, which needs the camera added just above.
    const Vec2 sofa = Camera::Main().WorldToScreen({-8.1f, 1.3f});
    const Names before = LookOf(0);
    ASSERT_TRUE(Shows("r1_new/seat_velvet_3") && Shows("r1_new/rug_velvet"));

    // 40 to the side between press and release is enough to make it a drag.
    TapAt(sofa, {40, 0});
    EXPECT_FALSE(FindByName("Restyle")) << "a drag is no tap";
    TapAt(sofa);
    EXPECT_TRUE(FindByName("Restyle"));
    // The prompt goes away by itself within ten seconds if it is not used.
    RunFor(10.1f);
    EXPECT_FALSE(FindByName("Restyle"));

    TapAt(sofa);
    for (const char* button : {"Restyle", "Style2", "CancelStyle"}) Tap(button);
    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_EQ(LookOf(0), before);

    RunFor(0.5f);
    TapAt(sofa);
    for (const char* button : {"Restyle", "Style3"}) Tap(button);
    // The sofa is tapped while the choice is still open, which must not bring up a second prompt.
    TapAt(sofa);
    EXPECT_FALSE(FindByName("Restyle")) << "no prompt during a choice";
    Tap("SelectStyle");
    WaitUntil([&] { return lobby.topMenu; });
    // One choice changes both the seats and the rug that follows them.
    EXPECT_TRUE(Shows("r1_new/seat_cane_3") && Shows("r1_new/seat_cane_1") && Shows("r1_new/rug_cane"));
    const Names restyled = LookOf(0);
    Open();
    EXPECT_EQ(LookOf(0), restyled);
    // Neither the cancelled nor the confirmed restyling costs a star.
    EXPECT_EQ(Stars(), kStars);
}

TEST_F(Rooms, AChainedTaskFollowsForNothingAndBothAreSaved) {
    // Step 1 leads into step 2 by itself, and step 2 takes three seconds.
    std::string text = kRoomHead + "step 1 AddObjectToRoom steps\nicon junk\nDoNextStep\n";
    for (int id = 2; id < 20; ++id) text += fmt::format("step {} DelayStep 3\nicon junk\nActivateTopMenu\n", id);
    text += "step 20 DelayStep 1\nicon junk\nRoomTaskComplete 0 0 7";
    RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], kPlainRoom, {Ref(lobby), Ref(lobby), {}},
                                     SplitDataLines(text, "chain.room"));
    lobby.topMenu = false;
    TaskPayment::Pay(1);
    room.RoomTask(1);
    WaitUntil([&] { return room.IsTaskCompleted(1); });
    // Two of those three seconds have passed: task 2 is already saved, so leaving now would not
    // lose it, but the lobby is not handed back before the step ends.
    RunFor(2);
    EXPECT_TRUE(room.IsTaskCompleted(2));
    EXPECT_FALSE(lobby.topMenu || lobby.canControl);

    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_FALSE(room.IsTaskCompleted(3));
    // Finds nothing left to return, as the single star for task 1 was settled, and the free
    // follower added no cost.
    TaskPayment::Refund();
    EXPECT_EQ(Stars(), kStars - 1);
}

TEST_F(Rooms, AChainedTaskThatFindsNothingToChangeIsNotSaved) {
    // Step 2 has nothing to remove in the first room as it stands, so it ends without being saved.
    // Task 1 keeps its star and its place in the save, and the lobby still has to come back.
    std::string text = kRoomHead +
                       "step 1 AddObjectToRoom steps\nicon junk\nDoNextStep\n"
                       "step 2 RemoveObjectFromRoom junk prepared\nicon junk\nActivateTopMenu\n";
    RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], kPlainRoom, {Ref(lobby), Ref(lobby), {}},
                                     SplitDataLines(text + WaitingSteps(3), "chain.room"));
    lobby.topMenu = false;
    TaskPayment::Pay(1);
    room.RoomTask(1);
    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_TRUE(room.IsTaskCompleted(1));
    EXPECT_FALSE(room.IsTaskCompleted(2));
    EXPECT_TRUE(lobby.canControl);
    EXPECT_EQ(Stars(), kStars - 1);
}

/// A room whose way back is a scene of three seconds.
class TouringRoom : public RoomController {
public:
    using RoomController::RoomController;
    // Holds the task's way back for three seconds, whatever the scene is called.
    Task<> PlayScene(std::string /*key*/) override { co_await Seconds(3); }
};

// A room file may name just the scenes listed in the room's entry; building it is refused
// otherwise.
constexpr std::string_view kTour[] = {"tour"};

TEST_F(Rooms, ASceneKeepsTheCameraUntilItHasZoomedOut) {
    const RoomEntry touring{"R1", &AddController<TouringRoom>, kTour, 0, {}, {}};
    std::string text = kRoomHead + "step 1 AddObjectToRoom steps\nicon junk\nActivateTopMenu key tour\n";
    RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], touring, {Ref(lobby), Ref(lobby), {}},
                                     SplitDataLines(text + WaitingSteps(2), "tour.room"));
    TaskPayment::Pay(1);
    room.RoomTask(1);
    WaitUntil([&] { return !room.IsTaskRunning(); });
    // Counted from the end of the task, 2.5 seconds lie within the scene of three, 4.5 fall in the
    // zoom back, and by 5.5 the camera is free.
    RunFor(2.5f);
    EXPECT_FALSE(lobby.canControl) << "during the scene";
    RunFor(2);
    EXPECT_FALSE(lobby.canControl) << "between the scene and the zoom back";
    RunFor(1);
    EXPECT_TRUE(lobby.canControl);
    TaskPayment::Settle();
}

TEST_F(Rooms, TheRoomsToDownloadEndOnTheTasksThatTheDownloadChecks) {
    const std::map<std::string_view, int> lastTasks{
        {"R3", 65}, {"R4", 38}, {"R5_A1", 31}, {"R5_A2", 33}, {"R5_A3", 41}};
    int built = 0;
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
        const auto fixed = lastTasks.find(room.roomId);
        // Rooms outside the list or still without tasks are passed over.
        if (fixed == lastTasks.end() || room.tasksCount == 0) continue;
        EXPECT_EQ(room.tasksCount, fixed->second) << room.roomId;
        ++built;
    }
    // Makes sure that at least one room was really compared.
    EXPECT_GE(built, 1);
}

TEST_F(Rooms, AMistakeInARoomFileIsNamedByItsLine) {
    // The second part is the start or a piece of the expected message. Mistakes in a single line
    // name that line; a mistake about a whole step names the line where the step begins, even when
    // hooks follow it. The empty text has no line to blame, so the file of the room is named
    // instead.
    const std::pair<const char*, const char*> cases[] = {
        {"step 1 Paint junk", "bad.room:6: 'Paint' is no kind of step"},
        {"step 1 AddObjectToRoom unicorn", "bad.room:6: there is no object 'unicorn'"},
        {"step 1 DelayStep 1\nPrepareCamera 1 2 0", "bad.room:7: the camera's size must be above 0"},
        {"step 1 DelayStep 1\nstep 1 DelayStep 1", "bad.room:7: there is already a step 1"},
        {"step 1 DelayStep 1\nicon junk", "bad.room:6: no hook of the step leads back to the lobby"},
        {"step 1 DelayStep 1\nicon junk\nClearStep 9\nActivateTopMenu", "bad.room:6: a hook of the step names step 9"},
        {"step 20 DelayStep 1\nicon junk\nActivateTopMenu", "bad.room:6: RoomTaskComplete belongs on the last step"},
        {"step 2 AddDependedSkinableObjectToRoom rug follows 1", "bad.room:6: it must follow an earlier step"},
        {"step 1 DelayStep 1\nicon junk\nDoNextStep", "bad.room:6: a hook of the step names step 2"},
        {"step 1 DelayStep 1\nicon junk\nActivateTopMenu key wall", "bad.room:6: the room plays no scene 'wall'"},
        {"step 1 DelayStep 1\nicon junk\nClearObjectFromScene damage\nActivateTopMenu",
         "bad.room:6: a hook of the step clears 'damage', which no fixture has"},
        {"step 1 DelayStep 1\nicon junk\nDoNextStep\nstep 2 AddSkinableObjectToRoom sofa\nicon sofa.0\n"
         "PrepareCamera 0 0 5\nActivateTopMenu",
         "bad.room:6: step 2 follows by itself, so it cannot offer styles"},
        {"step 1 DelayStep 1\nicon junk\nShowStoryAfterWork 20",
         "bad.room:6: conversation 20 is a later line of conversation 19"},
        {"step 1 DelayStep 1\nicon junk\nShowStoryAfterWork 47",
         "bad.room:6: conversation 47 is a later line of conversation 44"},
        {"step 1 DelayStep 1\nicon junk\nHideFixture dust\nActivateTopMenu",
         "bad.room:6: a hook of the step hides 'dust', which is no fixture"},
        {"effect dust Smog 0 0", "bad.room:6: there is no effect 'Smog'"},
        {"fixture junk\neffect junk Dust 0 0", "bad.room:7: there is already a fixture 'junk'"},
        {"", "R1.room: task 1 has no step"},
    };
    // The shared head is put before each text, which makes its first line number 6.
    for (const auto& [text, message] : cases) ExpectRefused(kPlainRoom, kRoomHead + text, message);
}

TEST_F(Rooms, WhatTheCodeOfARoomNamesMustBeInItsFile) {
    const RoomEntry& reception = RoomEntryFor("R1");
    const std::string withFixtures = kRoomHead + "fixture windows\nfixture desk_chair\n";
    // The fixtures are looked up before the points, so with both missing the fixture is named; the
    // next text adds the fixtures and gets as far as the point.
    ExpectRefused(reception, kRoomHead + WaitingSteps(1), "R1.room: there is no fixture 'windows'");
    ExpectRefused(reception, withFixtures + WaitingSteps(1), "R1.room: there is no point 'chef_first_launch'");
    const std::string points = "point chef_first_launch 0 0\npoint receptionist 0 0\n";
    // With everything named present, building succeeds even without a lobby to serve the room.
    BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], reception, {},
              SplitDataLines(withFixtures + points + WaitingSteps(1), "good.room"));
}

TEST_F(Rooms, AFixtureGoneByTheTimeItIsNeededIsSkippedAndLogged) {
    const std::string fixtures = "fixture windows\nfixture desk_chair\nfixture floor_damage\n";
    const std::string points = "point chef_first_launch 0 0\npoint receptionist 0 0\n";
    std::string text = kRoomHead + fixtures + points;
    text += "step 1 DelayStep 0.1\nicon junk\nClearObjectFromScene damage\nHideFixture floor_damage\n";
    text += "ActivateTopMenu key wall\n";
    RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], RoomEntryFor("R1"),
                                     {Ref(lobby), Ref(lobby), {}}, SplitDataLines(text + WaitingSteps(2), "gone.room"));
    // Destroyed after the file has been accepted, so the hooks meet a gap that the check on
    // reading could not find.
    for (const char* name : {"windows", "floor_damage"}) room.Fixtures().Find(name)->Destroy();
    Frames();

    std::vector<std::string> warnings;
    // Takes over the log until the test ends. It is declared after the list it fills, so it is
    // gone before the list is.
    const LogRedirect log([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    lobby.topMenu = false;
    room.RoomTask(1);
    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_TRUE(room.IsTaskCompleted(1));
    // A missing fixture gives warnings and no fault, and the task is saved all the same.
    EXPECT_TRUE(TakeFaults().empty());
    const auto logged = [&](std::string_view what) {
        return std::ranges::any_of(warnings, [&](const std::string& line) { return line.find(what) != line.npos; });
    };
    EXPECT_TRUE(logged("'damage'") && logged("'windows'") && logged("'floor_damage'"))
        << fmt::format("{}", fmt::join(warnings, "\n"));
}

TEST_F(Rooms, DustInTheAirAndCobwebsGoAfterTheirWaitAndStayGoneAfterARestart) {
    // "until 1" keeps the fixture away when the room is built with task 1 already done; the hooks
    // take care of it while the task plays.
    std::string text = kRoomHead + "fixture windows until 1\neffect motes DustMotes 0 0 until 2\n";
    text += "step 1 DelayStep 0.1\nicon junk\nHideFixture windows wait 1\nActivateTopMenu\n";
    text += "step 2 DelayStep 0.1\nicon junk\nHideFixture motes\nActivateTopMenu\n";
    const auto build = [&] {
        // Lets a room destroyed just before disappear before the next is built.
        Frames();
        return Ref(BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], kPlainRoom, {Ref(lobby), Ref(lobby), {}},
                             SplitDataLines(text + WaitingSteps(3), "dusty.room")));
    };
    Ref<RoomController> room = build();
    const auto shown = [&](const char* name) { return room->Fixtures().Find(name)->IsActiveSelf(); };
    const auto motes = [&] { return room->Fixtures().Find("motes")->Get<ParticleEmitter>(); };
    RunFor(1);
    EXPECT_TRUE(shown("windows") && motes()->IsEmitting() && motes()->ParticleCount() > 0);

    const auto play = [&](int task) {
        lobby.topMenu = false;
        room->RoomTask(task);
    };
    play(1);
    // The step takes 0.1 seconds and the hook waits 1 more, so at 0.8 the windows are still there.
    RunFor(0.8f);
    EXPECT_TRUE(shown("windows")) << "it waits";
    WaitUntil([&] { return lobby.topMenu; });
    EXPECT_FALSE(shown("windows"));
    EXPECT_TRUE(motes()->IsEmitting());
    play(2);
    WaitUntil([&] { return lobby.topMenu; });
    // Hiding an effect stops new particles.
    EXPECT_FALSE(motes()->IsEmitting());

    room->GetObject().Destroy();
    // The same file on the same save: both objects now start hidden, without any hook having run.
    room = build();
    EXPECT_FALSE(shown("windows") || shown("motes"));
}

TEST_F(Rooms, TheFinishedRoomIsCelebratedEvenIfTheCameraNeverArrives) {
    MarkDone("R1", 19);
    // The room must not wait for the camera's arrival without end, or the celebration and the
    // popup would never come.
    lobby.cameraArrives = false;
    RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], kPlainRoom, {Ref(lobby), Ref(lobby), {}},
                                     SplitDataLines(kRoomHead + WaitingSteps(1), "end.room"));
    lobby.topMenu = false;
    TaskPayment::Pay(1);
    room.RoomTask(20);
    WaitUntil([&] { return lobby.completedPopups == 1; });
    EXPECT_FALSE(lobby.blocked);
    EXPECT_TRUE(room.IsTaskCompleted(20));
}

TEST_F(Rooms, EveryRoomOfTheCatalogueHasAnEntryAndAnyOtherStopsTheLobby) {
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms())
        EXPECT_EQ(RoomEntryFor(room.roomId).roomId, room.roomId);

    // Even a room with 0 tasks needs an entry, and the error has to name it.
    Provide<RoomsConfig>(std::make_unique<RoomsConfig>(SplitDataLines("room R1 20\nroom Attic 0\n", "catalogue.txt")));
    try {
        AddBuilding(Root().AddChild("Building"), Ref(lobby), Ref(lobby));
        ADD_FAILURE() << "a room without an entry was loaded";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("room Attic has no entry"), std::string::npos) << error.what();
    }
}

TEST_F(Rooms, TheTopMenuComesBackAfterTheDelayOfTheRoomsEntry) {
    // Two different tasks, since the first is already stored as done when the second room is built
    // from the same save.
    for (const auto& [task, delay] : {std::pair{1, 0.f}, {2, 1.f}}) {
        SCOPED_TRACE(delay);
        const RoomEntry entry{"R1", &AddController<RoomController>, {}, delay, {}, {}};
        RoomController& room = BuildRoom(Root(), Global<RoomsConfig>().Rooms()[0], entry, {Ref(lobby), Ref(lobby), {}},
                                         SplitDataLines(kRoomHead + WaitingSteps(1), "wait.room"));
        lobby.topMenu = false;
        room.RoomTask(task);
        WaitUntil([&] { return room.IsTaskCompleted(task); });
        // Half a second after completion the menu is back with a delay of 0 but not with a delay
        // of 1; at 1.1 seconds it is back in both cases.
        RunFor(0.5f);
        EXPECT_EQ(lobby.topMenu, delay == 0);
        RunFor(0.6f);
        EXPECT_TRUE(lobby.topMenu);
    }
}

TEST_F(Rooms, ARoomThatCannotBeMadeStillLetsLoadingEnd) {
    for (const int tasksCount : {0, 5}) {
        const RoomConfig missing{"Attic", 1, tasksCount, {}};
        auto& loader = Root().AddChild("Attic").Add<RoomLoader>(missing, RoomServices{});
        loader.Load();
        // The lobby waits for every loader to report 1, so one that fails has to report it too, or
        // loading would never end.
        EXPECT_EQ(loader.GetLoadProgress(), 1);
        EXPECT_FALSE(loader.IsActiveRoomLoader());
        // Taking the faults empties the list, so each round has to produce exactly one of its own.
        EXPECT_EQ(TakeFaults().size(), 1u);
    }
}

class RoomsOnLowEnd : public Rooms {
protected:
    // The options have to reach the base constructor, so the function that makes them is static
    // and needs no finished object.
    RoomsOnLowEnd() : Rooms(WithLittleMemory()) {}

    static platform::PlatformOptions WithLittleMemory() {
        platform::PlatformOptions options;
        options.settings.Set("device.memory_mb", "2048");
        return options;
    }
};

TEST_F(RoomsOnLowEnd, OnlyTheActiveOrLastFinishedRoomIsLoadedWithItsSurroundings) {
    // After the lounge comes the next room that can be renovated, if there is one.
    const RoomConfig* afterLounge = Global<RoomsConfig>().GetNextRoom("R2");
    // Room numbers start at 1 and loader indices at 0. When no later room can be renovated, index
    // 1, the finished second room, stays the loaded one.
    const int home = afterLounge ? afterLounge->roomNumber - 1 : 1;
    // A last task of 0 marks nothing, so the first round opens an untouched save. The rounds build
    // on each other: the third still has R1 finished from the second.
    for (const auto& [finished, lastTask, active] : {std::tuple{"R1", 0, 0}, {"R1", 20, 1}, {"R2", 25, home}}) {
        MarkDone(finished, lastTask);
        Open();
        // A loader with at most one child has stayed without its surroundings, and a single
        // controller in the whole building confirms that no other room was built.
        for (int i = 0; i < std::ssize(loaders); ++i) EXPECT_EQ(loaders[i]->GetObject().ChildCount() > 1, i == active);
        EXPECT_EQ(FindAll<RoomController>(building.Get()).size(), 1u);
    }
}

}  // namespace
}  // namespace vantorel
