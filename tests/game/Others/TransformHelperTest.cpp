/*
 * Checks the helpers that walk a transform tree: downwards from a queue of roots, one level down,
 * and upwards from a node to the nearest component of a type. The tests share the small tree built
 * in SetUp, whose shape tells breadth-first from depth-first order. The queue versions empty the
 * caller's queue, so it has to be filled again before another walk.
 */
#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "game/Others/TransformHelper.h"
#include "platform/core/Runtime.h"

using Others::TransformHelper;
using platform::GameObject;
using platform::Transform;

namespace {

class Marker : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<Marker>&) {}
};

// A, with children B and C; B with child D.
class TransformHelperTest : public ::testing::Test {
 protected:
  // The order of creation is the order of the children. Breadth-first gives A, B, C, D on this
  // tree, where depth-first would give A, B, D, C.
  void SetUp() override {
    a = &Make("A", nullptr);
    b = &Make("B", a);
    c = &Make("C", a);
    d = &Make("D", b);
  }
  GameObject& Make(const char* name, GameObject* parent) {
    return rt.activeScene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  static std::vector<std::string> Names(const std::vector<Transform*>& ts) {
    std::vector<std::string> out;
    for (Transform* t : ts) out.push_back(t->gameObject().name());
    return out;
  }

  platform::Runtime rt;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  GameObject* d = nullptr;
};

TEST_F(TransformHelperTest, ApplyToAllChildrenIsBreadthFirstAndConsumesTheQueue) {
  std::queue<Transform*> queue;
  queue.push(&a->transform());
  std::vector<Transform*> seen;
  TransformHelper::ApplyToAllChildren(queue, [&](Transform& t) { seen.push_back(&t); });
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(queue.empty());
  seen.clear();
  // The first walk used up the queue, so the same call now visits nothing.
  TransformHelper::ApplyToAllChildren(queue, [&](Transform& t) { seen.push_back(&t); });
  EXPECT_TRUE(seen.empty());
}

TEST_F(TransformHelperTest, ApplyToAllChildrenSeesChildrenTheActionAdds) {
  std::queue<Transform*> queue;
  queue.push(&c->transform());
  std::vector<Transform*> seen;
  TransformHelper::ApplyToAllChildren(queue, [&](Transform& t) {
    seen.push_back(&t);
    // E exists only once the action has run on C, so a node's children must be read after its
    // action; read before it, E would be missed.
    if (&t == &c->transform()) Make("E", c);
  });
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"C", "E"}));
}

TEST_F(TransformHelperTest, ApplyToChildrenVisitsDirectChildrenOnly) {
  std::vector<Transform*> seen;
  TransformHelper::ApplyToChildren(a->transform(), [&](Transform& t) { seen.push_back(&t); });
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"B", "C"}));
}

TEST_F(TransformHelperTest, GetAllChildrenSkipsTheRootsThemselves) {
  a->SetTag("Through");
  d->SetTag("Through");
  std::queue<Transform*> queue;
  queue.push(&a->transform());
  // A carries the tag but is a root, so it is left out. B lacks the tag and is not returned, yet
  // the walk still goes through it to reach D.
  EXPECT_EQ(Names(TransformHelper::GetAllChildren(queue, "Through")),
            (std::vector<std::string>{"D"}));
  EXPECT_TRUE(queue.empty());
}

TEST_F(TransformHelperTest, TryToFindPrefersTheNearestCarrier) {
  platform::TypeRegistry::Register<Marker>("TransformHelperTestMarker");
  Marker& onA = a->AddComponent<Marker>();
  // D and B carry no marker, so the search climbs from D through B to A.
  EXPECT_EQ(TransformHelper::TryToFind<Marker>(&d->transform()), &onA);
  Marker& onD = d->AddComponent<Marker>();
  EXPECT_EQ(TransformHelper::TryToFind<Marker>(&d->transform()), &onD);
  EXPECT_EQ(TransformHelper::TryToFind<Marker>(&c->transform()), &onA);
  EXPECT_EQ(TransformHelper::TryToFind<Marker>(nullptr), nullptr);
  GameObject& loose = Make("Loose", nullptr);
  // With no parent and no marker of its own, the climb ends at the root with null.
  EXPECT_EQ(TransformHelper::TryToFind<Marker>(&loose.transform()), nullptr);
}

}  // namespace
