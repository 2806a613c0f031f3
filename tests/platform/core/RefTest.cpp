/*
 * Checks that handles to destroyed objects read as null even when their slot is reused, and that
 * events skip handlers whose owner has died and hold back those added during a raise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace {

struct Thing : platform::Object {
  int value = 0;
};

TEST(Ref, ReusedSlotDoesNotReviveAnOldHandle) {
  auto first = std::make_unique<Thing>();
  // Copied now, because the object is gone by the time the two ids are compared.
  const platform::ObjectId oldId = first->Id();
  platform::Ref<Thing> old = first.get();
  first.reset();
  // The freed slot is taken by the next object, with a new generation.
  auto second = std::make_unique<Thing>();
  EXPECT_EQ(second->Id().slot, oldId.slot);
  // The slot alone cannot tell the two objects apart; the generation is what makes the old handle
  // read as null.
  EXPECT_NE(second->Id().generation, oldId.generation);
  EXPECT_EQ(old.Get(), nullptr);
  platform::Ref<Thing> fresh = second.get();
  EXPECT_EQ(fresh.Get(), second.get());
  EXPECT_FALSE(platform::Ref<Thing>());
  EXPECT_FALSE(platform::Ref<Thing>(nullptr));
}

TEST(Event, StartsWithOneEmptyHandlerAndSkipsDeadOwners) {
  platform::Action action;
  EXPECT_EQ(action.size(), 1u);
  action.Invoke();  // raising an event nobody joined never fails

  int calls = 0;
  auto owner = std::make_unique<Thing>();
  action.Add(*owner, [&] { ++calls; });
  action += [&] { calls += 10; };
  action.Invoke();
  EXPECT_EQ(calls, 11);
  owner.reset();
  action.Invoke();
  // Only the handler without an owner still runs, adding 10 to the earlier 11.
  EXPECT_EQ(calls, 21);
}

TEST(Event, HandlerAddedWhileRaisingRunsFromTheNextRaise) {
  platform::Event<int> e;
  std::vector<int> seen;
  e.Add([&](int v) {
    seen.push_back(v);
    // Each raise adds one more of these. The one added by Invoke(1) gives 102 in the second raise,
    // while the one added there stays silent.
    e.Add([&](int w) { seen.push_back(100 + w); });
  });
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

}  // namespace
