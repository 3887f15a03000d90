/*
 * Checks the order of life-cycle hooks, deferred destruction, scene loading, placement and draw
 * order against a running engine. Probes append their hooks as text to one string owned by the
 * fixture, and a test steps frames and then compares that string with the exact sequence it
 * expects. Taking the trace also empties it, so each comparison covers just what happened since
 * the previous one. The geometry tests compare world coordinates instead.
 */
#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

/// Writes each of its hooks into a shared trace.
class Probe : public Component {
public:
    explicit Probe(std::string& trace) : trace(trace) {}

private:
    // Gives entries such as "a.awake ", so expected strings must keep the trailing space.
    void Note(const char* hook) { trace += GetObject().Name() + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    // Refers to the fixture's string, which must outlive the probe because the disable and destroy
    // hooks still write to it.
    std::string& trace;
};

class SceneTest : public EngineTest {
protected:
    // Quits here, while trace still exists: the base class and its runtime are torn down after
    // this class's members, too late for hooks that write to the string. A test may already have
    // quit, so this can be the second call.
    ~SceneTest() override { runtime.Quit(); }
    std::string Trace() { return std::exchange(trace, {}); }
    void RegisterScene(const std::string& name) {
        Scenes().Register(name, [this](Object& root) { root.Add<Probe>(trace); });
    }
    std::string trace;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST_F(SceneTest, ATemplateIsWiredThenWokenThenStartedAndHiddenPartsWait) {
    Global<Templates>().Register("Things/a", [&](Object& root) {
        root.Add<Probe>(trace);
        root.AddChild("b").Add<Probe>(trace);
        // An inactive object gets no awake until it first becomes active in the hierarchy, hence
        // no c in the first two traces.
        root.AddChild("c").Add<Probe>(trace).GetObject().SetActive(false);
        trace += "wired ";
    });
    Object& a = Global<Templates>().Instantiate("Things/a");
    EXPECT_EQ(Trace(), "wired a.awake a.enable b.awake b.enable ");
    Frames(1);
    EXPECT_EQ(Trace(), "a.start b.start a.update b.update ");

    a.SetActive(false);
    // c is now active itself, but its parent a is not, so it stays asleep until a returns.
    a.Find("c")->SetActive(true);
    Frames(1);
    EXPECT_EQ(Trace(), "a.disable b.disable ");
    a.SetActive(true);
    Frames(1);
    // a and b are only enabled again, while c goes through awake, enable and start before the
    // frame's first update.
    EXPECT_EQ(Trace(), "a.enable b.enable c.awake c.enable c.start a.update b.update c.update ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndKillsHandles) {
    const Ref<Object> parent = Root().AddChild("a");
    const Ref<Probe> kept = parent->Add<Probe>(trace);
    const Ref<Probe> removed = parent->AddChild("b").Add<Probe>(trace);
    removed->DestroyComponent();
    // The handle stays valid until the frame ends.
    EXPECT_TRUE(removed);
    Frames(1);
    EXPECT_FALSE(removed);
    EXPECT_EQ(parent->ChildCount(), 1);

    Trace();
    parent->Destroy();
    // A repeated Destroy must not repeat the hooks; a also still gets its update in that frame.
    parent->Destroy();
    Frames(2);
    EXPECT_EQ(Trace(), "a.update a.disable a.destroy ");
    EXPECT_THROW(kept->SetEnabled(false), DeadObjectError);
}

TEST_F(SceneTest, ASingleLoadEndsTheOldScenesBeforeTheNewOneWakes) {
    RegisterScene("old");
    RegisterScene("new");
    Scenes().Load("old", LoadSceneMode::Single);
    Frames(1);
    const Ref<Object> survivor = Root().AddChild("survivor");
    Scenes().KeepAcrossScenes(survivor);
    // The timer is tied to Root(), and the load must cancel it, although the survivor added under
    // the same root lives on.
    After(&Root(), 0.1f, [&] { trace += "timer "; });

    Trace();
    const SceneLoad load = Scenes().Load("new", LoadSceneMode::Single);
    EXPECT_LT(load.Progress(), 1);
    Frames(1);
    // The new scene starts in the loading frame but gets its first update in a later one.
    EXPECT_EQ(Trace(), "old.update old.disable old.destroy new.awake new.enable new.start ");
    EXPECT_EQ(load.task.Result()->Name(), Scenes().Active().Name());
    EXPECT_TRUE(survivor);
    RunFor(1);
    EXPECT_EQ(Trace().find("timer"), std::string::npos);
    runtime.Quit();
    EXPECT_EQ(Trace(), "new.quit new.disable new.destroy ");
}

TEST_F(SceneTest, AFailedLoadOrAnUnloadFallsBackToTheSceneBelow) {
    RegisterScene("lobby");
    RegisterScene("level");
    Scenes().Register("broken", [](Object&) { throw std::runtime_error("no such sprite"); });
    Scenes().Load("lobby", LoadSceneMode::Single);
    const SceneLoad level = Scenes().Load("level", LoadSceneMode::Additive);
    // A Single load that throws must leave the running scenes alone: level is still usable below,
    // and lobby is active at the end.
    const SceneLoad broken = Scenes().Load("broken", LoadSceneMode::Single);
    Frames(1);
    EXPECT_THROW(broken.task.Result(), std::runtime_error);
    EXPECT_EQ(Scenes().Find("broken"), nullptr);

    Scenes().SetActive(level.task.Result());
    Scenes().Unload(level.task.Result());
    Frames(2);
    EXPECT_EQ(Scenes().Active().Name(), "lobby");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Object& turned = Root().AddChild("turned", {3, 1});
    turned.SetRotation(90);
    turned.SetScale(2);
    Object& dish = Root().AddChild("dish", {5, 5});
    dish.SetScale({-1, 1});
    dish.SetParent(turned);
    // Mirrored in x at (5, 5), local (1, 1) lands at (5 - 1, 5 + 1) = (4, 6), untouched by the new
    // parent's turn and scale.
    ExpectNear(dish.ToWorld({1, 1}), {4, 6});
    turned.SetPosition({4, 1});
    ExpectNear(dish.WorldPosition(), {6, 5});
    // Would make a cycle, as dish is already a child of turned.
    EXPECT_THROW(turned.SetParent(dish), std::logic_error);
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Object& panel = Root().AddChild("panel");
    Object& inner = panel.AddChild("inner");
    inner.Stretch(10, 20, 30, 40);
    Object& corner = inner.AddChild("corner");
    corner.SetSize({8, 8});
    corner.AnchorTo(anchor::kTopRight, {-1, -2});
    // Reads the rectangle before the resize, so a result kept from the old size would fail the
    // checks below.
    corner.WorldRect();
    panel.SetSize({200, 100});
    // The panel spans -100 to 100 by -50 to 50. Insets are left, top, right, bottom, so inner runs
    // from (-100 + 10, -50 + 40) to (100 - 30, 50 - 20) = (70, 30), and the corner's offset gives
    // (69, 28).
    ExpectNear(inner.WorldRect().min, {-90, -10});
    ExpectNear(corner.WorldRect().max, {69, 28});
}

TEST_F(SceneTest, DrawOrderGoesBySortingAndThenByTheTree) {
    Object& top = Root().AddChild("top");
    top.SetSorting(1);
    top.AddChild("b");
    top.AddChild("a").SetAsFirstSibling();
    top.AddChild("sunk").SetSorting(0, -1);
    top.AddChild("hidden").SetActive(false);
    for (const Object* object : Global<SceneTree>().DrawOrder()) trace += object->Name() + " ";
    // a and b take over top's sorting of 1, while sunk overrides it and drops below everything at
    // 0.
    EXPECT_EQ(Trace(), "sunk Persistent top a b ");
    // The global search skips inactive objects; a path lookup finds them.
    EXPECT_EQ(FindByName("hidden"), nullptr);
    EXPECT_NE(Root().Find("top/hidden"), nullptr);
}

}  // namespace
}  // namespace vantorel
