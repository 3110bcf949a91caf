/*
 * Checks that references, events, callbacks and messages stay sound when owners die or listeners
 * change during a call, and that an ordered map keeps its order and addresses. Most cases attach
 * the methods of a small counter and read from its total which of them ran.
 */
#include "engine/core/message.h"
#include "engine/core/ordered_map.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Add and Bump change the total by such different amounts that the sum shows which ran.
struct Counter : Referable {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Bump() { total += 100; }
};

TEST(RefTest, StaysDeadWhenItsSlotIsReused) {
    std::optional<Counter> first(std::in_place);
    const Ref<Counter> ref = *first;
    first.reset();
    // Made after the first died, so it may take over the slot that `ref` was bound to.
    const Counter second;
    EXPECT_FALSE(ref);
    EXPECT_THAT(ErrorOf([&] { ref->Bump(); }), HasSubstr("destroyed"));
}

TEST(EventTest, WalksASnapshotAndSkipsDeadOwners) {
    Counter stays, joins;
    auto dies = std::make_unique<Counter>();
    Event<int> event;
    // Runs first and changes the list under the walk. `stays` still gets 1 + 100, as the walk uses
    // the list as it was; `joins` waits for the next call, and `dies` is passed over although
    // listed.
    event.Add(&stays, [&] {
        event.Remove(&stays, &Counter::Add);
        event.Add(&joins, &Counter::Add);
        dies.reset();
    });
    event.Add(&stays, &Counter::Add);
    event.Add(&stays, &Counter::Bump);
    event.Add(dies.get(), &Counter::Add);

    event(1);
    EXPECT_EQ(stays.total, 101);
    EXPECT_EQ(joins.total, 0);
    event(1);
    EXPECT_EQ(stays.total, 201) << "Only the named method is removed";
    EXPECT_EQ(joins.total, 1);
}

TEST(CallbackTest, AOneShotMaySetItsSuccessor) {
    Counter counter;
    Callback<> next;
    // The first call installs Bump, the second runs it and the third finds nothing. Emptying the
    // callback after the call instead of before would wipe out the successor.
    next = {&counter, [&] { next = {&counter, &Counter::Bump}; }};
    for (int i = 0; i < 3; ++i)
        next.CallOnce();
    EXPECT_EQ(counter.total, 100);
}

using MessageTest = EngineTest;

TEST_F(MessageTest, ListenersEndWithTheRunAndANameHasOnePayload) {
    constexpr Message<int> kPaid{"OnPaid"};
    Counter counter;
    kPaid.AddListener(&counter, &Counter::Add);
    kPaid.Broadcast(2);
    // The name already carries an int, so using it with no payload is an error.
    EXPECT_THAT(ErrorOf([] { Message<>("OnPaid").Broadcast(); }), HasSubstr("OnPaid"));
    Restart();
    kPaid.Broadcast(2);
    EXPECT_EQ(counter.total, 2);
}

TEST(OrderedMapTest, KeepsOrderAndAddresses) {
    OrderedMap<int, int> map;
    const int* first = &map[500];
    for (int key = 100; key > 0; --key)
        map[key] = key;
    map.Remove(100);
    EXPECT_EQ(first, map.Find(500));
    // Order is that of insertion: 500, then 100 down to 1. With 100 removed, 99 follows 500.
    EXPECT_EQ(std::next(map.begin())->first, 99);
    EXPECT_THAT(ErrorOf([&] { map.At(100); }), HasSubstr("100"));
}

} // namespace
} // namespace Engine
