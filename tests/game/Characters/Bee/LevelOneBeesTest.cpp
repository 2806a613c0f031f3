#include <gtest/gtest.h>

#include <string>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Bee/BeeAnimator.h"
#include "game/Characters/Bee/BeeNest.h"
#include "game/Engine/GameEngine.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/LevelSceneRig.h"

namespace {

using Characters::Bee::Bee;
using Characters::Bee::BeeAction;

// The first level as the game loads it, with the shipped collision settings.
class LevelOneBeesTest : public leveltest::LevelSceneRig {
 protected:
  void SetUp() override {
    LevelSceneRig::SetUp();
    ASSERT_TRUE(platform::PhysicsWorld::LoadSettings(std::string(INKSHIELD_ASSETS_DIR) +
                                                     "/settings/physics.json"));
    ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
    Frames(2);
    engine = Engine::GameEngine::Engine;
    ASSERT_NE(engine, nullptr);
  }
  void TearDown() override {
    platform::CollisionMatrix::Reset();
    LevelSceneRig::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
  }
  platform::GameObject& Find(const char* path) {
    platform::GameObject* go = rt.activeScene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }

  Engine::GameEngine* engine = nullptr;
};

// The nest's twig rests on the branch: the branch's picture spans the nest's x and its bark runs
// along the nest's top.
TEST_F(LevelOneBeesTest, TheNestHangsFromTheBranch) {
  const platform::Transform& nest = Find("Level/Environment/BeeNest").transform();
  const platform::Transform& branch = Find("Level/Environment/Branch").transform();
  const auto* picture = branch.gameObject().GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  const platform::Vector2 half = picture->sprite->size() * 0.5f;
  const platform::Vector3 n = nest.position();
  const platform::Vector3 b = branch.position();
  EXPECT_GT(n.x, b.x - half.x);
  EXPECT_LT(n.x, b.x + half.x);
  const float nestTop =
      n.y + nest.gameObject().GetComponent<platform::SpriteRenderer>()->sprite->size().y * 0.5f;
  EXPECT_NEAR(b.y, nestTop, 0.1f);
}

// When the line is finished the nest releases its four bees one by one at its entrance; they
// flap their wings, and before long every one of them is after the capybara (attacking, or
// fleeing from a bounce off another bee before it attacks again).
TEST_F(LevelOneBeesTest, TheNestReleasesBeesThatAttackTheCapybara) {
  ASSERT_EQ(engine->capybaras.size(), 1u);
  Characters::Capybara* capybara = engine->capybaras[0];
  const platform::Transform& spawn = Find("Level/Environment/BeeNest/SpawnPoint").transform();
  int starts = 0;
  engine->OnStart.Add([&] { ++starts; });
  engine->drawer->OnEndedDrawing.Invoke();
  ASSERT_EQ(engine->bees.size(), 1u);
  EXPECT_EQ(engine->bees[0]->transform().position(), spawn.position());
  Frames(12);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(engine->bees.size(), 4u);
  EXPECT_EQ(engine->BeeNestManager.bees.size(), 4u);

  const Bee& first = *engine->bees[0];
  const auto apart = [&] {
    return platform::Vector2::Distance(first.transform().position().xy(),
                                       capybara->transform().position().xy());
  };
  const float startDistance = apart();
  const platform::Sprite* firstPicture = first.spriteRenderer->sprite.get();
  bool flapped = false;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    flapped |= first.spriteRenderer->sprite.get() != firstPicture;
  }
  for (const auto& ref : engine->bees) {
    const Bee& bee = *ref;
    EXPECT_TRUE(bee.name() == "Bee Plain" || bee.name() == "Bee Smart") << bee.name();
    EXPECT_NE(bee.gameObject().GetComponent<Characters::Bee::BeeAnimator>(), nullptr);
    EXPECT_NE(bee.currentAction(), BeeAction::Search);
    EXPECT_EQ(bee.Target(), capybara);
  }
  EXPECT_TRUE(flapped) << "the wings move";
  EXPECT_LT(apart(), startDistance - 2) << "it closes in";
}

}  // namespace
