/*
 * Loads small JSON files as typed, shared records and checks the values read as well as the error
 * texts. Each test writes its files into a scratch assets folder and loads them by a path relative
 * to that root, such as cards/a.json. The assets root is global state, so it is swapped before a
 * test and put back after it.
 */
#include "platform/io/DataAsset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/Files.h"

namespace {

// A record that refers to another record of its own kind.
struct Card {
  std::string title;
  int count = 0;
  std::vector<std::string> tags;
  // The file gives this as the path of another asset, which is loaded along with the card. It
  // stays null when the field is absent.
  std::shared_ptr<const Card> next;

  static void Reflect(platform::TypeBuilder<Card>& t) {
    t.Field("title", &Card::title);
    t.Field("count", &Card::count);
    t.Field("tags", &Card::tags);
    t.Field("next", &Card::next);
  }
};

class DataAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    // Kept for TearDown, so that tests running later in the same process find their own root
    // again.
    previousRoot = platform::Assets::Root();
    root = testsupport::ScratchDir("data_assets");
    // Files left by an earlier run would otherwise still be there to load.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "cards");
    platform::Assets::SetRoot(root);
    platform::DataAsset::Register<Card>();
  }
  void TearDown() override {
    platform::Assets::SetRoot(previousRoot);
    platform::log::SetQuiet(false);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it.
    std::ofstream(root / "cards" / name) << text;
  }
  std::shared_ptr<const Card> Load(const std::string& name, std::string& error) {
    return platform::Assets::Load<Card>("cards/" + name, error);
  }

  std::filesystem::path previousRoot;
  std::filesystem::path root;
};

TEST_F(DataAssets, ReadsARecordAndTheAssetsItRefersTo) {
  Write("a.json",
        R"({"title": "Hive Guard", "count": 3, "tags": ["x", "y"], "next": "cards/b.json"})");
  Write("b.json", R"({"title": "Grin Rush"})");
  std::string error;
  auto a = Load("a.json", error);
  ASSERT_TRUE(a) << error;
  EXPECT_EQ(a->title, "Hive Guard");
  EXPECT_EQ(a->count, 3);
  EXPECT_EQ(a->tags, (std::vector<std::string>{"x", "y"}));
  ASSERT_TRUE(a->next);
  EXPECT_EQ(a->next->title, "Grin Rush");
  EXPECT_EQ(a->next, Load("b.json", error)) << "one record per file, shared";
}

TEST_F(DataAssets, BadDataFailsTheLoadNamingTheFileAndTheField) {
  struct Case {
    std::string text;
    std::string error;
  };
  // An error gives the file, then the field, with an index for a list element, as in tags[1]. With
  // two bad fields only one is spelled out and the other is counted: count is the one named,
  // although title stands first both in the text and in Reflect.
  const Case cases[] = {
      {R"({"title": 3})", "cards/x.json: title: expected a text"},
      {R"({"colour": "red"})", "cards/x.json: colour: unknown field"},
      {R"({"tags": ["a", 2]})", "cards/x.json: tags[1]: expected a text"},
      {R"({"title": 1, "count": "x"})",
       "cards/x.json: count: expected a whole number (and 1 more errors)"},
      {R"([1, 2])", "cards/x.json: a data asset is one object of fields by name"},
      {R"({"next": "cards/none.json"})",
       "cards/x.json: next: cannot load \"cards/none.json\": no such asset: cards/none.json"},
      {R"({"next": "cards/x.json"})",
       "cards/x.json: next: cannot load \"cards/x.json\": cards/x.json: the data asset refers to "
       "itself"},
  };
  for (const Case& c : cases) {
    platform::Assets::SetRoot(root);  // a clean cache
    Write("x.json", c.text);
    std::string error;
    EXPECT_FALSE(Load("x.json", error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  Write("x.json", R"({"title": )");
  std::string error;
  EXPECT_FALSE(Load("x.json", error));
  // Searching backwards from position 0 makes this a prefix test; what follows is the parser's own
  // wording.
  EXPECT_EQ(error.rfind("cards/x.json: malformed JSON", 0), 0u) << error;
}

}  // namespace
