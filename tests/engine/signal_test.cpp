/*
 * Checks what happens when handlers change a signal's subscriptions, throw, or destroy the signal
 * while it is publishing. Each subscription is tied to an owner, and Unsubscribe finds it by that
 * owner. The last test adds an observable, which also passes its current value to a new
 * subscriber.
 */
#include "engine/base/signal.h"

#include "engine/base/observable.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using SignalTest = EngineTest;

struct Listener : Owner {
    void Add(int amount) { sum += amount; }
    int sum = 0;
};

TEST_F(SignalTest, APublicationCallsThoseSubscribedWhenItBegan) {
    Signal<> signal;
    Owner first, removed, added;
    std::string calls;
    signal.Subscribe(&first, [&] {
        calls += "first ";
        signal.Unsubscribe(&first);
        // "removed " is still called in this round, and "added " has to wait for the second.
        signal.Unsubscribe(&removed);
        signal.Subscribe(&added, [&] { calls += "added "; });
    });
    signal.Subscribe(&removed, [&] { calls += "removed "; });

    signal.Publish();
    signal.Publish();
    EXPECT_EQ(calls, "first removed added ");
}

TEST_F(SignalTest, AMemberFunctionIsSubscribedOnlyOnce) {
    Signal<int> signal;
    Listener listener;
    signal.Subscribe(&listener, &Listener::Add);
    // Subscribing the same pair again adds nothing: Publish(2) makes the sum 2, not 4.
    signal.Subscribe(&listener, &Listener::Add);
    signal.Publish(2);
    signal.Unsubscribe(&listener, &Listener::Add);
    signal.Publish(5);
    EXPECT_EQ(listener.sum, 2);
}

TEST_F(SignalTest, AHandlerMayThrowOrDestroyALaterOwnerAndTheSignalItself) {
    auto signal = std::make_unique<Signal<int>>();
    auto victim = std::make_unique<Listener>();
    Listener survivor;
    signal->Subscribe(&survivor, [&] {
        victim.reset();
        signal.reset();
        throw std::runtime_error("oops");
    });
    signal->Subscribe(victim.get(), &Listener::Add);
    signal->Subscribe(&survivor, &Listener::Add);

    signal->Publish(3);
    // The subscription after the throwing handler still received 3, though the signal was already
    // gone.
    EXPECT_EQ(survivor.sum, 3);
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{"runtime_error: oops"});
}

TEST_F(SignalTest, AnObservableGivesItsValueAndThenOnlyChanges) {
    Observable<int> coins(4);
    Owner owner;
    std::vector<int> seen;
    coins.Subscribe(&owner, [&](int value) { seen.push_back(value); });
    coins.Set(4);
    // The 4 in seen came from Subscribe itself; Set(4) changed nothing and so called nobody.
    coins.Set(9);
    EXPECT_EQ(seen, (std::vector{4, 9}));
}

}  // namespace
}  // namespace vantorel
