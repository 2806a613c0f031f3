/*
 * Pins down numeric behaviour that game code relies on: rounding, point equality, random ranges
 * and transform arithmetic. The random generator is shared static state, so its test seeds it
 * before drawing. The transform test builds a small hierarchy in a runtime of its own and compares
 * positions with hand-worked values.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace {

using platform::Random;
using platform::Vector3;
namespace math = platform::math;

// Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other values go to the
// nearest integer.
TEST(Math, RoundToIntTakesHalvesToTheEvenNumber) {
  const struct {
    float in;
    int out;
  } cases[] = {{2.5f, 2}, {1.5f, 2},      {0.5f, 0},       {-0.5f, 0}, {-1.5f, -2},
               {3.5f, 4}, {66.6667f, 67}, {133.333f, 133}, {0.49f, 0}, {10.f, 10}};
  for (const auto& c : cases) EXPECT_EQ(math::RoundToInt(c.in), c.out) << c.in;
}

TEST(Math, PointEqualityConstantIsTheSinglePrecisionOneOfTenToTheMinusTen) {
  EXPECT_EQ(platform::kPointEqualityEpsilon, 9.99999944e-11f);
  // The constant acts as a limit on the squared distance: 5e-6 squared is 2.5e-11, below it, while
  // 1.1e-5 squared is 1.21e-10, above it.
  EXPECT_TRUE(platform::Vector2(1, 1).SameAs({1.f + 5e-6f, 1.f}));
  EXPECT_FALSE(platform::Vector2(0, 0).SameAs({1.1e-5f, 0}));
}

TEST(Random, IntegerRangeExcludesItsUpperEndAndFloatRangeIncludesBoth) {
  Random::Seed(7);
  std::set<int> ints;
  // With 2000 draws from three values, missing one of them is practically impossible, so the set
  // shows the whole range.
  for (int i = 0; i < 2000; ++i) ints.insert(Random::Range(1, 4));
  EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
  // An empty range returns its lower end.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
  }
  Random::Seed(7);
  const int a = Random::Range(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000), a) << "one seed, one sequence";
}

TEST(Transform, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
  platform::Runtime rt;
  auto& parent = rt.activeScene().CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = rt.activeScene().CreateObject("child");
  child.transform().SetPosition({10, 4, 0});

  // Keeping the world placement means working out a new local one: the offset (0, 4) turned back
  // by 90 degrees is (4, 0), and halved by the scale it is (2, 0).
  child.transform().SetParent(&parent.transform(), true);
  const Vector3 kept = child.transform().position();
  EXPECT_NEAR(kept.x, 10, 1e-4);
  EXPECT_NEAR(kept.y, 4, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-4) << "4 up is 2 along the turned x";
  EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);

  auto& other = rt.activeScene().CreateObject("other");
  other.transform().SetLocalPosition({1, 0, 0});
  // Here the local position stays and the world one moves: (1, 0) is scaled to (2, 0), turned to
  // (0, 2) and shifted to (10, 2).
  other.transform().SetParent(&parent.transform(), false);
  EXPECT_NEAR(other.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(other.transform().position().y, 2, 1e-4);
  EXPECT_EQ(parent.transform().childCount(), 2u);
  EXPECT_EQ(other.transform().GetSiblingIndex(), 1);

  const Vector3 back =
      parent.transform().InverseTransformPoint(parent.transform().TransformPoint({3, -1, 0}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, -1, 1e-4);
  // A parent cannot move under its own child.
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace
