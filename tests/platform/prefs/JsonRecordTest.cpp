/*
 * Checks the conversion of described records to JSON text and back, including the steps a record
 * may run before a write and after a read. The sample records list their members in DescribeJson,
 * and one of them mirrors a list of pairs into two parallel lists that are the only part
 * persisted. The tests cover member order, defaults, error messages that give the path to the bad
 * member, and exact round trips.
 */
#include "platform/prefs/JsonRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using platform::JsonRecord;
using platform::JsonRecordError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

namespace {

struct Entry {
  int stars = 0;
  int level = 0;
  template <typename F>
  static void DescribeJson(F& f) {
    f.Field("stars", &Entry::stars).Field("level", &Entry::level);
  }
  bool operator==(const Entry&) const = default;
};

// Unrelated to JsonRecordError by inheritance, so a reader that wrapped or replaced the record's
// own error would fail the test that expects this type.
struct MismatchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An insertion-ordered map persisted as two parallel lists, the shape the game's progress uses.
struct ListedMap {
  // The working data. It is not described to JSON, so it reaches the text only through keys and
  // values, where index i of both lists belongs to one entry.
  std::vector<std::pair<int, Entry>> entries;
  std::vector<int> keys;
  std::vector<Entry> values;
  // Counts runs of the before-write step, which shows whether a write touched this record or a
  // copy of it.
  int beforeWrites = 0;

  void OnBeforeSerialize() {
    ++beforeWrites;
    // The lists may still hold an earlier write or read; without clearing, a second write would
    // append every entry again.
    keys.clear();
    values.clear();
    for (const auto& [k, v] : entries) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  void OnAfterDeserialize() {
    entries.clear();
    // Must come before the loop, which indexes values by the length of keys. Entries are already
    // cleared here, so a failed read leaves them empty.
    if (keys.size() != values.size()) throw MismatchError("lists differ");
    for (std::size_t i = 0; i < keys.size(); ++i) entries.emplace_back(keys[i], values[i]);
  }
  template <typename F>
  static void DescribeJson(F& f) {
    f.Field("keys", &ListedMap::keys).Field("values", &ListedMap::values);
  }
};

// A derived record that adds nothing reuses its base's description and steps.
struct IntEntryMap : ListedMap {};

struct Progress {
  IntEntryMap stars;
  template <typename F>
  static void DescribeJson(F& f) {
    f.Field("stars", &Progress::stars);
  }
};

TEST(JsonRecord, WritesCompactTextInDeclaredOrderAfterTheBeforeWriteStep) {
  Progress p;
  p.stars.entries = {{1, {3, 1}}, {2, {2, 2}}};
  EXPECT_EQ(JsonRecord::ToJson(p),
            R"({"stars":{"keys":[1,2],"values":[{"stars":3,"level":1},{"stars":2,"level":2}]}})");
  EXPECT_EQ(p.stars.beforeWrites, 1) << "the step runs on the record itself";
  EXPECT_THAT(p.stars.keys, ElementsAre(1, 2));

  EXPECT_EQ(JsonRecord::ToJson(Progress{}), R"({"stars":{"keys":[],"values":[]}})");
  const Progress frozen = p;
  // The copy made for frozen starts with a count of 1 from p. Its own step raises only the count
  // of the further copy that is written, so frozen stays at 1.
  JsonRecord::ToJson(frozen);
  EXPECT_EQ(frozen.stars.beforeWrites, 1) << "a const record is written through a copy";
}

TEST(JsonRecord, ReadRunsTheAfterReadStepAndKeepsOrder) {
  Progress p;
  // The keys 5, 2, 9 are deliberately out of order, so a reader that sorted them would be noticed.
  p.stars.entries = {{5, {1, 5}}, {2, {3, 2}}, {9, {2, 9}}};
  const Progress back = JsonRecord::FromJson<Progress>(JsonRecord::ToJson(p));
  EXPECT_THAT(back.stars.entries,
              ElementsAre(Pair(5, Entry{1, 5}), Pair(2, Entry{3, 2}), Pair(9, Entry{2, 9})));
}

TEST(JsonRecord, AfterReadErrorReachesTheCallerUnchanged) {
  // Two keys against one value: the empty object still counts as an entry with default members, so
  // the sizes are 2 and 1.
  EXPECT_THROW(JsonRecord::FromJson<Progress>(R"({"stars":{"keys":[1,2],"values":[{}]}})"),
               MismatchError);
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndExtraMembersAreIgnored) {
  const auto e = JsonRecord::FromJson<Entry>(R"({"level":4,"colour":"red"})");
  EXPECT_EQ(e, (Entry{0, 4}));
  Entry into{2, 2};
  // Reading into an existing record keeps its current values for absent members: level stays 2
  // rather than falling back to the default 0.
  JsonRecord::FromJson(R"({"stars":3})", into);
  EXPECT_EQ(into, (Entry{3, 2}));
}

TEST(JsonRecord, BadTextThrowsAnErrorNamingTheMember) {
  // Paths join member names with dots and give list positions from zero, so the second value's
  // level is stars.values[1].level. The last case is a whole number, but 3000000000 exceeds the
  // int maximum of 2147483647.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"stars\":", "not JSON"},
      {"", "not JSON"},
      {"[1]", "the record: expected an object"},
      {R"({"stars":[]})", "stars: expected an object"},
      {R"({"stars":{"keys":"1"}})", "stars.keys: expected a list"},
      {R"({"stars":{"keys":[1.5]}})", "stars.keys[0]: expected a whole number"},
      {R"({"stars":{"values":[{"level":1},{"level":"2"}]}})",
       "stars.values[1].level: expected a whole number"},
      {R"({"stars":{"keys":[3000000000]}})", "stars.keys[0]: the number is out of range"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      JsonRecord::FromJson<Progress>(text);
      // Reached only when the read returned normally; without it a text that was wrongly accepted
      // would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const JsonRecordError& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
    }
  }
}

enum class Mood : int { Calm = 0, Panic = 2 };

struct AllKinds {
  bool flag = false;
  unsigned char small = 0;
  long long big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Mood mood = Mood::Calm;
  std::vector<std::vector<int>> grid;
  std::vector<Entry> entries;
  template <typename F>
  static void DescribeJson(F& f) {
    f.Field("flag", &AllKinds::flag)
        .Field("small", &AllKinds::small)
        .Field("big", &AllKinds::big)
        .Field("ratio", &AllKinds::ratio)
        .Field("precise", &AllKinds::precise)
        .Field("text", &AllKinds::text)
        .Field("mood", &AllKinds::mood)
        .Field("grid", &AllKinds::grid)
        .Field("entries", &AllKinds::entries);
  }
};

TEST(JsonRecord, EveryValueKindRoundTrips) {
  AllKinds a;
  a.flag = true;
  a.small = 255;
  a.big = -9'000'000'000'000LL;
  // Neither 0.1f nor one third is exact in binary, so the equality checks below hold only if the
  // text carries enough digits to restore the same value.
  a.ratio = 0.1f;
  a.precise = 1.0 / 3.0;
  a.text = "Ünïcode \"quoted\"";
  a.mood = Mood::Panic;
  a.grid = {{1, 2}, {}, {3}};
  a.entries = {{1, 2}};
  const std::string text = JsonRecord::ToJson(a);
  EXPECT_THAT(text, HasSubstr(R"("mood":2)"));
  const auto b = JsonRecord::FromJson<AllKinds>(text);
  EXPECT_TRUE(b.flag);
  EXPECT_EQ(b.small, 255);
  EXPECT_EQ(b.big, a.big);
  EXPECT_EQ(b.ratio, a.ratio);
  EXPECT_EQ(b.precise, a.precise);
  EXPECT_EQ(b.text, a.text);
  EXPECT_EQ(b.mood, Mood::Panic);
  EXPECT_EQ(b.grid, a.grid);
  EXPECT_EQ(b.entries, a.entries);

  // One past the largest unsigned char, which must be refused rather than wrapped to 0. Likewise
  // the number 1 does not pass for a bool.
  EXPECT_THROW(JsonRecord::FromJson<AllKinds>(R"({"small":256})"), JsonRecordError);
  EXPECT_THROW(JsonRecord::FromJson<AllKinds>(R"({"flag":1})"), JsonRecordError);
}

}  // namespace
