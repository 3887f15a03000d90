/*
 * Posts pointer events, text and keys to the input queue, runs frames so that they are handled,
 * and checks what the interface made of them. Buttons write their names into the shared `clicks`
 * list, which `Tap` hands over and empties, so each tap is judged on its own clicks. A press
 * without its release, or a drag, is made of single `Finger` calls, each followed by a frame. The
 * later tests work out by hand where layouts, scroll views, sliders and text fields should end up.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The screen has a pixel to each design pixel, so a canvas point (x, y) is the pixel (960 + x, 540 - y).
class InputTest : public EngineTest {
protected:
    InputTest() {
        Screen::SetSize(1920, 1080);
        canvas.Add<Canvas>();
    }

    Object& Box(Object& parent, std::string name, Vec2 at, Vec2 size) {
        Object& object = parent.AddChild(std::move(name), at);
        object.SetSize(size);
        return object;
    }
    Object& AddButton(Object& parent, std::string name, Vec2 at = {0, 0}, Vec2 size = {200, 200}) {
        Object& object = Box(parent, name, at, size);
        // The handler outlives this call, so it holds its own copy of `name`. The object is given
        // as the subscriber.
        object.Add<Button>().clicked.Subscribe(&object, [this, name] { clicks.push_back(name); });
        return object;
    }
    void Finger(PointerAction action, Vec2 at, int finger = 0) {
        // Design y grows upwards and pixel y downwards, hence the minus: (300, 0) becomes the
        // pixel (1260, 540), and (0, 100) becomes (960, 440).
        Global<Input>().Post({action, finger, {960 + at.x, 540 - at.y}});
        Frames();
    }
    std::vector<std::string> Tap(Vec2 at = {0, 0}) {
        Finger(PointerAction::Down, at);
        Finger(PointerAction::Up, at);
        // Clicks left over from earlier `Finger` calls come back here too, so an exact match also
        // shows that nothing before this tap clicked.
        return std::exchange(clicks, {});
    }

    Object& canvas = Root().AddChild("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(InputTest, OnlyTheFrontmostThingIsTappedAndUiComesBeforeTheWorld) {
    Object& world = AddButton(Root(), "world", {0, 0}, {2, 2});
    // Sorting only decides within the interface or within the world: even at 99 this button comes
    // after everything on the canvas.
    world.SetSorting(99);
    Object& raised = AddButton(canvas, "raised");
    raised.SetSorting(1);
    Object& first = AddButton(canvas, "first");
    Object& last = AddButton(canvas, "last");

    EXPECT_THAT(Tap(), ElementsAre("raised"));
    raised.SetActive(false);
    EXPECT_THAT(Tap(), ElementsAre("last"));
    // Without its collider the button no longer takes the tap, which falls to the sibling added
    // before it.
    last.Require<Collider>().SetEnabled(false);
    EXPECT_THAT(Tap(), ElementsAre("first"));
    EXPECT_TRUE(IsOverUi({960, 540}));
    // Scaled to nothing, the last button of the canvas covers no point, so the tap goes on to the
    // world and the pixel no longer counts as under the interface.
    first.SetScale(0);
    EXPECT_THAT(Tap(), ElementsAre("world"));
    EXPECT_FALSE(IsOverUi({960, 540}));
}

TEST_F(InputTest, BlockersHolesAndGroupsDecideWhatIsReached) {
    Object& under = AddButton(canvas, "under");
    Object& cover = Box(canvas, "cover", {0, 0}, {900, 900});
    Collider& blocker = cover.Add<Collider>();
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_FALSE(FindTapPoint(under));

    // The function is asked with a point in world units, not in pixels. A tap 80 pixels right of
    // the centre is in the hole, one at the centre is not.
    blocker.letsThrough = [](Vec2 world) { return world.x > 0.5f; };
    EXPECT_THAT(Tap({80, 0}), ElementsAre("under"));
    // The point found has to lie in the hole too, more than 50 pixels right of the centre at 960.
    EXPECT_GT(FindTapPoint(under).value().x, 1010);

    AddButton(cover, "over");
    InputGroup& group = cover.Add<InputGroup>();
    // A group that is not interactable still stops the pointer: its button does not click, and
    // neither does the one beneath.
    group.interactable = false;
    EXPECT_THAT(Tap({80, 0}), IsEmpty());
    // Now the whole group is passed over, its blocker included, so even the centre, outside the
    // hole, reaches the button beneath.
    group.blocksPointer = false;
    EXPECT_THAT(Tap(), ElementsAre("under"));
}

TEST_F(InputTest, APolygonIsHitOnlyInside) {
    Object& object = canvas.AddChild("triangle");
    object.Add<Collider>(std::vector<Vec2>{{0, 0}, {100, 0}, {0, 100}});
    // In canvas points these are (20, 20), inside, and (80, 80), which is within the bounding
    // square but beyond the slanted edge, where x + y is 100.
    EXPECT_TRUE(HitTest({980, 520}));
    EXPECT_FALSE(HitTest({1040, 460}));
}

TEST_F(InputTest, APressThatLeavesIsCancelledOrLosesItsButtonDoesNotClick) {
    Object& button = AddButton(canvas, "button");
    Finger(PointerAction::Down, {0, 0});
    EXPECT_TRUE(button.Require<Button>().Held().Value());
    // The button reaches 100 to each side, so a release at 300 is off it and ends the press
    // without a click.
    Finger(PointerAction::Up, {300, 0});
    EXPECT_FALSE(button.Require<Button>().Held().Value());

    Finger(PointerAction::Down, {0, 0});
    Finger(PointerAction::Cancel, {0, 0});

    Finger(PointerAction::Down, {0, 0});
    // The button goes while a finger is still on it; the release that follows must find nothing to
    // click.
    button.Destroy();
    Frames();
    Finger(PointerAction::Up, {0, 0});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    AddButton(canvas, "button");
    for (const auto action : {PointerAction::Down, PointerAction::Up, PointerAction::Down, PointerAction::Up}) {
        Global<Input>().Post({action, 0, {960, 540}});
    }
    // Each frame takes just one change of a finger, so four events posted together need four
    // frames. Were they merged, the finger would seem never to have touched.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Frames();
        EXPECT_EQ(Global<Input>().Touches().at(0).phase, phase);
    }
    EXPECT_THAT(clicks, ElementsAre("button", "button"));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    AddButton(canvas, "button");
    // This finger stays down beside the button for the rest of the test. It does not hinder the
    // other one until multi-touch is switched off.
    Finger(PointerAction::Down, {500, 0}, 1);
    EXPECT_THAT(Tap(), ElementsAre("button"));
    Global<Input>().SetMultiTouchEnabled(false);
    EXPECT_THAT(Tap(), IsEmpty());
}

TEST_F(InputTest, TheCanvasKeepsToTheScreenWhateverItsShapeAndTheCamera) {
    Object& corner = AddButton(canvas, "corner");
    corner.AnchorTo(anchor::kTopRight);
    Root().AddChild("Camera", {30, -7}).Add<Camera>(12.f);
    // The canvas shows at least 1920 by 1080 design pixels and grows along the side where the
    // screen has room: 1024 by 768 gives 1920 by 1440, and 1680 by 720 gives 2520 by 1080.
    for (const auto& [screen, view] :
         {std::pair<Vec2, Vec2>{{1024, 768}, {1920, 1440}}, std::pair<Vec2, Vec2>{{1680, 720}, {2520, 1080}}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames();
        // Half the button's side in screen pixels: 100 * 768 / 1440 is about 53 on the first
        // screen, 100 * 720 / 1080 about 67 on the second.
        const float half = 100 * screen.y / view.y;
        EXPECT_LT(glm::length(canvas.Size() - view), 0.1f);
        EXPECT_LT(glm::length(FindTapPoint(corner).value() - Vec2{screen.x - half, half}), 0.1f);
    }
}

TEST_F(InputTest, AGridFitsItsChildrenCentresItsLastRowAndLeavesAnimationsAlone) {
    Object& grid = canvas.AddChild("grid");
    grid.Add<Layout>(LayoutRule{.perLine = 3, .spacing = {10, 20}});
    for (int i = 0; i < 5; ++i) Box(grid, "cell", {0, 0}, {100, 50});
    Frames();
    // Three cells and two gaps make 3 * 100 + 2 * 10 = 320, two rows and a gap 2 * 50 + 20 = 120.
    // The first cell's centre is then at -160 + 50 and 60 - 25. The last row is 210 wide, so it
    // starts at -105 and its first centre is at -55.
    EXPECT_EQ(grid.Size(), Vec2(320, 120));
    EXPECT_EQ(grid.Child(0).Position(), Vec2(-110, 35));
    EXPECT_EQ(grid.Child(3).Position(), Vec2(-55, -35));

    // Moving a child does not make the layout run again, or it would undo an animation in every
    // frame.
    grid.Child(0).SetPosition({1, 2});
    Frames();
    EXPECT_EQ(grid.Child(0).Position(), Vec2(1, 2));
    // A hidden child gives up its cell: three of the remaining four fill the first row, and the
    // last is centred alone.
    grid.Child(1).SetActive(false);
    Frames();
    EXPECT_EQ(grid.Child(4).Position(), Vec2(0, -35));
}

TEST_F(InputTest, AScrollViewTakesTheDragFromAButtonCoastsAndStopsAtItsEnd) {
    Object& view = Box(canvas, "view", {0, 0}, {600, 200});
    Object& row = view.AddChild("row");
    row.Add<Layout>(LayoutRule{});
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddButton(row, name);
    ScrollView& scroll = view.Add<ScrollView>(row, Axis::Horizontal);
    Frames(2);
    // The row starts at the view's left edge, so the centre of the view is 300 into it, on the
    // second button. The point at 400 lies beyond the view's edge at 300.
    EXPECT_THAT(Tap(), ElementsAre("b"));
    EXPECT_THAT(Tap({400, 0}), IsEmpty()) << "a clipped button was tapped";

    Finger(PointerAction::Down, {0, 0});
    for (int step = 1; step <= 5; ++step) Finger(PointerAction::Move, {-50.f * step, 0});
    EXPECT_NEAR(scroll.Offset(), 250, 0.1f);
    Finger(PointerAction::Up, {-250, 0});
    RunFor(2);
    // Six buttons of 200 are 1200 long and the view shows 600, so coasting ends at 600. The centre
    // is then 900 into the row, on "e"; that "b" is not in the list shows that the drag did not
    // click it.
    EXPECT_EQ(scroll.Offset(), 600);
    EXPECT_THAT(Tap(), ElementsAre("e"));

    scroll.ScrollTo(row.Child(2));
    RunFor(1);
    // The third button's centre is 500 into the row; to bring it to the middle of the view takes
    // 500 - 300.
    EXPECT_NEAR(scroll.Offset(), 200, 0.1f);
}

TEST_F(InputTest, ASliderFollowsTheFingerToItsEnds) {
    Slider& slider = Box(canvas, "slider", {0, 0}, {400, 90}).Add<Slider>();
    Finger(PointerAction::Down, {-100, 0});
    // The slider runs from -200 to 200, so -100 is a quarter of the way.
    EXPECT_NEAR(slider.Share().Value(), 0.25f, 0.001f);
    // The finger is far off the slider in both directions, yet still moves it, and the share stops
    // at 1.
    Finger(PointerAction::Move, {700, 300});
    EXPECT_EQ(slider.Share().Value(), 1);
}

TEST_F(InputTest, AFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
    Object& object = Box(canvas, "field", {0, 0}, {400, 90});
    InputField& field = object.Add<InputField>(object.Add<Label>(), object.AddChild("hint"));
    field.maxCharacters = 3;
    Global<Input>().PostText("early");
    Tap();
    // Three characters fit, so the field holds "aññ". Backspace then takes the whole last letter,
    // though it is two bytes in UTF-8, and leaves "añ".
    Global<Input>().PostText("añño");
    Global<Input>().PostKey(Key::Backspace);
    // A tap outside the field takes the focus away, so the text after it is dropped, as was the
    // text before the first tap.
    Tap({600, 0});
    Global<Input>().PostText("late");
    Frames();
    EXPECT_EQ(field.Text().Value(), "añ");
}

TEST_F(InputTest, AFieldsGivenTextGoesAtTheFirstKeyAndWhatIsTypedThenStays) {
    Object& object = Box(canvas, "field", {0, 0}, {400, 90});
    InputField& field = object.Add<InputField>(object.Add<Label>(), object.AddChild("hint"));
    // Only the first key clears "Guest": a lone backspace empties the field at once, while the one
    // in the third case removes just the "n" typed before it.
    for (const auto& [keys, typed] : {std::pair{"ann", "ann"}, {"\b", ""}, {"an\bx", "ax"}}) {
        SCOPED_TRACE(keys);
        field.SetText("Guest");
        Tap();
        for (const char key : std::string_view(keys)) {
            if (key == '\b') {
                Global<Input>().PostKey(Key::Backspace);
            } else {
                Global<Input>().PostText(std::string(1, key));
            }
            Frames();
        }
        EXPECT_EQ(field.Text().Value(), typed);
    }
}

}  // namespace
}  // namespace vantorel
