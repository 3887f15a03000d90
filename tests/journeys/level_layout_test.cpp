// Every kitchen at every shape of screen, in each language: what the level shows stays on the screen and clear of the
// customers and their bubbles.

#include <fmt/format.h>

#include "core/ui/elements.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/scene/search.h"
#include "level/characters/character_view.h"
#include "level/characters/character_view_controller.h"
#include "level/characters/order_popup.h"
#include "level/customers/waiter.h"
#include "stations/common/dustbin.h"
#include "support/kitchen_test.h"
#include "support/layout_checks.h"
#include "support/level_journey.h"

namespace vantorel {
namespace {

constexpr const char* kHudParts[] = {"Rules", "Goal", "ComboBar", "Buttons", "Wallet"};
/// How far, in world units, the HUD keeps from a customer or a bubble, less the hair of `Overlap`: a gap that reads.
constexpr Vec2 kClearance{0.2f, 0.2f};
/// How far a head sways and bobs while its customer walks (`customer_walk.clips`), and the step of a sampled walk.
constexpr Vec2 kStride{0.06f, 0.1f};
constexpr float kWalkStep = 0.25f;

class LevelLayout : public LevelJourney, public testing::WithParamInterface<KitchenRecord> {
protected:
    /// Plays until a customer stands at every spot, and holds the level there. No bubble hides one on its way in.
    void AwaitFullCounter() {
        for (int step = 0; step < 1000 && Level().WaitingCustomers().size() < 4; ++step) {
            Play("wait 0.1");
            ExpectNoBubbleHidesTheArriving();
        }
        ASSERT_EQ(Level().WaitingCustomers().size(), 4u);
        Play("wait 1.5");
        Level().SetPauseState(RestaurantPausable::All);
    }

    struct Customer {
        std::string name;
        Rect head;
        Rect bubble;
        Sorting bubbleDrawn;
    };

    static std::vector<Customer> Customers() {
        std::vector<Customer> customers;
        for (const Waiter* waiter : Level().WaitingCustomers()) {
            const CharacterView& view = waiter->View();
            const std::optional<Rect> head = view.HeadRect();
            const std::optional<Rect> bubble = view.Bubble().ShownRect();
            if (head && bubble) {
                customers.push_back(
                    {view.GetObject().Path(), *head, *bubble, view.Bubble().GetObject().EffectiveSorting()});
            }
        }
        return customers;
    }

    static void ExpectNoBubbleHidesTheArriving() {
        for (const CharacterViewController* arriving : FindAll<CharacterViewController>(nullptr)) {
            if (arriving->State() != WaiterState::WalkingToWaitPoint) continue;
            const std::optional<Rect> head = arriving->View().HeadRect();
            const Sorting drawn = arriving->View().GetObject().EffectiveSorting();
            for (const Customer& waiting : Customers()) {
                if (!head || !Overlap(*head, waiting.bubble)) continue;
                EXPECT_LT(waiting.bubbleDrawn, drawn)
                    << "the bubble of " << waiting.name << " hides " << arriving->View().GetObject().Path();
            }
        }
    }

    static void ExpectInView(const Rect& rect, const std::string& what) {
        const Rect view = Camera::Main().View();
        EXPECT_TRUE(rect.min.x >= view.min.x && rect.min.y >= view.min.y && rect.max.x <= view.max.x &&
                    rect.max.y <= view.max.y)
            << what << " reaches off the screen";
    }

    static void ExpectClearOfCustomers(const Rect& rect, const std::string& what) {
        for (const Customer& customer : Customers()) {
            EXPECT_FALSE(Overlap(rect, customer.head)) << what << " covers " << customer.name;
            EXPECT_FALSE(Overlap(rect, customer.bubble)) << what << " covers the bubble of " << customer.name;
        }
    }

    /// Walks each customer along the counter, from off the left edge to the HUD's buttons, and keeps the rest of the
    /// HUD clear of its head all the way. The buttons stand in the strip at the right edge where customers come on and
    /// go off, which they pass behind as behind the screen's edge.
    static void ExpectTheWalkClearOfTheHud() {
        const Object& interior = *Ref<Object>(FindByName("Interior"));
        const float stageEnd = Covered(*interior.Find("Buttons")).min.x;
        std::vector<std::pair<std::string_view, Rect>> hud;
        for (const std::string_view part : kHudParts) {
            if (part != "Buttons") hud.emplace_back(part, Covered(*interior.Find(part)).Grown(kClearance));
        }
        for (const Waiter* waiter : Level().WaitingCustomers()) {
            const Vec2 head = waiter->View().HeadRect().value().Grown(kStride).Size();
            const float top = waiter->View().HeadRect()->max.y + kStride.y;
            for (float x = Camera::Main().View().min.x - head.x; x + head.x <= stageEnd; x += kWalkStep) {
                const Rect walking{{x, top - head.y}, {x + head.x, top}};
                for (const auto& [part, covered] : hud) {
                    EXPECT_FALSE(Overlap(covered, walking))
                        << part << " covers " << waiter->View().GetObject().Path() << " walking at " << x;
                }
                if (HasFailure()) return;
            }
        }
    }

    /// As play begins, on every shape, the goal's card stands clear of the HUD's buttons.
    void ExpectGoalCardClearOfTheButtons() {
        for (const auto& [width, height] : {std::pair{1440, 1080}, {1280, 720}, {1260, 540}}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            Screen::SetSize(width, height);
            Play("wait 0.05");
            const Object& buttons = *Ref<Object>(FindByName("Interior"))->Find("Buttons");
            const std::vector<Object*> card = driver::FindShown("RestaurantGoal/Panel");
            ASSERT_FALSE(card.empty());
            // Where it stands once it has popped up to its size.
            const Object& canvas = ui::CanvasOf(*card.front());
            const float pixel = canvas.WorldRect().Size().y / canvas.LocalRect().Size().y;
            const Rect stands = Rect::Around(card.front()->WorldPosition(), card.front()->Size() * pixel);
            EXPECT_FALSE(Overlap(stands, Covered(buttons))) << "the goal's card covers the HUD's buttons";
        }
    }

    void CheckLevel() {
        const std::vector<Customer> customers = Customers();
        EXPECT_EQ(customers.size(), 4u);
        for (size_t i = 0; i < customers.size(); ++i) {
            ExpectInView(customers[i].bubble, "the bubble of " + customers[i].name);
            for (size_t j = 0; j < customers.size(); ++j) {
                if (i == j) continue;
                EXPECT_FALSE(Overlap(customers[i].head, customers[j].head)) << customers[i].name << " and " << j;
                EXPECT_FALSE(Overlap(customers[i].bubble, customers[j].head))
                    << "the bubble of " << customers[i].name << " hides " << customers[j].name;
            }
        }
        const Object& interior = *Ref<Object>(FindByName("Interior"));
        for (const char* part : kHudParts) {
            const Rect covered = Covered(*interior.Find(part));
            ExpectInView(covered, part);
            ExpectClearOfCustomers(covered.Grown(kClearance), part);
        }
        // Whatever the player can tap in the kitchen, and where food is thrown away.
        std::vector<const Object*> stations;
        for (const Collider* collider : FindAll<Collider>(nullptr)) stations.push_back(&collider->GetObject());
        for (const Dustbin* dustbin : FindAll<Dustbin>(nullptr)) stations.push_back(&dustbin->GetObject());
        for (const Object* object : stations) {
            if (IsUi(*object) || FindInParents<CharacterView>(*object) || !object->IsActiveInHierarchy()) continue;
            Rect drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
            for (const Graphic* piece : FindAll<Graphic>(object)) {
                drawn = {glm::min(drawn.min, piece->WorldBounds().min), glm::max(drawn.max, piece->WorldBounds().max)};
            }
            if (drawn.min.x >= drawn.max.x) continue;
            ExpectInView(drawn, object->Path());
            ExpectClearOfCustomers(drawn, object->Path());
        }
        ExpectTheWalkClearOfTheHud();
    }
};

TEST_P(LevelLayout, EverythingStaysOnTheScreenAndClearOfTheCustomersOnEveryShapeInBothLanguages) {
    driver::OpenLevel(GetDriver(), GetParam().sceneName, 12);
    Play("gone LoadingScreen; until RestaurantGoal/Panel");
    ExpectGoalCardClearOfTheButtons();
    AwaitFullCounter();
    int checked = 0;
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1280, 720}, {1260, 540}}) {
        for (const char* language : {"en", "es"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, language));
            Screen::SetSize(width, height);
            Play(fmt::format("language {}; wait 0.3", language));
            CheckLevel();
            ++checked;
            Play("tap Pause; until Resume");
            ExpectClearOfCustomers(Covered(*Ref<Object>(FindByName("RestaurantPause"))->Find("Gems")),
                                   "the pause menu's gems");
            Play("tap Resume; gone RestaurantPause");
            Level().SetPauseState(RestaurantPausable::All);
            if (HasFailure()) return;
        }
    }
    EXPECT_EQ(checked, 6);
}

// The widest card, of a level with a secondary goal.
TEST_F(LevelLayout, TheGoalsCardOfThreeGoalsStandsClearOfTheHudsButtons) {
    driver::OpenLevel(GetDriver(), "Dessert", 28);
    Play("gone LoadingScreen; until RestaurantGoal/Panel");
    ExpectGoalCardClearOfTheButtons();
}

INSTANTIATE_TEST_SUITE_P(Kitchens, LevelLayout, testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace
}  // namespace vantorel
