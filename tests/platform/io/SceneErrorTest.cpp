/*
 * Feeds broken scene files and broken data folders to the loader and checks that each failure
 * gives one error line and that the running scene stays. The main test walks a table of file
 * texts, writes each one to the same bad.json and looks for the expected message in the logged
 * line. Smaller tests cover several errors in one file, scenes that do not exist, and bad scene
 * index or layer files. The scratch files lie outside the installed data folder, which works
 * because StartScene takes a file path as well as a scene name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string_view>

#include "tests/platform/io/IoFixture.h"

using ::testing::HasSubstr;
using namespace std::string_view_literals;

namespace {

// A scratch path of this test process, apart from builds that run their tests at the same time.
std::filesystem::path Scratch(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) /
         ("inkshield-io-" + std::to_string(getpid()) + "-" + name);
}

// One row of the table: a label for failure output, the whole text of the file, and what the error
// line has to contain.
struct BadCase {
  const char* what;
  // A view with a length and not a C string, because one text has a NUL byte in the middle and
  // must not end there.
  std::string_view text;
  // Looked up as a substring, so a row may leave out wording that follows or the file name before
  // it.
  const char* message;  // the end of the one error line, from the file name on
};

// Each case is one scene file named bad.json; the error names the file, the object path and the
// field.
const BadCase kBadScenes[] = {
    {"malformed JSON", R"({"objects": [{"name": "A"})", "bad.json: malformed JSON"},
    {"not a scene", R"([1, 2])", "bad.json: a scene file holds"},
    {"unknown top-level key", R"({"objects": [], "extra": 1})", "bad.json: extra: unknown key"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
     "bad.json: A: colour: unknown key"},
    {"unknown type",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
     "bad.json: A/B: components[0]: unknown component type \"Nope\""},
    {"record is no component",
     R"({"objects": [{"name": "A", "components": [{"type": "Limits"}]}]})",
     "bad.json: A: components[0]: \"Limits\" is not a component"},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"nope": 1}}]}]})",
     "bad.json: A: components[0].Probe.nope: unknown field"},
    {"required field missing",
     R"({"objects": [{"name": "A", "components": [{"type": "Sized", "fields": {}}]}]})",
     "bad.json: A: components[0].Sized.size: missing: this component needs it"},
    {"required field missing with no fields at all",
     R"({"objects": [{"name": "A", "components": [{"type": "Sized"}]}]})",
     "bad.json: A: components[0].Sized.size: missing: this component needs it"},
    {"wrong kind",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": "3"}}]}]})",
     "bad.json: A: components[0].Probe.count: expected a whole number"},
    {"wrong kind in a list",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"numbers": [1, "x"]}}]}]})",
     "bad.json: A: components[0].Probe.numbers[1]: expected a whole number"},
    {"wrong kind in a record",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"limits": {"low": true}}}]}]})",
     "bad.json: A: components[0].Probe.limits.low: expected a whole number"},
    {"dangling reference",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "A/Gone"}}]}]})",
     "bad.json: A: components[0].Probe.target: no object at \"A/Gone\""},
    {"reference to an object without the component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"peer": "B"}}]}, {"name": "B"}]})",
     "bad.json: A: components[0].Probe.peer: the referenced object has no component"},
    {"event bound to an unknown method",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"onHit": [{"target": "A", "component": "Probe", "method": "Miss"}]}}]}]})",
     "bad.json: A: components[0].Probe.onHit[0]: no method Miss on Probe"},
    {"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})",
     "bad.json: A: layer: unknown layer \"Lava\""},
    {"wrong placement kind", R"({"objects": [{"name": "A", "position": [1, "2"]}]})",
     "bad.json: A: position: expected a number"},
    {"missing asset",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"blueprint": "templates/None.json"}}]}]})",
     "bad.json: A: components[0].Probe.blueprint: cannot load \"templates/None.json\""},
    {"asset outside the assets folder", R"({"objects": [{"template": "../scenes/menu.json"}]})",
     "bad.json: GameObject: template: cannot load \"../scenes/menu.json\""},
    {"bad value inside a template instance",
     R"({"objects": [{"name": "L", "children": [{"template": "templates/Bee.json", "overrides": {"Wing": {"Probe": {"count": 1.5}}}}]}]})",
     "bad.json: L/Bee -> templates/Bee.json: Bee/Wing: components[0].Probe.count: expected a whole "
     "number"},
    {"override of a missing object",
     R"({"objects": [{"template": "templates/Bee.json", "overrides": {"Leg": {"tag": "x"}}}]})",
     "bad.json: Bee: overrides.Leg: no object at this path inside the template"},
    {"override of a missing component",
     R"({"objects": [{"template": "templates/Bee.json", "overrides": {"Wing": {"Spawner": {}}}}]})",
     "bad.json: Bee: overrides.Wing.Spawner: the object has no component of this type"},
    {"components beside a template",
     R"({"objects": [{"template": "templates/Bee.json", "components": []}]})",
     "bad.json: GameObject: components: a template instance takes no components"},
    {"template given as null", R"({"objects": [{"template": null}]})",
     "bad.json: GameObject: template: expected a template path"},
    {"template path with a NUL inside",
     R"({"objects": [{"template": "templates/Bee.json\u0000x"}]})",
     "an asset path holds a NUL byte"},
    {"number beyond a double", R"({"objects": [{"name": "A", "position": [1e309, 0]}]})",
     "bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow"},
    {"garbage after a NUL", "{\"objects\": []}\0garbage"sv,
     "bad.json: malformed JSON: a NUL byte at line 1, column 16"},
    {"template that contains itself", R"({"objects": [{"template": "templates/Loop.json"}]})",
     "templates/Loop.json: Loop/Loop: the template \"templates/Loop.json\" contains itself"},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SceneErrors : public iotest::IoFixture {};

TEST_F(SceneErrors, BadFileFailsWithOneLineAndLeavesTheRunningSceneAlone) {
  const std::filesystem::path folder = Scratch("bad");
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "bad.json").string();
  // A good scene has to be running first, or there would be nothing for a failed load to leave
  // alone.
  ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/menu"));
  // Drops what the menu scene wrote while it was created, since the loop expects an empty journal
  // after each failure.
  iotest::Journal().clear();

  for (const BadCase& c : kBadScenes) {
    SCOPED_TRACE(c.what);
    // Written by length, so that the text with a NUL byte reaches the file whole. Its valid part
    // is 15 bytes long, which puts the NUL at column 16, as the expected message says.
    std::ofstream(file, std::ios::trunc).write(c.text.data(), std::streamsize(c.text.size()));
    // A new capture for each row, so that the count below covers this one load.
    platform::log::Capture capture;
    EXPECT_FALSE(platform::io::StartScene(rt, file));
    // This has to be an ASSERT, because the checks below read the first line. On failure it prints
    // all the captured texts, which shows what the surplus lines were.
    ASSERT_EQ(capture.Lines().size(), 1u) << ::testing::PrintToString(capture.Texts());
    EXPECT_EQ(capture.Lines()[0].level, platform::log::Level::Error);
    // The line begins with the path just as it was passed to StartScene; the messages in the table
    // mostly take up from bad.json.
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("Cannot load scene " + file + ": "));
    // An object is named by its path from the scene root, as in A/B. One without a name shows as
    // GameObject, and an instance goes by the name of its template's root, as Bee. An error inside
    // a template gives both places: L/Bee -> templates/Bee.json: Bee/Wing.
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(c.message));
    // The scene that ran before must still be the active one, with its objects in place.
    EXPECT_EQ(scene().path(), "Scenes/menu");
    EXPECT_NE(scene().Find("Menu"), nullptr);
    EXPECT_TRUE(iotest::Journal().empty()) << "nothing of a bad file wakes";
  }
  // The scene that survived all the failures must still run. The frame comes after the loop,
  // because start callbacks may write to the journal that the loop expects to be empty.
  rt.Frame(1.0 / 60);
  std::filesystem::remove_all(folder);
}

TEST_F(SceneErrors, SeveralErrorsStillMakeOneLine) {
  const std::filesystem::path file = Scratch("many.json");
  // One object with two mistakes, the unknown layer Lava and the unknown key colour.
  std::ofstream(file) << R"({"objects": [{"name": "A", "layer": "Lava", "colour": 1}]})";
  platform::log::Capture capture;
  EXPECT_FALSE(platform::io::StartScene(rt, file.string()));
  ASSERT_EQ(capture.Lines().size(), 1u);
  // One error is spelled out and the other only counted. The test leaves open which of the two is
  // named.
  EXPECT_THAT(capture.Lines()[0].text, HasSubstr("(and 1 more errors)"));
  std::filesystem::remove(file);
}

TEST_F(SceneErrors, UnknownOrMissingScenesFail) {
  platform::log::Capture capture;
  // The first is reported as an unknown scene name, the second as a file that cannot be opened, so
  // the two calls fail with different messages.
  EXPECT_FALSE(platform::io::StartScene(rt, "Scenes/Level 9"));
  EXPECT_FALSE(platform::io::StartScene(rt, "/no/such/scene.json"));
  EXPECT_THAT(capture.Texts(), ::testing::ElementsAre(HasSubstr("No scene Scenes/Level 9"),
                                                      HasSubstr("scene.json: cannot be opened")));
}

TEST_F(SceneErrors, InstallRefusesBrokenDataFolders) {
  const std::filesystem::path root = Scratch("assets");
  // Here index and layers hold the whole texts of scenes/index.json and settings/layers.json.
  struct Case {
    const char* what;
    const char* index;
    const char* layers;
    const char* message;
  };
  // Each row breaks one of the two files and keeps the other valid, so the message can only be
  // about the broken one. The last row lists more names than the 32 layers allowed.
  const Case cases[] = {
      {"listed scene without a file", R"({"scenes": ["Scenes/start", "Scenes/Level 7"]})",
       R"(["Default"])", "names Scenes/Level 7, but scenes/Level 7.json does not exist"},
      {"scene listed twice", R"({"scenes": ["Scenes/start", "Scenes/start"]})", R"(["Default"])",
       "\"Scenes/start\" is listed twice"},
      {"not a list", R"({"scenes": "Scenes/start"})", R"(["Default"])", "expected {\"scenes\""},
      {"layer named twice", R"({"scenes": []})", R"(["Default", "Bee", "Bee"])",
       "\"Bee\" is named twice"},
      {"too many layers", R"({"scenes": []})",
       R"(["","","","","","","","","","","","","","","","","","","","","","","","","","","","","","","","",""])",
       "at most 32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is built anew for each case, so that no file of the case before takes part.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "settings");
    std::ofstream(root / "scenes" / "index.json") << c.index;
    // This scene file exists in every case. Level 7 is therefore the only listed scene without a
    // file, and the double entry fails for being listed twice, not for a missing file.
    std::ofstream(root / "scenes" / "start.json") << R"({"objects": []})";
    std::ofstream(root / "settings" / "layers.json") << c.layers;
    // A runtime of its own, because the fixture's already has the test data folder installed.
    platform::Runtime own;
    platform::log::Capture capture;
    EXPECT_FALSE(platform::io::InstallSceneFiles(own, root));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(c.message));
  }
  std::filesystem::remove_all(root);
}

}  // namespace
