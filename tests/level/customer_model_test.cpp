/*
 * Checks how a customer's patience and order move together, when the next customer is called, and
 * how an order sheet becomes the orders handed out. The model tests share one waiting customer: a
 * dish is claimed with CheckinDelivery and then handed over with DeliverItem, while Update uses up
 * patience. In the calling tests the fixture itself is the spawner, so a strategy's decisions show
 * up in its counter. The last test follows text through OrdersTable to BaseOrdersProvider.
 */
#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/model/items.h"
#include "core/model/restaurant_csv.h"
#include "core/text/parse.h"
#include "level/characters/character_type.h"
#include "level/customers/call_waiter_strategy.h"
#include "level/customers/waiter_model.h"
#include "level/orders/orders_provider.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

class CustomerModel : public EngineTest {
protected:
    /// Wants dish 1 twice, with 20 seconds of patience, on a level that counts likes.
    WaiterModel model{CharacterType::MIA, {{.ItemType = 1}, {.ItemType = 1}}, 20, true};

    CustomerModel() { model.SetState(WaiterState::WaitingOrder); }

    // Steps the engine and the model together, frame by frame, for boosts that play out over time;
    // a single large Update would move the model alone. Rounding the frame count keeps a float
    // error from dropping a frame.
    void Wait(float seconds) {
        for (long left = std::lround(seconds / kFrame); left > 0; --left) {
            Frames();
            model.Update(kFrame);
        }
    }
};

TEST_F(CustomerModel, LosesTheLikeBelowHalfAndTheOrderAtZero) {
    // Exactly half the patience still earns a like; 10.1 of 20 seconds does not. The dish then
    // lifts the share from 0.495 to 0.745, which is 14.9 seconds, so 15 more fail the order.
    model.Update(10);
    EXPECT_TRUE(model.CanGiveLike());
    model.Update(0.1f);
    EXPECT_FALSE(model.CanGiveLike());

    model.CheckinDelivery(0);
    model.DeliverItem(0);
    model.Update(0);
    EXPECT_NEAR(model.TimeLeftShare(), 0.745f, 0.001f) << "a dish gives back a quarter";
    EXPECT_FALSE(model.CanGiveLike());

    model.Update(15);
    EXPECT_EQ(model.State(), WaiterState::OrderFailed);
    // Slot 1 was never filled, but a failed order takes no more dishes.
    EXPECT_FALSE(model.IsWaitingForItem(1));
}

TEST_F(CustomerModel, IsFulfilledOnlyWhenEveryDishHasArrived) {
    // GetItemIndex passes over a claimed slot, so the second dish of the same type gets slot 1.
    // Claimed slots may then be filled in either order.
    model.CheckinDelivery(model.GetItemIndex(1));
    EXPECT_EQ(model.GetItemIndex(1), 1);
    model.CheckinDelivery(1);
    EXPECT_FALSE(model.IsWaitingForItem(1));
    model.DeliverItem(1);
    EXPECT_EQ(model.State(), WaiterState::WaitingOrder);
    model.DeliverItem(0);
    EXPECT_EQ(model.State(), WaiterState::OrderFulfilled);
}

TEST_F(CustomerModel, ARefillThatEndsInAPauseLeavesThePatienceHeld) {
    model.Update(18);
    // The refill starts from a share of 0.1. The freeze stops the running down but not the refill,
    // and the 2 seconds after it cost 2/20.
    model.ApplyBoost(BoostType::RefillTime);
    model.SetTimeFrozen(true);
    Wait(5);
    EXPECT_EQ(model.TimeLeftShare(), 1);
    model.SetTimeFrozen(false);
    Wait(2);
    EXPECT_NEAR(model.TimeLeftShare(), 0.9f, 0.01f);
}

TEST_F(CustomerModel, APauseThatEndsDuringServeAllCannotFailTheOrder) {
    // Half a second is left, less than the 2.4 seconds waited below, so the unfreezing must not
    // set patience running again during the boost.
    model.Update(19.5f);
    model.CheckinDelivery(0);
    model.ApplyBoost(BoostType::ServeAll);
    model.SetTimeFrozen(false);
    Wait(2.4f);
    EXPECT_EQ(model.State(), WaiterState::WaitingOrder);
    Wait(0.2f);
    EXPECT_EQ(model.State(), WaiterState::OrderFulfilled);
    // Slot 0 was claimed before the boost, so only slot 1 is marked as served by it.
    EXPECT_FALSE(model.Orders()[0].IsWaitingWhileServeAll);
    EXPECT_TRUE(model.Orders()[1].IsWaitingWhileServeAll);
}

TEST_F(CustomerModel, ServeAllDoesNotBringBackACustomerWhoHasLeft) {
    model.ApplyBoost(BoostType::ServeAll);
    model.SetState(WaiterState::Exited);
    Wait(3);
    EXPECT_EQ(model.State(), WaiterState::Exited);
}

struct CustomerCalls : testing::Test, IWaiterSpawner {
    bool CallWaiter() override {
        // Counts accepted calls only; a refused one adds 0.
        calls += accepts;
        return accepts;
    }
    bool HasWaiterWalkingToSpot() const override { return walking; }

    IRestaurantGameplayEventsSender events;
    int calls = 0;
    bool accepts = true;
    bool walking = false;
};

TEST_F(CustomerCalls, ComeAtIntervalsAndARefusedOneIsTriedAgainAtOnce) {
    const auto strategy = MakeCallWaiterStrategy(4, *this, events);
    strategy->Update(0.1f);
    strategy->Update(4);
    EXPECT_EQ(calls, 1);
    // A refusal must not start a new interval of 4 seconds: the try 0.1 seconds later goes
    // through.
    accepts = false;
    strategy->Update(0.1f);
    accepts = true;
    strategy->Update(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(CustomerCalls, AQueueCallsOnlyWhileNobodyIsWalkingIn) {
    // An interval of 0 gives a strategy that reacts to events instead of elapsed time.
    const auto strategy = MakeCallWaiterStrategy(0, *this, events);
    walking = true;
    strategy->SpawnWaiter();
    events.OnWaiterServed.Publish();
    EXPECT_EQ(calls, 0);
    walking = false;
    events.OnWaiterReachedSpot.Publish();
    EXPECT_EQ(calls, 1);
}

using Orders = EngineTest;

TEST_F(Orders, AreReadByLevelAndHandedOutInTurn) {
    RestaurantCSV file;
    // For level 1, " juice " is trimmed and matched whatever its case, giving 5. Pizza is logged
    // and skipped, while FrenchFry and the plain number 0 after it still give 6 and 0. The row
    // with nothing but Pizza adds no order, and the row of empty cells is passed over.
    file.Orders = "level,n,a,b,c\r\n1,1, juice ,,Muffin\n2,1,Muffin\n,,,\n1,2,Pizza,FrenchFry,0\n1,3,Pizza\n";
    const auto table = OrdersTable::Read(file);
    const std::string_view names = EnumNameList(Items::BurgerItem{});
    const OrderData data = table.ConstructOrdersData(1, names);
    EXPECT_EQ(data, (OrderData{{5}, {6, 0}}));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Cannot parse item from string Pizza")));
    EXPECT_THROW(table.ConstructOrdersData(3, names), FormatError);

    BaseOrdersProvider provider({names, "burger"}, data);
    EXPECT_EQ(provider.GetOrder()[0].ItemPrefab, "burger/dish_Juice");
    EXPECT_EQ(provider.GetOrder({7})[0].ItemType, 7);
    EXPECT_EQ(provider.GetOrder()[0].ItemType, 6) << "a custom order uses no turn";
    // The data holds two orders, so the third turn begins again with the first.
    EXPECT_EQ(provider.GetOrder()[0].ItemType, 5);

    file.Orders += "one,1,Juice\n";
    EXPECT_THROW(OrdersTable::Read(file), FormatError);
}

}  // namespace
}  // namespace vantorel
