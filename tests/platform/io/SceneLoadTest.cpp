/*
 * Loads scenes through the fixture's runtime and checks what ends up in memory: the object tree,
 * the fields of its probes, the references between objects and the order of their callbacks.
 * Objects are looked up by slash-separated path from a root object, a probe is read with On(path),
 * and callbacks are read back from the journal. One test loads directly by build index and others
 * go through StartScene; a later change of scene is only requested and takes effect when Frame
 * runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "tests/platform/io/IoFixture.h"

using iotest::Probe;
using platform::GameObject;
using platform::Layers;
using ::testing::ElementsAre;

namespace {

class SceneLoad : public iotest::IoFixture {};

TEST_F(SceneLoad, BuildsTheTreeWithPlacementTagsLayersAndActivity) {
  ASSERT_TRUE(rt.LoadSceneNow(rt.BuildIndexOf("Scenes/Level 1")));
  EXPECT_EQ(scene().path(), "Scenes/Level 1");
  // The build index is the position in the scene list: start is 0, menu is 1 and Level 1 is 2.
  EXPECT_EQ(scene().buildIndex(), 2);
  ASSERT_EQ(scene().rootObjects().size(), 2u);

  GameObject& level = *scene().Find("Level");
  EXPECT_EQ(level.tag(), "Player");
  EXPECT_EQ(level.layer(), Layers::NameToLayer("Bee"));
  EXPECT_EQ(level.transform().localPosition(), (platform::Vector3{1, 2, 3}));
  EXPECT_EQ(level.transform().localRotation(), 90.f);
  EXPECT_EQ(level.transform().localScale(), (platform::Vector3{2, 2, 1})) << "z stays 1";
  ASSERT_EQ(level.transform().childCount(), 3u);
  EXPECT_EQ(level.transform().GetChild(0)->gameObject().name(), "Nest");
  EXPECT_EQ(level.transform().GetChild(2)->gameObject().name(), "Bee 1");
  EXPECT_EQ(scene().Find("Level/Nest")->tag(), "Untagged");
  EXPECT_EQ(scene().Find("Level/Nest")->layer(), Layers::NameToLayer("Nest"));
  EXPECT_FALSE(scene().Find("Level/Pool")->activeSelf());
  // Sleeper is inactive in the hierarchy because an ancestor, Pool, is switched off, which is why
  // this asks for activeInHierarchy and not activeSelf.
  EXPECT_FALSE(scene().Find("Level/Pool/Sleeper")->activeInHierarchy());

  // Level carries two probes. The disabled second one matters again in the creation order test,
  // where it is created but never started.
  auto probes = level.GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_TRUE(probes[0]->enabled());
  EXPECT_FALSE(probes[1]->enabled());
}

TEST_F(SceneLoad, SetsEveryKindOfFieldAndResolvesReferences) {
  ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
  const Probe& p = On("Level");
  EXPECT_EQ(p.count, 3);
  EXPECT_EQ(p.speed, 1.5f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.label, "Капибара");
  EXPECT_EQ(p.offset, (platform::Vector3{1, 2, 0}));
  // The alpha channel is a byte scaled to the range 0 to 1, so 128 becomes about 0.502.
  EXPECT_FLOAT_EQ(p.tint.a, 128.f / 255.f);
  EXPECT_THAT(p.numbers, ElementsAre(4, 5, 6)) << "read through the former name";
  EXPECT_EQ(p.limits.low, 1);
  EXPECT_EQ(p.limits.high, 9);
  EXPECT_EQ(p.target.Get(), scene().Find("Level/Nest"));
  // A reference to a component must resolve to the very transform of the panel, so addresses are
  // compared and not values.
  EXPECT_EQ(p.anchor.Get(), &scene().Find("Canvas/Panel")->transform());
  EXPECT_EQ(p.peer.Get(), &On("Level/Nest"));
  ASSERT_NE(p.blueprint, nullptr);
  EXPECT_EQ(p.blueprint->rootName(), "Bee");

  // Before this call the binding has only been stored. Invoking it must raise the hit counter of
  // Nest, a different object from the one that owns the event.
  p.onHit.Invoke();
  EXPECT_EQ(On("Level/Nest").hits, 1) << "the binding calls the method on the target";
  EXPECT_EQ(On("Canvas/Panel").target.Get(), scene().Find("Level/Bee 1/Wing"))
      << "a scene reaches into a template instance by the instance's path";
}

TEST_F(SceneLoad, InstancesTakeTheirOwnPlacementAndOverrides) {
  ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
  GameObject& bee = *scene().Find("Level/Bee 1");
  EXPECT_EQ(bee.tag(), "Through") << "kept from the template";
  EXPECT_EQ(bee.transform().localPosition(), (platform::Vector3{5, 0, 0})) << "the instance's own";
  EXPECT_EQ(bee.transform().localRotation(), 30.f) << "kept from the template";
  // The instance's probe and its Wing child are checked separately, since overrides can reach
  // either one: the root has count 11 while Wing keeps its own count of 1.
  EXPECT_EQ(On("Level/Bee 1").count, 11);
  EXPECT_EQ(On("Level/Bee 1/Wing").label, "left");
  EXPECT_EQ(On("Level/Bee 1/Wing").count, 1);
  EXPECT_EQ(On("Level/Bee 1").target.Get(), scene().Find("Level/Bee 1/Wing"))
      << "the template's own references stay inside the instance";
}

TEST_F(SceneLoad, CreationRunsAfterEveryFieldIsSetInTreeOrderThenStarts) {
  ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
  // The first entry already shows peer=Nest:7 although Nest is created third, so the 7 was set
  // before any creation callback ran. The order is depth first: Level, Nest, Bee 1, Wing, then
  // Panel. The second Level entry is the disabled probe, which is still created.
  EXPECT_THAT(journal(),
              ElementsAre("Level.create count=3 target=Nest peer=Nest:7", "Level.create count=0",
                          "Nest.create count=7", "Bee 1.create count=11 target=Wing peer=Wing:1",
                          "Wing.create count=1", "Panel.create count=0 target=Wing"))
      << "the inactive pool sleeps; a later object's fields are set before the first wakes";
  // Emptying the journal leaves only what the next frame adds. No start entry was in it so far, so
  // starting waits for the first frame.
  journal().clear();
  rt.Frame(1.0 / 60);
  EXPECT_THAT(journal(),
              ElementsAre("Level.start", "Nest.start", "Bee 1.start", "Wing.start", "Panel.start"))
      << "the disabled probe does not start";
}

TEST_F(SceneLoad, SceneListLooksUpPathsAndLoadsAtTheEndOfTheFrame) {
  EXPECT_THAT(rt.sceneList(), ElementsAre("Scenes/start", "Scenes/menu", "Scenes/Level 1"));
  EXPECT_EQ(rt.BuildIndexOf("Scenes/menu"), 1);
  // A path that is not in the list gives -1, not an exception or index 0.
  EXPECT_EQ(rt.BuildIndexOf("Scenes/Level 2"), -1);
  ASSERT_TRUE(platform::io::StartScene(rt, ""));
  EXPECT_EQ(scene().buildIndex(), 0);
  EXPECT_NE(scene().Find("Boot"), nullptr);

  rt.RequestLoadScene(rt.BuildIndexOf("Scenes/menu"));
  EXPECT_NE(scene().Find("Boot"), nullptr) << "nothing happens before the frame ends";
  rt.Frame(1.0 / 60);
  EXPECT_EQ(scene().buildIndex(), 1);
  EXPECT_EQ(scene().Find("Boot"), nullptr);

  // The 99 exists only in the live object. Requesting the index of the current scene must still
  // rebuild it, so the probe is looked up again after the frame and reads 0.
  On("Menu").count = 99;
  rt.RequestLoadScene(scene().buildIndex());
  rt.Frame(1.0 / 60);
  EXPECT_EQ(On("Menu").count, 0) << "a reload builds the scene anew from its file";
}

TEST_F(SceneLoad, TheGameAssetsInstall) {
  // A separate runtime takes the real asset files, so the fixture's own scenes play no part in the
  // installation.
  platform::Runtime own;
  ASSERT_TRUE(platform::io::InstallSceneFiles(own, INKSHIELD_ASSETS_DIR));
  for (const char* layer : {"UI", "Bee", "Nest", "CantDrawOver"}) {
    // Zero fails here as well as a negative result, so each name must have a layer of its own
    // above index 0.
    EXPECT_GT(Layers::NameToLayer(layer), 0) << layer;
  }
  const std::filesystem::path found = platform::io::FindAssetsDir("/nowhere");
  EXPECT_TRUE(std::filesystem::is_regular_file(found / "scenes" / "index.json")) << found;
}

}  // namespace
