#include "game/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/PoolableObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Template.h"

namespace {

using platform::GameObject;

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    platform::TypeRegistry::Register<PoolableObject>("PoolableObject");
    holder = &rt.activeScene().CreateObject("Holder");
    holder->transform().SetPosition({2, 3, 0});
  }
  static std::shared_ptr<const platform::Template> Copyable(bool active = true) {
    std::string error;
    auto t = platform::Template::Parse(
        std::string(R"({"objects": [{"name": "Copy", "position": [5, 5], "active": )") +
            (active ? "true" : "false") + R"(, "components": [{"type": "PoolableObject"}]}]})",
        "Copy.json", error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  std::shared_ptr<ObjectPool> Make(int size, bool activeTemplate = true) {
    auto pool = ObjectPool::CreateInstance(Copyable(activeTemplate), size, holder->transform());
    for (const auto& copy : pool->_availableObjectsPool) made.push_back(copy.Get());
    return pool;
  }
  std::vector<PoolableObject*> Free(const ObjectPool& pool) const {
    std::vector<PoolableObject*> out;
    for (const auto& copy : pool._availableObjectsPool) out.push_back(copy.Get());
    return out;
  }

  platform::Runtime rt;
  GameObject* holder = nullptr;
  std::vector<PoolableObject*> made;
};

TEST_F(ObjectPoolTest, MakesInactiveCopiesUnderTheParentAtItsOrigin) {
  const auto pool = Make(3);
  ASSERT_EQ(made.size(), 3u);
  ASSERT_EQ(holder->transform().childCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The free list holds the copies in the order they were made.
    EXPECT_EQ(&made[i]->transform(), holder->transform().GetChild(i));
    EXPECT_FALSE(made[i]->gameObject().activeSelf());
    EXPECT_EQ(made[i]->transform().localPosition(), (platform::Vector3{0, 0, 0}));
    EXPECT_EQ(made[i]->Parent.lock(), pool);
  }
}

// Copies are taken from the front of the free list and come back at its back, whichever order
// they are deactivated in.
TEST_F(ObjectPoolTest, TheFreeListIsFirstInFirstOut) {
  const auto pool = Make(3);
  PoolableObject* a = pool->GetObject();
  PoolableObject* b = pool->GetObject();
  EXPECT_EQ(a, made[0]);
  EXPECT_EQ(b, made[1]);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[2]}));

  b->gameObject().SetActive(false);
  a->gameObject().SetActive(false);
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[2], b, a}));
  EXPECT_EQ(pool->GetObject(), made[2]);
  EXPECT_EQ(pool->GetObject(), b);
  EXPECT_EQ(pool->GetObject(), a);
  EXPECT_EQ(pool->GetObject(), nullptr);
}

// A copy that no longer exists is dropped from the free list and one that is active is passed
// over, so the pool still hands out the next free copy.
TEST_F(ObjectPoolTest, HandsOutTheFirstCopyThatExistsAndIsInactive) {
  const auto pool = Make(3);
  rt.Destroy(made[0]->gameObject());
  rt.Frame(1.0 / 60);
  made[1]->gameObject().SetActive(true);  // woken by someone else; stays on the list
  EXPECT_EQ(pool->GetObject(), made[2]);
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[1]}));
  EXPECT_EQ(pool->GetObject(), nullptr);

  made[1]->gameObject().SetActive(false);
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[1]})) << "never listed twice";
  EXPECT_EQ(pool->GetObject(), made[1]);
}

TEST_F(ObjectPoolTest, OnlyTheObjectsDeactivationPutsACopyBack) {
  const auto pool = Make(2);
  PoolableObject* a = pool->GetObject();
  pool->ReturnObjectToPool(made[1]);  // already free: nothing changes
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[1]}));

  a->SetEnabled(false);  // the component alone
  EXPECT_EQ(Free(*pool).size(), 1u);
  a->SetEnabled(true);
  rt.Destroy(a->gameObject());  // a copy that dies is not listed
  rt.Frame(1.0 / 60);
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{made[1]}));
}

TEST_F(ObjectPoolTest, ReturningACopyDeactivatesIt) {
  const auto pool = Make(1);
  PoolableObject* a = pool->GetObject();
  pool->ReturnObjectToPool(a);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(Free(*pool), (std::vector<PoolableObject*>{a}));
}

// Copies of an inactive template never run their deactivation from an active state; they are
// listed all the same, and wake when handed out.
TEST_F(ObjectPoolTest, CopiesOfAnInactiveTemplateAreHandedOutToo) {
  const auto pool = Make(2, false);
  ASSERT_EQ(Free(*pool).size(), 2u);
  PoolableObject* a = pool->GetObject();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->gameObject().activeInHierarchy());
  a->gameObject().SetActive(false);
  EXPECT_EQ(Free(*pool).back(), a);
}

TEST_F(ObjectPoolTest, CopiesOutliveTheirPoolSafely) {
  auto pool = Make(1);
  PoolableObject* a = pool->GetObject();
  pool.reset();
  EXPECT_TRUE(a->Parent.expired());
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, EmptyPoolsHandOutNothing) {
  ObjectPool none;
  EXPECT_EQ(none.GetObject(), nullptr);
  const auto zero = ObjectPool::CreateInstance(Copyable(), 0, holder->transform());
  EXPECT_EQ(zero->GetObject(), nullptr);
  const auto untemplated = ObjectPool::CreateInstance(nullptr, 3, holder->transform());
  EXPECT_EQ(untemplated->GetObject(), nullptr);
  EXPECT_EQ(holder->transform().childCount(), 0u);
}

// In array mode each copy comes from the list, placed at the parent's origin like the others;
// with several templates the last one is never drawn.
TEST_F(ObjectPoolTest, ArrayModeNeverDrawsTheLastOfSeveralTemplates) {
  std::string error;
  auto other = platform::Template::Parse(
      R"({"objects": [{"name": "Other", "components": [{"type": "PoolableObject"}]}]})",
      "Other.json", error);
  ASSERT_TRUE(other) << error;
  const std::vector<std::shared_ptr<const platform::Template>> list = {Copyable(), other};
  const auto pool = ObjectPool::CreateInstance(nullptr, 20, holder->transform(), list, true);
  ASSERT_EQ(Free(*pool).size(), 20u);
  for (PoolableObject* copy : Free(*pool)) {
    EXPECT_EQ(copy->name(), "Copy");
    EXPECT_EQ(copy->transform().localPosition(), (platform::Vector3{0, 0, 0}));
  }
  const auto none = ObjectPool::CreateInstance(nullptr, 2, holder->transform(), {}, true);
  EXPECT_EQ(none->GetObject(), nullptr);
}

}  // namespace
