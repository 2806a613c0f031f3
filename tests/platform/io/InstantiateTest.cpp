/*
 * Makes live copies of template files in a running scene and checks their placement, references,
 * overrides, callback order and failures. Each fixture test starts in Scenes/menu after one frame
 * with an empty journal, so the journal then shows what the copies do. Expected values such as the
 * rotation of 30 or the child Wing come from the template files in the test data folder. The last
 * test parses template text directly and needs no runtime.
 */
#include "platform/io/Instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "tests/platform/io/IoFixture.h"

using iotest::Probe;
using platform::GameObject;
using platform::Template;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class InstantiateTest : public iotest::IoFixture {
 protected:
  void SetUp() override {
    IoFixture::SetUp();
    ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/menu"));
    // Gives the start callbacks of the scene's own objects their frame now, so that the clear
    // below removes their entries too.
    rt.Frame(1.0 / 60);
    journal().clear();
  }
  std::shared_ptr<Template> Load(const std::string& path) {
    std::string error;
    auto t = platform::Assets::Load<Template>(path, error);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed load is recorded
    // here and null is handed back.
    EXPECT_NE(t, nullptr) << error;
    return t;
  }
  GameObject& Holder(Vector3 position, float rotation, Vector3 scale) {
    GameObject& h = scene().CreateObject("Holder");
    h.transform().SetLocalPosition(position);
    h.transform().SetLocalRotation(rotation);
    h.transform().SetLocalScale(scale);
    return h;
  }
};

TEST_F(InstantiateTest, KeepsTheTemplatesLocalPlacementUnderTheParent) {
  // The parent is moved, turned and scaled, so mixing up local and world placement would change
  // the numbers below.
  GameObject& holder = Holder({10, 0, 0}, 90, {2, 2, 1});
  GameObject* bee = platform::Instantiate(*Load("templates/Bee.json"), &holder.transform());
  ASSERT_NE(bee, nullptr);
  EXPECT_EQ(bee->transform().parent(), &holder.transform());
  // These are the template's own numbers, which the holder's placement must not alter.
  EXPECT_EQ(bee->transform().localPosition(), (Vector3{0, 1, 0}));
  EXPECT_EQ(bee->transform().localRotation(), 30.f);
  EXPECT_EQ(&bee->scene(), &scene());
  EXPECT_EQ(bee->name(), "Bee");
  EXPECT_EQ(bee->transform().GetChild(0)->localPosition(), (Vector3{0.5f, 0, 0}));
}

TEST_F(InstantiateTest, PlacesTheRootInWorldSpace) {
  GameObject& holder = Holder({10, 0, 0}, 90, {2, 2, 1});
  // Position and rotation are world values here, so the local ones are worked back through the
  // holder: 45 degrees under a holder turned by 90 is -45 locally.
  GameObject* bee = platform::Instantiate(*Load("templates/Bee.json"), Vector3{3, 4, 0}, 45.f,
                                          &holder.transform());
  ASSERT_NE(bee, nullptr);
  EXPECT_EQ(bee->transform().parent(), &holder.transform());
  const Vector3 world = bee->transform().position();
  // Compared with a tolerance, because the position passes through the holder's rotation and scale
  // and back in floating point.
  EXPECT_NEAR(world.x, 3, 1e-5);
  EXPECT_NEAR(world.y, 4, 1e-5);
  EXPECT_NEAR(bee->transform().rotation(), 45, 1e-4);

  GameObject* root = platform::Instantiate(*Load("templates/Bee.json"), Vector3{-1, 2, 0}, 0.f);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().parent(), nullptr);
  // Without a parent, local and world placement are the same, so the position comes back exactly.
  EXPECT_EQ(root->transform().position(), (Vector3{-1, 2, 0}));
}

TEST_F(InstantiateTest, CallbacksRunAfterTheFieldsBeforeItReturnsOrWhenTheOpenBatchEnds) {
  const auto bee = Load("templates/Bee.json");
  GameObject* first = platform::Instantiate(*bee, Vector3{7, 7, 0}, 0.f);
  ASSERT_NE(first, nullptr);
  // Both creation callbacks run before Instantiate returns, parent first. Bee already sees its
  // target and the peer's count of 1, so the fields of the whole copy are set before the first
  // callback runs.
  EXPECT_THAT(journal(),
              ElementsAre("Bee.create count=2 target=Wing peer=Wing:1", "Wing.create count=1"));
  journal().clear();

  // With a batch already open, the end of the copy's own creation must not release the callbacks;
  // only the end of this batch does.
  rt.BeginCreationBatch();
  ASSERT_NE(platform::Instantiate(*bee), nullptr);
  EXPECT_TRUE(journal().empty()) << "an enclosing batch holds the callbacks back";
  rt.EndCreationBatch();
  EXPECT_EQ(journal().size(), 2u);
  journal().clear();

  rt.Frame(1.0 / 60);
  // Start callbacks wait for the next frame, whether or not a batch was open, and run copy by copy
  // in the order of creation.
  EXPECT_THAT(journal(), ElementsAre("Bee.start", "Wing.start", "Bee.start", "Wing.start"));
}

TEST_F(InstantiateTest, EachCopyReferencesItsOwnObjects) {
  const auto bee = Load("templates/Bee.json");
  GameObject* a = platform::Instantiate(*bee);
  GameObject* b = platform::Instantiate(*bee);
  ASSERT_TRUE(a && b);
  // The template names its target by path, and the path is resolved anew inside each copy, so no
  // copy points at the Wing of another.
  EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), &a->transform().GetChild(0)->gameObject());
  EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), &b->transform().GetChild(0)->gameObject());
}

TEST_F(InstantiateTest, OverridesFromCodeReachAnyFieldAlsoInsideNestedInstances) {
  // Keys are object paths below the root of the template: the empty key is the root itself, and
  // Guard/Wing reaches into a nested instance. Inside an entry, keys such as name, tag and active
  // set the object, while a component's type name opens its fields. A component also takes
  // enabled, which Probe does not list in Reflect.
  const nlohmann::json overrides = {
      {"", {{"name", "Hive 2"}, {"active", true}, {"Probe", {{"count", 5}}}}},
      {"Guard", {{"tag", "Player"}, {"Probe", {{"label", "guard"}}}}},
      {"Guard/Wing", {{"Probe", {{"count", 42}, {"enabled", false}}}}},
  };
  GameObject* hive = platform::Instantiate(*Load("templates/Hive.json"), nullptr, overrides);
  ASSERT_NE(hive, nullptr);
  EXPECT_EQ(hive->name(), "Hive 2");
  EXPECT_EQ(hive->GetComponent<Probe>()->count, 5);
  GameObject& guard = hive->transform().GetChild(0)->gameObject();
  EXPECT_EQ(guard.name(), "Guard");
  EXPECT_EQ(guard.tag(), "Player");
  EXPECT_EQ(guard.GetComponent<Probe>()->label, "guard");
  GameObject& wing = guard.transform().GetChild(0)->gameObject();
  EXPECT_EQ(wing.GetComponent<Probe>()->count, 42);
  EXPECT_FALSE(wing.GetComponent<Probe>()->enabled());
  EXPECT_EQ(hive->GetComponent<Probe>()->target.Get(), &wing)
      << "the template reaches into its nested instance by path";
}

TEST_F(InstantiateTest, BadOverrideMakesNothingLive) {
  GameObject& holder = Holder({}, 0, {1, 1, 1});
  platform::log::Capture capture;
  GameObject* bee = platform::Instantiate(*Load("templates/Bee.json"), &holder.transform(),
                                          {{"Wing", {{"Probe", {{"count", "many"}}}}}});
  EXPECT_EQ(bee, nullptr);
  ASSERT_EQ(capture.Lines().size(), 1u);
  // The template shows up twice: first as what could not be instantiated, then as the place of the
  // error, followed by the object path from the root and the component by index and type.
  EXPECT_THAT(capture.Lines()[0].text,
              HasSubstr("Cannot instantiate templates/Bee.json: templates/Bee.json: Bee/Wing: "
                        "components[0].Probe.count: expected a whole number"));
  EXPECT_TRUE(journal().empty());

  capture.Clear();
  // A path that matches no object is an error and not an entry to ignore, so a misspelt key is
  // noticed.
  EXPECT_EQ(platform::Instantiate(*Load("templates/Bee.json"), &holder.transform(),
                                  {{"Leg", {{"tag", "x"}}}}),
            nullptr);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text,
            "Cannot instantiate templates/Bee.json: overrides.Leg: no object at this path inside "
            "the template");

  // A failed copy may stay under its parent until the frame ends, so the child count is checked
  // only after one.
  rt.Frame(1.0 / 60);
  EXPECT_EQ(holder.transform().childCount(), 0u) << "the half-made copies are gone";
  EXPECT_TRUE(journal().empty()) << "it never woke, so it gets no callbacks";
}

TEST_F(InstantiateTest, TemplateFieldIsInstantiatedByAComponent) {
  GameObject* spawning = platform::Instantiate(*Load("templates/Spawning.json"));
  ASSERT_NE(spawning, nullptr);
  // The spawner makes its copy in its start callback, which needs a frame to run.
  rt.Frame(1.0 / 60);
  auto* spawner = spawning->GetComponent<iotest::Spawner>();
  ASSERT_NE(spawner->spawned.Get(), nullptr);
  EXPECT_EQ(spawner->spawned->transform().parent(), &spawning->transform());
  EXPECT_EQ(spawner->blueprint, Load("templates/Bee.json")) << "loaded once and shared";
}

TEST(TemplateFile, NeedsExactlyOneRootObject) {
  // The last text breaks off inside the list and fails in the JSON parser; the others are valid
  // JSON of the wrong shape.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": []})", "one root object"},
      {R"({"objects": [{"name": "A"}, {"name": "B"}]})", "one root object"},
      {R"({"objects": [{"name": "A"}], "more": 1})", "one root object"},
      {R"({"object": {"name": "A"}})", "one root object"},
      {R"({"objects": [)", "t.json: malformed JSON"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(Template::Parse(text, "t.json", error), nullptr);
    EXPECT_THAT(error, HasSubstr(message));
  }
  std::string error;
  // An object with nothing but a name is enough for a template.
  auto ok = Template::Parse(R"({"objects": [{"name": "A"}]})", "t.json", error);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->rootName(), "A");
}

}  // namespace
