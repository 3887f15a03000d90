/*
 * Checks the customers of a kitchen: the skins they own and wear, their walk in and out, the order
 * in which they are drawn, and the bubble that shows their order. The characters manager creates
 * views and takes them back for reuse, a controller moves a view along its path, and a WaiterModel
 * holds the state and patience of one visit. StartVisit ties the three together, after which tests
 * let time run and read the model, the view's position and its sorting. Since views are reused,
 * several tests check that nothing of one visit is left in the next.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/layers.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/search.h"
#include "level/characters/character_view_controller.h"
#include "level/characters/characters_manager.h"
#include "level/characters/order_popup.h"
#include "level/engine/restaurant_stage.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using enum CharacterType;
using testing::Contains;
using testing::StartsWith;

class CharactersTest : public EngineTest {
protected:
    CharactersTest() {
        platform::ProvidePlatform();
        characters.Initialize();
        characters.LoadAdditionalSkins();
    }

    CharacterView& Create(CharacterType type) { return characters.CreateCharacter(type, {-12, 0}, Root()); }

    /// Sends a customer on an 8 unit walk to its spot, with 10 seconds of patience.
    CharacterViewController& StartVisit(CharacterView& view, size_t dishes = 2) {
        // A view that comes again without having been parked still has its controller, which is
        // used again rather than doubled.
        auto* controller = view.GetObject().Get<CharacterViewController>();
        if (!controller) controller = &view.GetObject().Add<CharacterViewController>();
        // The fixture owns the model that the controller works on, and a new visit replaces it. A
        // test with two customers at once must move the first model out before it starts the
        // second.
        visit = std::make_unique<WaiterModel>(view.Type(), Order(dishes, {0, "ui/coin"}), 10, true);
        controller->SetModel(*visit);
        // The middle point is the waiting spot: 8 units in from -12 to -4, and 8 units out from
        // there to 4.
        view.SetPath({{-12, 0}, {-4, 0}, {4, 0}});
        visit->SetState(WaiterState::WalkingToWaitPoint);
        return *controller;
    }

    static std::string_view Mood(CharacterView& view) {
        return FindInChildren<Rig>(view.GetObject())->GetAnimator().CurrentClip();
    }

    CharactersManager& characters = Global<CharactersManager>();
    std::unique_ptr<WaiterModel> visit;
};

TEST_F(CharactersTest, UniformsAreOfferedAfterSixLevelsAndWornOnlyOnceOwned) {
    EXPECT_THAT(GPrefs::GetString("CharactersState"),
                StartsWith(R"({"States":[{"Character":0,"OpenedSkins":["DefaultSkin"],"SelectedSkin":"DefaultSkin"},)"
                           R"({"Character":3,)"));
    Progress::SetLevelsWon(6);
    // The number of levels won is looked at when skins are loaded, so a change to it needs another
    // load before the uniform is registered.
    characters.LoadAdditionalSkins();
    characters.OpenSkinForCharacter(MIA, "UniformSkin");
    EXPECT_THAT(log, Contains("Can`t open unregistered skin UniformSkin."));
    EXPECT_EQ(characters.GetAvailableSkinsForCharacter(MIA).size(), 1u);

    Progress::SetLevelsWon(7);
    characters.LoadAdditionalSkins();
    characters.OpenSkinForCharacter(MIA, "UniformSkin");
    // MIA owns the uniform by now and MIKE does not, so the same call changes her skin and leaves
    // his.
    for (const CharacterType type : {MIA, MIKE}) characters.SelectSkinForCharacter(type, "UniformSkin");
    EXPECT_TRUE(characters.GetAvailableSkinsForCharacter(MIA).at(1).IsPurchased);
    EXPECT_TRUE(characters.IsSkinSelected(MIA, "UniformSkin"));
    EXPECT_EQ(characters.GetCharacterSelectedSkin(MIKE), "DefaultSkin");

    characters.OpenSkinForAllCharacters("UniformSkin");
    EXPECT_TRUE(characters.IsSkinOwned(MIKE, "UniformSkin"));
    // Opening a skin for everyone gives it to them without putting it on.
    EXPECT_FALSE(characters.IsSkinSelected(MIKE, "UniformSkin"));
}

TEST_F(CharactersTest, AReplacedOrDamagedWardrobeStillGivesACustomer) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"States":[{"Character":1,"SelectedSkin":"UniformSkin"}]})", "customers/mike_uniform_torso"},
        {R"({"States":[{"Character":1,"SelectedSkin":"GoneSkin"}]})", "customers/mike_torso"},
        {R"({"States":[{"Character":9},{"Character":0}]})", "customers/mike_torso"},
        {R"({"States":[{"Char)", "customers/mike_torso"}};
    // The stored cases are a selected uniform with no list of opened skins, a skin that does not
    // exist, a save without MIKE's entry, and text that breaks off. All but the first fall back to
    // the default torso.
    for (const auto& [stored, torso] : kCases) {
        GPrefs::SetString("CharactersState", stored);
        const Rig& rig = *FindInChildren<Rig>(Create(MIKE).GetObject());
        EXPECT_EQ(rig.Bone("torso").Require<SpriteGraphic>().GetSprite().Name(), torso) << stored;
    }
    // The damaged one is kept aside rather than overwritten by the next save of the wardrobe.
    characters.OpenSkinForAllCharacters("UniformSkin");
    EXPECT_EQ(GPrefs::GetString("CharactersState.damaged"), R"({"States":[{"Char)");
    EXPECT_THAT(GPrefs::GetString("CharactersState"), StartsWith(R"({"States":[{"Character":0,)"));
}

TEST_F(CharactersTest, AVisitWalksInWaitsAndWalksOutAndAPauseHoldsIt) {
    CharacterView& view = Create(FLYNN);
    int entries = 0;
    StartVisit(view).OnViewBecameVisible.Subscribe(&runtime, [&] { ++entries; });
    RunFor(1);
    view.PauseCharacter(true);
    RunFor(5);
    // One second covers 4 of the 8 units, from -12 to -8, and the five paused seconds add nothing.
    EXPECT_NEAR(view.GetObject().Position().x, -8, 0.1);
    view.PauseCharacter(false);
    RunFor(1.1f);
    EXPECT_EQ(visit->State(), WaiterState::WaitingOrder);
    EXPECT_EQ(view.Bubble().GetItemsCount(), 2);

    // Seven of the ten seconds of patience go at once, straight in the model, which leaves less
    // than a third.
    visit->Update(7);
    EXPECT_EQ(Mood(view), "Impatient");
    view.AnimateCompletedOrder(false);
    RunFor(1.7f);
    EXPECT_EQ(Mood(view), "Happy");
    // After 1.7 seconds the customer is still on the spot, happy and with the bubble gone; the
    // walk out comes after that.
    EXPECT_EQ(view.GetObject().Position().x, -4);
    EXPECT_FALSE(view.Bubble().IsActiveAndEnabled());
    RunFor(2.3f);
    EXPECT_EQ(visit->State(), WaiterState::Exited);
    // The pause and the walk on from it must not count as a second entry.
    EXPECT_EQ(entries, 1);
}

TEST_F(CharactersTest, ThoseWhoLeavePassBehindThoseWhoWaitHoweverOftenTheyHaveCome) {
    CharacterView& regular = Create(FLYNN);
    CharacterView& other = Create(JENNY);
    // The view's sorting is lowered for the way out and raised again afterwards. Four rounds would
    // show a shift that is not fully undone, since it would add up.
    for (int i = 0; i < 4; ++i) {
        StartVisit(regular);
        RunFor(2.1f);
        regular.AnimateFailedOrder();
        EXPECT_LT(regular.GetObject().EffectiveSorting(), other.GetObject().EffectiveSorting());
        RunFor(2.2f);
        EXPECT_GT(regular.GetObject().EffectiveSorting(), other.GetObject().EffectiveSorting());
    }
}

TEST_F(CharactersTest, OneOnItsWayInPassesInFrontOfThoseWhoWaitAndOfTheirBubblesButBehindTheCounter) {
    CharacterView& waiting = Create(FLYNN);
    StartVisit(waiting);
    RunFor(2.1f);
    // Starting the second visit replaces the fixture's model, so the first is kept alive here for
    // the customer who still waits.
    const std::unique_ptr<WaiterModel> waitingVisit = std::move(visit);
    const Sorting bubble = waiting.Bubble().GetObject().EffectiveSorting();
    CharacterView& arriving = Create(JENNY);
    StartVisit(arriving);
    RunFor(0.5f);
    const Sorting walking = arriving.GetObject().Find("Bobbing")->EffectiveSorting();
    EXPECT_GT(walking, bubble);
    // This is the lowest sorting in the default layer, so whatever is drawn in that layer covers
    // the walking customer.
    EXPECT_LT(walking, (Sorting{layer::kDefault, std::numeric_limits<int>::min()}));
    EXPECT_GT(bubble, waiting.GetObject().EffectiveSorting());

    RunFor(2);
    ASSERT_EQ(visit->State(), WaiterState::WaitingOrder);
    // Once at its spot the newcomer drops behind the other's bubble again.
    EXPECT_LT(arriving.GetObject().EffectiveSorting(), bubble);
}

// An inside-out rectangle: its minimum lies above its maximum, so the first min and max with real
// bounds replace it entirely. With nothing to cover it stays inside out.
constexpr Rect kNothing{{1e9f, 1e9f}, {-1e9f, -1e9f}};

/// The union of what its graphics cover.
Rect Covered(const Object& object) {
    Rect covered = kNothing;
    for (const auto* piece : FindAll<Graphic>(&object)) {
        const Rect bounds = piece->WorldBounds();
        covered = {glm::min(covered.min, bounds.min), glm::max(covered.max, bounds.max)};
    }
    return covered;
}

TEST_F(CharactersTest, CustomersAtNeighbouringSpotsNeitherOverlapNorCoverTheBubbleBesideThem) {
    const std::vector<Vec2> spots = BuildRestaurantStage(Root()).orderSpots;
    struct Waiting {
        Rect body;
        Rect bubble;
    };
    // Holds the furthest edges that any character type reaches at each spot, so the checks below
    // hold for every pairing of neighbours.
    std::vector<Waiting> widest(spots.size(), {kNothing, kNothing});
    for (const CharacterType type : EnumValues<CharacterType>()) {
        for (size_t spot = 0; spot < spots.size(); ++spot) {
            CharacterView& view = Create(type);
            view.GetObject().SetWorldPosition(spots[spot]);
            view.Bubble().SetItems(Order(3, {0, "ui/coin"}));
            view.Bubble().Show();
            // Gives the bubble a second to finish appearing before it is measured.
            RunFor(1);
            const Waiting waiting{Covered(*view.GetObject().Find("Bobbing")), Covered(view.Bubble().GetObject())};
            Waiting& widestHere = widest[spot];
            widestHere.body.min.x = std::min(widestHere.body.min.x, waiting.body.min.x);
            widestHere.body.max.x = std::max(widestHere.body.max.x, waiting.body.max.x);
            widestHere.bubble.max.x = std::max(widestHere.bubble.max.x, waiting.bubble.max.x);
        }
    }
    // Within the width that every screen shows.
    EXPECT_GE(widest.front().body.min.x, -Camera::kDefaultSize * 16 / 9);
    EXPECT_LE(widest.back().bubble.max.x, Camera::kDefaultSize * 16 / 9);
    // Spots run from left to right, and each is compared with the one after it. The bubble has to
    // end before the next body begins, just as the body does.
    for (size_t spot = 0; spot + 1 < spots.size(); ++spot) {
        EXPECT_LT(widest[spot].body.max.x, widest[spot + 1].body.min.x) << spot;
        EXPECT_LT(widest[spot].bubble.max.x, widest[spot + 1].body.min.x) << spot;
    }
}

TEST_F(CharactersTest, ACustomerParkedInTheMiddleOfAVisitIsReusedAndStartsAfresh) {
    CharacterView& view = Create(OLLIE);
    StartVisit(view);
    RunFor(2.1f);
    visit->DeliverItem(0);
    // The customer is parked with a dish ticked off and the happy ending under way, so there is
    // plenty to reset.
    view.AnimateCompletedOrder(true);
    characters.DestroyAllCharacters();
    // Parking the same view twice must be harmless.
    characters.DestroyAllCharacters();
    Frames();
    EXPECT_TRUE(view.GetObject().IsWithin(Scenes().Persistent()));
    EXPECT_FALSE(view.GetObject().Get<CharacterViewController>());

    ASSERT_EQ(&Create(OLLIE), &view);
    EXPECT_EQ(Mood(view), "Idle");
    StartVisit(view, 1);
    // Four seconds are twice the walk in. Had the earlier exit survived, the customer would have
    // left its spot by now.
    RunFor(4);
    EXPECT_EQ(view.GetObject().Position().x, -4);
    const Object& dish = *view.Bubble().GetObject().Find("Bubble/Slot/Dish");
    EXPECT_TRUE(dish.IsActiveInHierarchy());
    // Slot 0 was ticked off in the first visit, so its dish has to be back at full size.
    EXPECT_EQ(dish.Scale(), Vec2(1, 1));
}

TEST_F(CharactersTest, TheBubbleShowsThreeDishesTicksThemOffAndColoursItsBar) {
    OrderPopup& bubble = StartVisit(Create(LOUIE), 4).Bubble();
    RunFor(2.5f);
    EXPECT_EQ(bubble.GetItemsCount(), 3);
    visit->DeliverItem(0);
    // The bubble shows three of the four dishes, so index 3 has no slot and its delivery must pass
    // without one.
    visit->DeliverItem(3);
    RunFor(0.6f);
    EXPECT_TRUE(bubble.GetObject().Find("Bubble/Slot/Tick")->IsActiveSelf());

    const std::tuple<float, const char*, bool> kSteps[] = {
        {0.65f, "green", false}, {0.6f, "green", true}, {0.4f, "cyan", true}, {0.39f, "red", true}, {1, "green", true}};
    // The steps run in order on one bubble. The bar turns red just below 0.4, and the shaking
    // starts at 0.6 and goes on even when the last step fills the bar again.
    for (const auto& [share, colour, shakes] : kSteps) {
        bubble.SetTimerProgress(share);
        EXPECT_THAT(std::string(bubble.FillBar().Require<Image>().GetSprite().Name()), testing::EndsWith(colour));
        EXPECT_EQ(bubble.LikeImage().Require<Animator>().IsPlaying(), shakes) << share;
    }
}

TEST_F(CharactersTest, ComboAnchorsAreLentOnceEachAndThenShared) {
    OrderPopup& bubble = Create(MIA).Bubble();
    const std::array taken{&bubble.GetFreeComboTransform(), &bubble.GetFreeComboTransform(),
                           &bubble.GetFreeComboTransform()};
    // With all three anchors lent, the first is handed out again and a message is logged.
    EXPECT_EQ(&bubble.GetFreeComboTransform(), taken[0]);
    EXPECT_THAT(log, Contains("All points in order are busy!"));
    bubble.ReleaseComboPosition(*taken[1]);
    EXPECT_EQ(&bubble.GetFreeComboTransform(), taken[1]);

    characters.DestroyAllCharacters();
    Frames();
    StartVisit(Create(MIA));
    bubble.GetFreeComboTransform();
    // The bubble belongs to the reused view. The second call returns the second anchor, which
    // shows that all were freed when the characters were parked.
    EXPECT_EQ(&bubble.GetFreeComboTransform(), taken[1]) << "a level that is left takes no place with it";
}

}  // namespace
}  // namespace vantorel
