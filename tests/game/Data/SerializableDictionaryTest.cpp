/*
 * Checks the insertion-ordered map and its two public lists, keys and values: OnBeforeSerialize
 * fills them from the map and OnAfterDeserialize rebuilds the map from them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Data/SerializableDictionary.h"
#include "game/Data/SerializationException.h"

namespace {

using Map = Data::SerializableDictionary<int, std::string>;

TEST(SerializableDictionary, RefusesAKeyTwiceAndKeepsValuesInPlace) {
  Map m;
  std::string& first = m.Add(3, "a");
  EXPECT_THROW(m.Add(3, "b"), std::invalid_argument);
  // Adds 190 entries, enough to make a plain growing array move its elements.
  for (int k = 10; k < 200; ++k) m.Add(k, "x");
  first = "changed";  // references stay valid across appends
  EXPECT_EQ(m[3], "changed");
  EXPECT_EQ(m.TryGetValue(4), nullptr);
  EXPECT_THROW(m[4], std::out_of_range);
}

TEST(SerializableDictionary, DuplicateKeyInTheListsStopsTheRebuildAtItsSecondOccurrence) {
  Map m;
  m.keys = {1, 2, 1, 3};
  m.values = {"a", "b", "c", "d"};
  // Keys 1 and 2 go in, the second 1 throws and 3 is never reached, so two entries remain.
  EXPECT_THROW(m.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(m.Count(), 2u);
  EXPECT_EQ(m[2], "b");
}

TEST(SerializableDictionary, MismatchLeavesTheMapEmpty) {
  Map m;
  m.Add(1, "old");
  m.keys = {1};
  m.values = {};
  // One key against no values. The old entry must be gone too, although the rebuild fails.
  EXPECT_THROW(m.OnAfterDeserialize(), Data::SerializationException);
  EXPECT_EQ(m.Count(), 0u);
  EXPECT_FALSE(m.ContainsKey(1));
}

TEST(SerializableDictionary, BeforeWriteReplacesStaleLists) {
  Map m;
  m.keys = {9, 9, 9};
  m.values = {"stale"};
  m.Add(2, "b");
  m.Add(1, "a");
  m.OnBeforeSerialize();
  EXPECT_EQ(m.keys, (std::vector<int>{2, 1}));
  EXPECT_EQ(m.values, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
