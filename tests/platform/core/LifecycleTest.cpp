/*
 * Checks the order in which the runtime calls components back, and when creation, activation,
 * destruction and scene loads take effect. Recorder components write their callbacks into one
 * shared journal, which the tests compare with an exact sequence. Creation and enabling happen at
 * once, or at the end of a creation batch, while start and step callbacks wait for a frame.
 * Destroying objects and requested scene loads wait for the end of a frame, so tests run one
 * before checking the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "tests/platform/core/Recorder.h"

using coretest::Recorder;
using platform::GameObject;
using platform::Runtime;
using ::testing::ElementsAre;

namespace {

// Gives each test its own runtime and an empty journal.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Register();
    // The journal is static and outlives the runtime, so entries from an earlier test would
    // otherwise break the exact comparisons.
    Recorder::Journal().clear();
  }
  std::vector<std::string>& journal() { return Recorder::Journal(); }
  Runtime rt;
};

TEST_F(Lifecycle, BatchCreatesEveryObjectBeforeAnySceneStartThenStepsInOrder) {
  rt.BeginCreationBatch();
  GameObject& a = rt.activeScene().CreateObject("A");
  // Only A records its steps, which is why B has no physics or frame entry below although it is
  // started too.
  a.AddComponent<Recorder>().recordSteps = true;
  GameObject& b = rt.activeScene().CreateObject("B", &a.transform());
  b.AddComponent<Recorder>();
  EXPECT_TRUE(journal().empty()) << "no callback runs inside a creation batch";
  rt.EndCreationBatch();
  EXPECT_THAT(journal(), ElementsAre("A.create", "A.enable", "B.create", "B.enable"));
  journal().clear();

  // Start callbacks of all new objects come before the first physics step, and physics before the
  // frame callback.
  rt.Frame(0.02);  // exactly one fixed step
  EXPECT_THAT(journal(), ElementsAre("A.start", "B.start", "A.physics", "A.frame"));
}

// The batch holds back callbacks by when the component was added, not by when its object was made.
TEST_F(Lifecycle, ComponentAddedInABatchToAnOlderObjectWakesWithTheBatch) {
  GameObject& old = rt.activeScene().CreateObject("Old");
  rt.BeginCreationBatch();
  old.AddComponent<Recorder>();
  EXPECT_TRUE(journal().empty());
  rt.EndCreationBatch();
  EXPECT_THAT(journal(), ElementsAre("Old.create", "Old.enable"));
}

TEST_F(Lifecycle, ObjectMadeLaterStartsBeforeItsFirstStep) {
  GameObject& a = rt.activeScene().CreateObject("A");
  a.AddComponent<Recorder>();
  // Gets A's start out of the way, so that after the clear only Late adds to the journal.
  rt.Frame(1.0 / 60);
  journal().clear();
  GameObject& late = rt.activeScene().CreateObject("Late");
  late.AddComponent<Recorder>().recordSteps = true;
  EXPECT_THAT(journal(), ElementsAre("Late.create", "Late.enable"));
  rt.Frame(1.0 / 60);
  EXPECT_THAT(journal(),
              ElementsAre("Late.create", "Late.enable", "Late.start", "Late.physics", "Late.frame"))
      << "two frames of 1/60 s hold one fixed step of 0.02 s";
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
  rt.BeginCreationBatch();
  GameObject& pooled = rt.activeScene().CreateObject("Pooled");
  // Deactivated before the component is added, so ending the batch finds nothing to wake.
  pooled.SetActive(false);
  pooled.AddComponent<Recorder>();
  rt.EndCreationBatch();
  rt.Frame(1.0 / 60);
  EXPECT_TRUE(journal().empty());
  pooled.SetActive(true);
  // Toggling before the next frame shows that create runs once, enable and disable run on each
  // change, and start waits for a frame in which the object is active.
  pooled.SetActive(false);
  pooled.SetActive(true);
  rt.Frame(1.0 / 60);
  EXPECT_THAT(journal(), ElementsAre("Pooled.create", "Pooled.enable", "Pooled.disable",
                                     "Pooled.enable", "Pooled.start"));
}

TEST_F(Lifecycle, DeactivatingInsideOwnDisableCallbackSettles) {
  GameObject& parent = rt.activeScene().CreateObject("P");
  GameObject& child = rt.activeScene().CreateObject("C", &parent.transform());
  auto& rec = child.AddComponent<Recorder>();
  // Re-entrant changes from inside the callback: deactivate itself, and toggle the parent.
  rec.onDisable = [&] {
    child.SetActive(false);
    parent.SetActive(true);
  };
  journal().clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The nested SetActive calls must neither recurse nor repeat the callback: C is disabled once
  // and stays inactive by its own flag, even though its parent was switched on again.
  EXPECT_THAT(journal(), ElementsAre("C.disable"));
  rec.onDisable = nullptr;
  // C can be enabled here only because the hook had reactivated P; under an inactive parent there
  // would be no "C.enable".
  child.SetActive(true);
  EXPECT_THAT(journal(), ElementsAre("C.disable", "C.enable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRunsCallbacks) {
  GameObject& a = rt.activeScene().CreateObject("A");
  a.AddComponent<Recorder>();
  GameObject& child = rt.activeScene().CreateObject("Child", &a.transform());
  child.AddComponent<Recorder>();
  // Handles to the objects, a transform and a component: destroying A must make all four read as
  // empty, as its child goes with it.
  platform::Ref<GameObject> ra = &a;
  platform::Ref<GameObject> rc = &child;
  platform::Ref<platform::Transform> rt_child = &child.transform();
  platform::Ref<Recorder> rrec = child.GetComponent<Recorder>();
  rt.Frame(1.0 / 60);
  journal().clear();

  rt.Destroy(a);
  EXPECT_TRUE(ra) << "still alive until the end of the frame";
  rt.Frame(1.0 / 60);
  // Parent before child, and for each object disable before destroy.
  EXPECT_THAT(journal(), ElementsAre("A.disable", "A.destroy", "Child.disable", "Child.destroy"));
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rt_child);
  EXPECT_FALSE(rrec);
  EXPECT_TRUE(rt.activeScene().objects().empty());
}

TEST_F(Lifecycle, CreatingAndDestroyingDuringAFrameIsSafe) {
  // A component that, every frame, destroys the previous spawn and makes a new one.
  struct Spawner : platform::Component {
    platform::Ref<GameObject> last;
    int frames = 0;
    void OnFrame() override {
      // Empty in the first frame. Later the old spawn stays in the scene until the frame ends, so
      // it overlaps with the new one while objects are being stepped.
      if (GameObject* g = last.Get()) Runtime::Current().Destroy(*g);
      GameObject& made = gameObject().scene().CreateObject("spawn" + std::to_string(frames++));
      made.AddComponent<Recorder>();
      last = &made;
    }
  };
  GameObject& s = rt.activeScene().CreateObject("S");
  s.AddComponent<Spawner>();
  // Ten frames make spawn0 to spawn9, and each one but the last is destroyed in the frame after it
  // was made.
  for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60);
  EXPECT_EQ(rt.activeScene().objects().size(), 2u);  // the spawner and its latest spawn
}

TEST_F(Lifecycle, DelayedDestroyWaitsInGameTime) {
  GameObject& a = rt.activeScene().CreateObject("A");
  platform::Ref<GameObject> ra = &a;
  rt.Destroy(a, 0.5f);
  // 29 frames are about 0.483 s, just short of the delay. The two below reach 0.517 s, which
  // leaves room for rounding at the 30-frame mark.
  for (int i = 0; i < 29; ++i) rt.Frame(1.0 / 60);
  EXPECT_TRUE(ra);
  rt.Frame(1.0 / 60);
  rt.Frame(1.0 / 60);
  EXPECT_FALSE(ra);
}

TEST_F(Lifecycle, ObjectsKeptAcrossSceneLoads) {
  rt.SetSceneList({"Scenes/one", "Scenes/two"});
  // Stands in for reading a scene file: it puts one object, named after the scene, into the scene
  // it is given.
  rt.SetSceneLoader([](platform::Scene& scene) {
    scene.CreateObject("from " + scene.name()).AddComponent<Recorder>();
    return true;
  });
  ASSERT_TRUE(rt.LoadSceneNow(0));
  GameObject& keeper = rt.activeScene().CreateObject("Keeper");
  rt.DontDestroyOnLoad(keeper);
  platform::Ref<GameObject> kept = &keeper;
  // The scene's name is the last part of its listed path, so "Scenes/one" yields "from one".
  platform::Ref<GameObject> first = rt.activeScene().Find("from one");
  ASSERT_TRUE(first);
  rt.RequestLoadScene(1);
  EXPECT_EQ(rt.activeScene().buildIndex(), 0) << "loads are deferred to the end of the frame";
  rt.Frame(1.0 / 60);
  EXPECT_EQ(rt.activeScene().buildIndex(), 1);
  // The object of the old scene is gone, while the one marked with DontDestroyOnLoad lives on
  // under the same handle.
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
  EXPECT_EQ(rt.BuildIndexOf("Scenes/two"), 1);
  EXPECT_EQ(rt.BuildIndexOf("Scenes/three"), -1);
}

}  // namespace
