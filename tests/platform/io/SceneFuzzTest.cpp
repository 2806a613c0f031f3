#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/io/Instantiate.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/Dice.h"
#include "tests/support/Files.h"

// Bad scene and template data thrown at the loader with every game type registered: whatever the
// file holds, a load either fails with one error line or gives a scene that runs. A crash, a hang
// or a sanitizer report fails the whole test program.
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using testsupport::Dice;

using testsupport::ReadWholeFile;

// Values of every kind, with the numbers that break naive readers: out of the float and int
// ranges, negative sizes and counts, denormals, and texts that name nothing.
json Oddity(Dice& dice) {
  static const json kOdd[] = {
      nullptr,
      true,
      false,
      0,
      -1,
      1.5,
      -7.25,
      1e300,
      -1e300,
      3.5e38,
      1e-45,
      2147483648ll,
      -2147483649ll,
      9223372036854775807ll,
      static_cast<uint64_t>(18446744073709551615ull),
      1e9,
      -1e9,
      "",
      "/",
      "x",
      "Nowhere/At/All",
      "#zzzzzz",
      "#ff00ff80",
      "templates/None.json",
      "sprites/none.svg",
      "../scenes/index.json",
      "templates/Capybara.json",
      json::array(),
      json::object(),
      json::array({1}),
      json::array({1, 2}),
      json::array({1e300, -1e300, 0}),
      json::array({"a", nullptr}),
      json::array({json::object()}),
      json::object({{"target", "Nowhere"}, {"component", "Nope"}, {"method", "Nope"}}),
      json::array({json::object({{"target", 3}, {"component", nullptr}, {"method", ""}})}),
  };
  return kOdd[dice.Below(std::size(kOdd))];
}

// Every value in the document, by its location, parents before children.
void Collect(json& node, std::vector<json*>& out) {
  out.push_back(&node);
  if (node.is_object() || node.is_array()) {
    for (json& child : node) Collect(child, out);
  }
}

// One structural change at a random place of the document.
void MutateOnce(json& doc, Dice& dice, const std::string& selfTemplate) {
  std::vector<json*> nodes;
  Collect(doc, nodes);
  json& at = *nodes[dice.Below(nodes.size())];
  switch (dice.Below(8)) {
    case 0:  // drop a key or an element
      if (at.is_object() && !at.empty()) {
        auto it = at.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(dice.Below(at.size())));
        at.erase(it);
      } else if (at.is_array() && !at.empty()) {
        at.erase(at.begin() + static_cast<std::ptrdiff_t>(dice.Below(at.size())));
      }
      break;
    case 1:  // another kind of value
    case 2:
      at = Oddity(dice);
      break;
    case 3:  // numbers far out of range, negative or tiny
      if (at.is_number()) {
        static const double kScales[] = {1e30, -1e30, -1, 1e-30, 0, 1e7, -1e7};
        at = at.get<double>() * kScales[dice.Below(std::size(kScales))] +
             (at.get<double>() == 0 ? 1e20 : 0);
      } else {
        at = Oddity(dice);
      }
      break;
    case 4:  // a duplicated object or element
      if (at.is_array() && !at.empty()) {
        json copy = at[dice.Below(at.size())];
        at.insert(at.begin() + static_cast<std::ptrdiff_t>(dice.Below(at.size() + 1)), copy);
      } else if (at.is_object() && !at.empty()) {
        auto it = at.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(dice.Below(at.size())));
        at[it.key() + "_copy"] = it.value();
      }
      break;
    case 5:  // a reference or a path that names nothing
      if (at.is_string()) at = at.get<std::string>() + (dice.OneIn(2) ? "/Gone" : "x");
      break;
    case 6:  // an object becomes an instance of a template, maybe of the file itself
      if (at.is_object()) {
        at["template"] = !selfTemplate.empty() && dice.OneIn(2) ? selfTemplate
                         : dice.OneIn(2)                        ? "templates/Capybara.json"
                                                                : "templates/DrawingLine.json";
      }
      break;
    case 7:  // overrides aimed anywhere
      if (at.is_object()) {
        at["overrides"] = json::object(
            {{dice.OneIn(2) ? "" : "Nope/Deeper",
              json::object({{"SpriteRenderer", json::object({{"color", Oddity(dice)}})},
                            {"name", Oddity(dice)}})}});
      }
      break;
  }
}

// Numbers of the same kind (whole or not) that a reader accepts but that make no sense: the
// file still loads, and the bad values reach the modules that use them.
void SpoilNumbers(json& doc, Dice& dice) {
  static const int64_t kWhole[] = {0, -1, -2147483647 - 1, 2147483647, 1000000000, -7};
  static const double kReal[] = {0.0, -1.0, 1e30, -1e30, 3.5e38, -3.5e38, 1e-40, 1e9, -1e9};
  std::vector<json*> nodes;
  Collect(doc, nodes);
  std::vector<json*> numbers;
  for (json* n : nodes) {
    if (n->is_number()) numbers.push_back(n);
  }
  const std::size_t changes = 1 + dice.Below(6);
  for (std::size_t i = 0; i < changes && !numbers.empty(); ++i) {
    json& at = *numbers[dice.Below(numbers.size())];
    if (at.is_number_integer()) {
      at = kWhole[dice.Below(std::size(kWhole))];
    } else {
      at = kReal[dice.Below(std::size(kReal))];
    }
  }
}

// The document's text after 1..4 changes, sometimes cut short or with a byte replaced; or, every
// other time, with only its numbers spoilt.
std::string Mutate(const json& original, Dice& dice, const std::string& selfTemplate) {
  json doc = original;
  if (dice.OneIn(2)) {
    SpoilNumbers(doc, dice);
    return doc.dump();
  }
  const std::size_t changes = 1 + dice.Below(4);
  for (std::size_t i = 0; i < changes; ++i) MutateOnce(doc, dice, selfTemplate);
  std::string text = doc.dump();
  if (dice.OneIn(8)) text.resize(dice.Below(text.size()));
  if (dice.OneIn(10) && !text.empty()) {
    static const char kBytes[] = {'{', '}', '[', ']', ',', ':', '"', '\\', '\0', '\xff', '9'};
    text[dice.Below(text.size())] = kBytes[dice.Below(std::size(kBytes))];
  }
  return text;
}

// Regression entries and hand-made attacks: each text is one scene file.
struct Attack {
  const char* what;
  const char* text;
};
const Attack kAttacks[] = {
    {"empty file", ""},
    {"whitespace", "  \n"},
    {"null document", "null"},
    {"objects is a number", R"({"objects": 3})"},
    {"object is a list", R"({"objects": [[1, 2]]})"},
    {"component of every kind",
     R"({"objects": [{"components": [3, null, "Rigidbody", {"type": 3}, {"type": ""}]}]})"},
    {"instance root is not an object", R"({"objects": [{"template": 3}]})"},
    {"overrides that are no objects",
     R"({"objects": [{"template": "templates/Capybara.json", "overrides": {"": 3, "x": []}}]})"},
    {"override of a placement key with a list",
     R"({"objects": [{"template": "templates/Capybara.json", "overrides": {"": {"position": "up", "layer": 7, "active": 1}}}]})"},
    {"nested override into nothing",
     R"({"objects": [{"template": "templates/Capybara.json", "overrides": {"/": {"tag": 1}, "//x": {"name": 2}}}]})"},
    {"huge and tiny placement",
     R"({"objects": [{"position": [1e300, -1e300, 1e39], "rotation": 1e300, "scale": [0, -1e-45]}]})"},
    {"body with out-of-range values",
     R"({"objects": [{"scale": [1e30, 1e30], "components": [{"type": "Rigidbody", "fields": {"mass": -1, "gravityScale": 1e300, "drag": -1e300}}, {"type": "BoxCollider", "fields": {"size": [-1, 1e39]}}, {"type": "CircleCollider", "fields": {"radius": -3}}]}]})"},
    {"polygon paths of every shape",
     R"({"objects": [{"components": [{"type": "Rigidbody"}, {"type": "PolygonCollider", "fields": {"paths": [[], [[0, 0]], [[0, 0], [1, 1]], [[0, 0], [1, 1], [2, 2]], [[1e39, 0], [0, 1], [1, 0]], [[0, 0], [0, 0], [0, 0], [0, 0]]]}}]}]})"},
    {"edge collider of one point",
     R"({"objects": [{"components": [{"type": "EdgeCollider", "fields": {"points": [[0, 0]]}}]}]})"},
    {"line renderer with bad widths and vertex counts",
     R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}, {"components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "startWidth": -1, "endWidth": 1e39, "numCornerVertices": -5, "numCapVertices": 2000000000}}]}]})"},
    // Regression: coordinates out of range gave the gradient a time that is not a number.
    {"line out of range with a gradient",
     R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}, {"components": [{"type": "LineRenderer", "fields": {"positions": [[-2.6, -5.4, 0], [-2.4, -1e30, 0], [-1.2, -0.6, 0], [0, -0.2, 0]], "startWidth": 0.3, "numCornerVertices": 4, "numCapVertices": 4, "colorGradient": {"colorKeys": [{"color": "#2b2440", "time": 0}, {"color": "#2b2440", "time": 1}]}}}]}]})"},
    {"self-including template", R"({"objects": [{"template": "templates/fuzz-self.json"}]})"},
    {"deeply nested children", nullptr},  // built below: thousands of levels of children
    {"deeply nested value", nullptr},     // built below: a field value thousands of lists deep
};

std::string DeepChildren(int depth) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

std::string DeepValue(int depth) {
  return R"({"objects": [{"components": [{"type": "Rigidbody", "fields": {"mass": )" +
         std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + "}}]}]}";
}

// The real assets, seen through a scratch folder whose templates folder also takes mutated
// template files.
class SceneFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    root_ = fs::path(::testing::TempDir()) / ("inkshield-scenefuzz-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "templates");
    const fs::path real = INKSHIELD_ASSETS_DIR;
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() == "templates") continue;
      fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(real / "templates")) {
      fs::create_symlink(entry.path(), root_ / "templates" / entry.path().filename());
    }
    platform::StoredSettings::SetDirectory(root_ / "settings-store");
    input.SetPollSdl(false);
    rt.AddSystem(input);
    rt.AddSystem(physics);
    rt.AddSystem(tweens);
    ASSERT_TRUE(renderer.ok());
    rt.AddSystem(renderer);
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, root_));
  }
  void TearDown() override {
    rt.DestroyAllObjects();
    rt.RemoveSystem(renderer);
    rt.RemoveSystem(tweens);
    rt.RemoveSystem(physics);
    rt.RemoveSystem(input);
    platform::Assets::ReleaseUnused();
    fs::remove_all(root_);
    platform::log::SetQuiet(false);
  }

  // The real files to start from, by their paths.
  static std::vector<fs::path> Sources(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".json" && entry.path().filename() != "index.json") {
        out.push_back(entry.path());
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // Loads one scene text; a scene that loads runs a few frames. A failed load says so in one
  // error line.
  void LoadScene(const std::string& text) {
    const fs::path file = root_ / "fuzz-scene.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    platform::log::Capture capture;
    if (platform::io::StartScene(rt, file.string())) {
      for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
    } else {
      ASSERT_EQ(capture.Lines().size(), 1u) << ::testing::PrintToString(capture.Texts());
      EXPECT_EQ(capture.Lines()[0].level, platform::log::Level::Error);
    }
  }

  // Writes a template file under a name of its own (loaded templates stay cached by name).
  std::string WriteTemplate(const std::string& text) {
    const std::string name = "templates/fuzz-" + std::to_string(templates_++) + ".json";
    std::ofstream(root_ / name, std::ios::binary | std::ios::trunc) << text;
    return name;
  }

  fs::path root_;
  int templates_ = 0;
  platform::Runtime rt;
  platform::InputSystem input;
  platform::PhysicsWorld physics;
  platform::TweenSystem tweens{rt};
  platform::Renderer renderer{
      {.headless = true, .softwareRenderer = true, .width = 270, .height = 480}};
};

TEST_F(SceneFuzz, HandMadeAttacksFailCleanlyOrRun) {
  std::ofstream(root_ / "templates" / "fuzz-self.json")
      << R"({"objects": [{"name": "Self", "children": [{"template": "templates/fuzz-self.json"}]}]})";
  for (const Attack& a : kAttacks) {
    SCOPED_TRACE(a.what);
    std::string text;
    if (a.text) {
      text = a.text;
    } else if (std::string_view(a.what) == "deeply nested children") {
      text = DeepChildren(20000);
    } else {
      text = DeepValue(100000);
    }
    LoadScene(text);
  }
}

// Loads too large to make end with one error line: templates nested far too deep, a fan-out of
// templates that would make a million objects, and a scene of 400,000 empty objects.
TEST_F(SceneFuzz, OversizedLoadsEndWithALoadError) {
  const auto expectOneError = [this](const std::string& text, const std::string& wanted) {
    const fs::path file = root_ / "fuzz-scene.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    platform::log::Capture capture;
    EXPECT_FALSE(platform::io::StartScene(rt, file.string()));
    ASSERT_EQ(capture.Lines().size(), 1u) << ::testing::PrintToString(capture.Texts());
    EXPECT_NE(capture.Lines()[0].text.find(wanted), std::string::npos) << capture.Lines()[0].text;
  };
  const auto instance = [](const std::string& name) {
    return json({{"template", "templates/" + name + ".json"}});
  };

  constexpr int kChain = 2000;
  for (int i = 0; i < kChain; ++i) {
    json node = {{"name", "Link"}};
    if (i + 1 < kChain)
      node["children"] = json::array({instance("chain-" + std::to_string(i + 1))});
    std::ofstream(root_ / "templates" / ("chain-" + std::to_string(i) + ".json"))
        << json({{"objects", {node}}}).dump();
  }
  expectOneError(json({{"objects", {instance("chain-0")}}}).dump(), "templates nested deeper than");

  for (int level = 0; level < 7; ++level) {
    json children = json::array();
    for (int k = 0; k < 10; ++k) {
      children.push_back(level == 6 ? json({{"name", "Leaf"}})
                                    : instance("fan-" + std::to_string(level + 1)));
    }
    std::ofstream(root_ / "templates" / ("fan-" + std::to_string(level) + ".json"))
        << json({{"objects", {{{"name", "Fan"}, {"children", children}}}}}).dump();
  }
  expectOneError(json({{"objects", {instance("fan-0")}}}).dump(), "objects in one load");

  std::string wide = "{\"objects\": [";
  for (int i = 0; i < 400000; ++i) wide += i ? ",{}" : "{}";
  expectOneError(wide + "]}", "objects in one load");
}

TEST_F(SceneFuzz, MutatedScenesFailCleanlyOrRun) {
  std::vector<fs::path> files = Sources(fs::path(INKSHIELD_ASSETS_DIR) / "scenes");
  for (const fs::path& f :
       Sources(fs::path(INKSHIELD_TEST_DATA_DIR) / ".." / ".." / ".." / "game" / "data")) {
    files.push_back(f);
  }
  ASSERT_FALSE(files.empty());
  Dice dice(20270101);
  for (const fs::path& file : files) {
    const json original = json::parse(ReadWholeFile(file));
    for (int round = 0; round < 12; ++round) {
      const std::string text = Mutate(original, dice, "");
      SCOPED_TRACE(file.filename().string() + " #" + std::to_string(round) + ": " + text);
      LoadScene(text);
    }
  }
}

TEST_F(SceneFuzz, MutatedTemplatesFailCleanlyOrRunFromScenesAndFromCode) {
  const std::vector<fs::path> files = Sources(fs::path(INKSHIELD_ASSETS_DIR) / "templates");
  ASSERT_FALSE(files.empty());
  Dice dice(7);
  for (const fs::path& file : files) {
    const json original = json::parse(ReadWholeFile(file));
    for (int round = 0; round < 4; ++round) {
      // The name the file is written under, so that a mutation can make it include itself.
      const std::string self = "templates/fuzz-" + std::to_string(templates_) + ".json";
      const std::string text = Mutate(original, dice, self);
      SCOPED_TRACE(file.filename().string() + " #" + std::to_string(round) + ": " + text);
      const std::string name = WriteTemplate(text);
      ASSERT_EQ(name, self);
      LoadScene(
          json({{"objects", {{{"name", "Holder"}, {"children", {{{"template", name}}}}}}}}).dump());

      std::string error;
      std::shared_ptr<platform::Template> t = platform::Template::Parse(text, name, error);
      if (!t) continue;
      const json overrides = dice.OneIn(2) ? json(nullptr) : json({{"", {{"name", Oddity(dice)}}}});
      platform::log::Capture capture;
      platform::GameObject* made =
          platform::Instantiate(*t, platform::Vector3{0, 0, 0}, 0.f, nullptr, overrides);
      if (!made) {
        EXPECT_EQ(capture.Lines().size(), 1u);
      }
      rt.Frame(1.0 / 60);
    }
  }
}

}  // namespace
