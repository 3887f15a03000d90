/*
 * Tests which popup is on screen, which one waits, and when an offer may open by itself. Open()
 * passes a NamedPopup to the manager that AppFacade holds as current, and the manager either
 * queues it, stacks it or lets it replace the stack. Settled() lets the animations finish and
 * writes the surviving popups as one string, so a whole stack is checked in one comparison. The
 * offers save their opening time under one GPrefs key, which is how a later opener object knows of
 * an earlier one. The last tests cover entrance and loop animations and the single instance of a
 * MonoSingleton.
 */
#include "core/hub/mono_singleton.h"
#include "core/motion/custom_animator.h"
#include "core/motion/loop_chain.h"
#include "core/popups/app_facade.h"
#include "core/popups/base_popup.h"
#include "core/popups/open_popup.h"
#include "core/popups/popup_manager.h"
#include "core/popups/popup_opener.h"
#include "core/popups/reopening_opener.h"
#include "core/save/gprefs.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using enum PopupOpenMode;

class NamedPopup : public BasePopup {
public:
    // The name "broken" makes the constructor throw, which gives the queue a popup that cannot be
    // made.
    explicit NamedPopup(std::string name) : name(std::move(name)) {
        // this-> is needed: the parameter of the same name has just been moved from.
        if (this->name == "broken") throw std::runtime_error("no such sprite");
    }
    std::string name;
    int appearances = 0;
    // Starts as an empty function, so that it can be called without a check.
    std::function<void()> appeared = [] {};

private:
    // Counts and reports before the wait, so an appearance is noted as soon as it begins, even if
    // it is cut short.
    Task<> AppearAnimation() override {
        ++appearances;
        appeared();
        co_await Seconds(0.2f);
    }
    Task<> ClosingAnimation() override { co_await Seconds(0.2f); }
};

// Counts how often the manager reports that nothing is open or waiting.
struct CountingManager : PopupManager {
    void OnAllPopupsClosed() override { ++timesEmptied; }
    int timesEmptied = 0;
};

class PopupTest : public EngineTest {
protected:
    // manager is declared further down but is a member, so it exists before this body runs.
    PopupTest() { Global<AppFacade>().SetCurrentPopupManager(manager); }

    static void Open(const char* name, PopupOpenMode mode) { OpenPopup<NamedPopup>(mode, std::string(name)); }
    static NamedPopup& Popup(const std::string& name) {
        // Hidden popups are searched as well, since a parent under a replacing child is inactive
        // and still has to be found.
        for (NamedPopup* popup : FindAll<NamedPopup>(nullptr, Inactive::Include)) {
            if (popup->name == name) return *popup;
        }
        throw std::runtime_error("no popup " + name);
    }
    /// Once the animations are over: the popups that exist, the hidden ones in brackets.
    std::string Settled() {
        // One second outlasts a closing and the appearance that follows it, at 0.2 seconds each.
        RunFor(1);
        std::string names;
        for (const NamedPopup* popup : FindAll<NamedPopup>(nullptr, Inactive::Include)) {
            names += popup->IsActiveAndEnabled() ? popup->name : "(" + popup->name + ")";
        }
        return names;
    }
    std::string AfterClosing(const char* name) {
        Popup(name).CloseButtonClick();
        return Settled();
    }

    Ref<CountingManager> manager = Root().AddChild("Popups").Add<CountingManager>();
};

// ChildReplace hides the parent, ChildOnTop leaves it in view. So when c closes, b has not been
// away and does not appear a second time, while a does once b is gone. q was opened second but
// must wait for a, the bottom of the stack, and the manager counts as empty only after q.
TEST_F(PopupTest, ChildrenGiveTheScreenBackAndTheQueueWaitsForTheWholeStack) {
    Open("a", AddToQueue);
    Open("q", AddToQueue);
    Open("b", ChildReplace);
    RunFor(1);
    Open("c", ChildOnTop);
    EXPECT_EQ(Settled(), "(a)bc");
    EXPECT_GT(Popup("c").GetObject().EffectiveSorting(), Popup("b").GetObject().EffectiveSorting());
    EXPECT_EQ(AfterClosing("c"), "(a)b");
    EXPECT_EQ(Popup("b").appearances, 1);
    EXPECT_EQ(AfterClosing("b"), "a");
    EXPECT_EQ(Popup("a").appearances, 2);
    EXPECT_EQ(AfterClosing("a"), "q");
    EXPECT_EQ(manager->timesEmptied, 0);
    EXPECT_EQ(AfterClosing("q"), "");
    EXPECT_EQ(manager->timesEmptied, 1);
}

// r arrives while b is still closing and is asked for twice, yet only one r opens and the stack
// under it goes. The queue is not part of the stack, so q survives. The second click on r's button
// must not close anything more.
TEST_F(PopupTest, ReplacingSurvivesADoubleTapAndACloseMeanwhile) {
    Open("a", ChildOnTop);
    Open("b", ChildOnTop);
    Open("q", AddToQueue);
    RunFor(1);
    Popup("b").CloseButtonClick();
    Open("r", Replace);
    Frames(3);
    Open("r", Replace);
    EXPECT_EQ(Settled(), "r");
    Popup("r").CloseButtonClick();
    EXPECT_EQ(AfterClosing("r"), "q");
}

TEST_F(PopupTest, AParentThatClosesWithItsChildDoesNotComeBack) {
    Open("a", ChildOnTop);
    Open("b", ChildOnTop);
    RunFor(1);
    int appearances = 0;
    // Set after the first appearance is over, so it counts only a return to the screen.
    Popup("a").appeared = [&] { ++appearances; };
    Popup("b").CloseButtonClick();
    // Few enough frames that b is still in its closing animation when a is told to close.
    Frames(3);
    EXPECT_EQ(AfterClosing("a"), "");
    EXPECT_EQ(appearances, 0);
    EXPECT_EQ(manager->timesEmptied, 1);
}

// With a gone, b is the only popup but keeps its old place in the drawing order. An order taken
// from the number of open popups alone would put c level with b.
TEST_F(PopupTest, AChildIsDrawnOverItsParentEvenIfAPopupUnderBothHasClosed) {
    Open("a", ChildOnTop);
    Open("b", ChildOnTop);
    EXPECT_EQ(AfterClosing("a"), "b");
    Open("c", ChildOnTop);
    EXPECT_GT(Popup("c").GetObject().EffectiveSorting(), Popup("b").GetObject().EffectiveSorting());
}

TEST_F(PopupTest, APopupThatCannotBeMadeOrIsDestroyedDoesNotBlockTheQueue) {
    for (const char* name : {"a", "broken", "b", "c"}) Open(name, AddToQueue);
    EXPECT_EQ(AfterClosing("a"), "b");
    // The failure is reported as one fault and the queue moves on to b.
    EXPECT_EQ(TakeFaults().size(), 1u);
    // Destroyed without its close button or closing animation; the queue still has to notice and
    // open c.
    Popup("b").GetObject().Destroy();
    EXPECT_EQ(Settled(), "c");
}

// The change of manager comes while a is closing and q is waiting. Both must go, and the old
// manager reports empty once. Later the current manager is destroyed together with b, and setting
// another must cope with the one before it being gone.
TEST_F(PopupTest, ANewManagerClearsTheOldOneEvenIfThatIsClosingOrGone) {
    Open("a", AddToQueue);
    Open("q", AddToQueue);
    Popup("a").CloseButtonClick();
    Object& second = Root().AddChild("Second");
    Global<AppFacade>().SetCurrentPopupManager(second.Add<PopupManager>());
    Open("b", Replace);
    EXPECT_EQ(Settled(), "b");
    EXPECT_EQ(manager->timesEmptied, 1);

    second.Destroy();
    EXPECT_EQ(Settled(), "");
    Global<AppFacade>().SetCurrentPopupManager(manager);
}

// An opener whose willingness is fixed by the test.
struct Offer : AutoPopupOpener {
    Offer(const char* name, bool wants) : name(name), wants(wants) {}
    bool ShouldShowPopup() override { return wants; }
    std::shared_ptr<IPopupCreator> GetPopupCreator() override { return CreatorOf<NamedPopup>({}, name); }
    std::string name;
    bool wants;
};

TEST_F(PopupTest, TheStartUpQueueStopsAtItsLimitOfCountedPopups) {
    Offer shy("shy", false), free("free", true), counted("counted", true), late("late", true);
    // The limit is 1. shy does not want to open, free is marked as not counted, counted uses up
    // the limit, and late is left out although it is willing.
    StartupPopupsQueue{{{shy}, {free, true}, {counted}, {late, true}}, 1}.OpenPopups();
    EXPECT_EQ(AfterClosing("free"), "counted");
    EXPECT_EQ(AfterClosing("counted"), "");
}

// Opens with a gap of 15 minutes. The objects share one key, so a second one acts as the next run
// of the game: it finds the saved time but has not opened anything itself.
struct Reopening : ReopeningPopupOpener {
    explicit Reopening(OpenedStamp stamp, FirstInRun first = FirstInRun::Opens)
        : ReopeningPopupOpener("LastOpened", stamp, 15, first) {}
    std::shared_ptr<IPopupCreator> GetPopupCreator() override { return CreatorOf<NamedPopup>({}, "offer"); }
    bool HasOffer() override { return offers; }
    bool offers = true;
};

class ReopeningTest : public PopupTest {
protected:
    ReopeningTest() { platform::ProvidePlatform(); }
};

TEST_F(ReopeningTest, AnOfferOpensByItselfOnceARunAndAgainAfterMoreThanItsGap) {
    for (const OpenedStamp stamp : {OpenedStamp::Ticks, OpenedStamp::JsonDate}) {
        SCOPED_TRACE(static_cast<int>(stamp));
        Reopening offer(stamp);
        // Stores the time of opening, from which the gap below is measured.
        offer.QueuePopup();
        // A new run opens it at once, whenever it last did.
        Reopening nextRun(stamp);
        EXPECT_TRUE(nextRun.ShouldShowPopup());
        // The gap must be exceeded in whole minutes: 15 minutes and 59 seconds are not enough, 16
        // minutes are.
        Clock().Advance(16 * 60 - 1);
        EXPECT_FALSE(offer.ShouldShowPopup());
        Clock().Advance(1);
        EXPECT_TRUE(offer.ShouldShowPopup());
        offer.offers = false;
        EXPECT_FALSE(offer.ShouldShowPopup());
        // Closes the popup so that the next form of time starts with an empty screen.
        EXPECT_EQ(AfterClosing("offer"), "");
    }
}

// With WaitsForGap a new run gets no free opening: the saved time alone decides, and without one
// the offer opens at once.
TEST_F(ReopeningTest, AnOfferWhoseFirstChanceWaitsOpensInANewRunOnlyAfterItsGap) {
    Reopening offer(OpenedStamp::TicksSince1970, FirstInRun::WaitsForGap);
    EXPECT_TRUE(offer.ShouldShowPopup()) << "never opened";
    offer.QueuePopup();
    Reopening nextRun(OpenedStamp::TicksSince1970, FirstInRun::WaitsForGap);
    Clock().Advance(16 * 60 - 1);
    EXPECT_FALSE(nextRun.ShouldShowPopup());
    Clock().Advance(1);
    EXPECT_TRUE(nextRun.ShouldShowPopup());
    nextRun.offers = false;
    EXPECT_FALSE(nextRun.ShouldShowPopup());
    EXPECT_EQ(AfterClosing("offer"), "");
}

TEST_F(ReopeningTest, SavedTimesReadInTheFormOfTheirKey) {
    // Ticks from the start of year 1, as saves have always held them.
    Reopening ticks(OpenedStamp::Ticks);
    ticks.QueuePopup();
    // The added constant shifts a count from 1970 to one from year 1, in the same unit.
    EXPECT_EQ(GPrefs::GetString("LastOpened"), std::to_string(Now().time_since_epoch().count() + 621355968000000000));
    EXPECT_EQ(AfterClosing("offer"), "");
    const DateTime tenMinutesAgo = Now() - std::chrono::minutes(10);
    // Ten minutes is within the gap of 15, so the offer stays shut only if the text is read in the
    // right form.
    GPrefs::SetString("LastOpened", std::to_string(tenMinutesAgo.time_since_epoch().count() + 621355968000000000));
    EXPECT_FALSE(ticks.ShouldShowPopup());
    // Unreadable, the time counts as long ago.
    GPrefs::SetString("LastOpened", "soon");
    EXPECT_TRUE(ticks.ShouldShowPopup());

    // Ticks from 1970, as the piggy bank's saves hold them.
    Reopening since1970(OpenedStamp::TicksSince1970);
    since1970.QueuePopup();
    EXPECT_EQ(GPrefs::GetString("LastOpened"), std::to_string(Now().time_since_epoch().count()));
    EXPECT_EQ(AfterClosing("offer"), "");
    GPrefs::SetString("LastOpened", std::to_string(tenMinutesAgo.time_since_epoch().count()));
    EXPECT_FALSE(since1970.ShouldShowPopup());
    GPrefs::SetString("LastOpened", "soon");
    EXPECT_TRUE(since1970.ShouldShowPopup());

    Reopening json(OpenedStamp::JsonDate);
    json.QueuePopup();
    EXPECT_EQ(GPrefs::GetString("LastOpened"), JsonDateTime::ToJson(Now()));
    EXPECT_EQ(AfterClosing("offer"), "");
    // Unreadable, it counts as now, and is kept aside.
    Clock().Advance(3600);
    // An hour has passed since the last opening, so the offer stays shut only because the
    // unreadable text counts as now. The text itself moves to a second key instead of being lost.
    GPrefs::SetString("LastOpened", "soon");
    EXPECT_FALSE(json.ShouldShowPopup());
    EXPECT_EQ(GPrefs::GetString("LastOpened.damaged"), "soon");
}

using MotionTest = EngineTest;

TEST_F(MotionTest, AnInterruptedEntranceLeavesItsElementsAtRest) {
    Object& element = Root().AddChild("element", {10, 20});
    const TweenComponent entry{element, AnimationType::PositionAndScale, AnimationLocation::Left, Ease::Linear, 1,
                               0.5f};
    auto& animator = Root().Add<CustomAnimator>(std::vector{entry});
    // Adding the component moves the element to its starting place at once, 500 to the left of its
    // rest at 10.
    EXPECT_EQ(element.Position(), Vec2(-490, 20));
    RunFor(1);
    // Started a second time and stopped midway. The element must go back to where it was first
    // placed, not to a position picked up during the movement.
    animator.Animate();
    RunFor(0.2f);
    animator.SetEnabled(false);
    EXPECT_EQ(element.Position(), Vec2(10, 20));
    EXPECT_EQ(element.Scale(), Vec2(1));
}

TEST_F(MotionTest, AWaveBeginsItsStepsInTurnAndRepeatsAfterItsRest) {
    auto& chain = Root().Add<AnimationLoopChain>();
    for (const char* name : {"a", "hidden", "b"})
        chain.AddRequest(Root().AddChild(name).Add<RectTransformScaleAnimation>());
    // Switched off after it joined the chain; the wave still has to get past it to b.
    Root().Find("hidden")->SetActive(false);
    const auto isSwollen = [&](const char* name) { return Root().Find(name)->Scale().x > 1; };
    // At 1.1 seconds only a is swollen and at 1.3 b is. At 4.3 a is at rest, and by 4.5 the next
    // wave has reached it.
    RunFor(1.1f);
    EXPECT_TRUE(isSwollen("a") && !isSwollen("b"));
    RunFor(0.2f);
    EXPECT_TRUE(isSwollen("b"));
    RunFor(3);
    EXPECT_FALSE(isSwollen("a"));
    RunFor(0.2f);
    EXPECT_TRUE(isSwollen("a"));
}

struct Lonely : MonoSingleton<Lonely> {};
using SingletonTest = EngineTest;

// The first Global call creates the instance on an object of its own. A copy added by hand is gone
// a frame later, and the address that Global gives does not change.
TEST_F(SingletonTest, ASecondCopyRemovesItselfAndTheFirstStays) {
    EXPECT_FALSE(Lonely::HasInstance());
    const Lonely& first = Global<Lonely>();
    const Ref<Lonely> second = Root().AddChild("copy").Add<Lonely>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Global<Lonely>(), &first);
    EXPECT_EQ(first.GetObject().Path(), "Persistent/Lonely Instance");
}

}  // namespace
}  // namespace vantorel
