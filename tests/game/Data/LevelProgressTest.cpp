/*
 * Checks the JSON text of LevelProgress, a map from a key to a star count and level, in both
 * directions. ToJson writes the keys and values as two parallel lists, and FromJson pairs them up
 * again by position. The tests fix the exact text, the order of entries, the kind of exception for
 * each sort of bad input, and the star sum.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/LevelProgress.h"
#include "game/Data/SerializationException.h"

using Data::LevelInfo;
using Data::LevelProgress;
using Data::SerializationException;

namespace {

// Copies the entries in iteration order, so comparing two results checks the order as well as the
// contents.
std::vector<std::pair<int, LevelInfo>> Entries(const LevelProgress& p) {
  std::vector<std::pair<int, LevelInfo>> out;
  for (const auto& [key, info] : p.stars) out.emplace_back(key, info);
  return out;
}

TEST(LevelProgress, WritesTheExactCompactTextAndReadsTheSameEntriesBack) {
  LevelProgress p;
  p.stars.Add(1, {3, 1});
  p.stars.Add(2, {2, 2});
  const std::string text = p.ToJson();
  EXPECT_EQ(text,
            R"({"stars":{"keys":[1,2],"values":[{"stars":3,"level":1},{"stars":2,"level":2}]}})");
  const LevelProgress back = LevelProgress::FromJson(text);
  EXPECT_EQ(Entries(back), Entries(p));
}

TEST(LevelProgress, KeepsInsertionOrderThroughTheText) {
  LevelProgress p;
  // The keys are deliberately unsorted: a map ordered by key would give 2, 5, 9.
  for (int key : {5, 2, 9}) p.stars.Add(key, {1, key});
  const std::string text = p.ToJson();
  EXPECT_NE(text.find(R"("keys":[5,2,9])"), std::string::npos) << text;
  std::vector<int> order;
  for (const auto& [key, info] : LevelProgress::FromJson(text).stars) order.push_back(key);
  EXPECT_EQ(order, (std::vector<int>{5, 2, 9}));
}

TEST(LevelProgress, EmptyRecordText) {
  LevelProgress p;
  EXPECT_EQ(p.ToJson(), R"({"stars":{"keys":[],"values":[]}})");
  EXPECT_EQ(LevelProgress::FromJson(p.ToJson()).stars.Count(), 0u);
}

TEST(LevelProgress, UnequalListsFailWithTheMismatchMessage) {
  try {
    LevelProgress::FromJson(R"({"stars":{"keys":[1,2],"values":[{"stars":3,"level":1}]}})");
    FAIL() << "expected an error";
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(),
                 "there are 2 keys and 1 values after deserialization. Make sure that both key "
                 "and value types are serializable.");
  }
}

TEST(LevelProgress, UnreadableTextsAreErrorsNotCrashes) {
  // The cases run from broken syntax through wrong shapes to wrong element types. The last key,
  // 99999999999, is valid JSON but exceeds the largest 32-bit int, 2147483647.
  for (const char* text :
       {"", "not json", "[1,2]", R"({"stars":5})", R"({"stars":{"keys":["a"],"values":[{}]}})",
        R"({"stars":{"keys":[1],"values":[3]}})",
        R"({"stars":{"keys":[99999999999],"values":[{}]}})"}) {
    EXPECT_THROW(LevelProgress::FromJson(text), SerializationException) << text;
  }
  // These lists are well formed and equally long, so the failure comes only when key 4 is added
  // again, and with a different exception type.
  EXPECT_THROW(LevelProgress::FromJson(R"({"stars":{"keys":[4,4],"values":[{},{}]}})"),
               std::invalid_argument);
}

TEST(LevelProgress, MissingMembersReadAsEmptyAndZeroAndExtraMembersAreIgnored) {
  const LevelProgress p =
      LevelProgress::FromJson(R"({"other":1,"stars":{"keys":[7],"values":[{"stars":2,"x":1}]}})");
  // The value has no "level", which reads as 0, giving stars 2 and level 0.
  EXPECT_EQ(Entries(p), (std::vector<std::pair<int, LevelInfo>>{{7, {2, 0}}}));
  EXPECT_EQ(LevelProgress::FromJson("{}").stars.Count(), 0u);
}

TEST(LevelProgress, GetStarsSumsEveryEntry) {
  LevelProgress p;
  EXPECT_EQ(p.GetStars(), 0);
  p.stars.Add(1, {3, 1});
  p.stars.Add(2, {2, 2});
  p.stars.Add(40, {1, 17});
  EXPECT_EQ(p.GetStars(), 6);
  // A stored record is not checked for sensible counts; its sum still has a defined value.
  const LevelProgress absurd = LevelProgress::FromJson(
      R"({"stars":{"keys":[1,2],"values":[{"stars":2147483647},{"stars":1}]}})");
  // 2147483647 + 1 wraps round to the lowest int. Adding in plain int would be undefined behaviour
  // in C++.
  EXPECT_EQ(absurd.GetStars(), std::numeric_limits<int>::min());
}

}  // namespace
