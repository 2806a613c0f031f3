// Cost of one level step with live bees (their behaviour, their bodies and their wing animation)
// beside bare Box2D stepping the same world: the same walls, the same capybara block and the same
// circles, each driven straight at the capybara as the bees steer themselves.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Bee/BeeNest.h"
#include "game/Characters/Capybara.h"
#include "game/Engine/GameEngine.h"
#include "game/GameTypes.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenSystem.h"

namespace {

using platform::Vector2;

constexpr float kStep = 0.02f;
// The bee template's body and flight.
constexpr float kBeeRadius = 0.26f;
constexpr float kBeeMass = 0.2f;
constexpr float kBeeSpeed = 3.2f;

struct Block {
  Vector2 centre;
  Vector2 half;
};
// The screen's frame (floor, walls, ceiling) and the capybara's block on the floor.
const std::vector<Block>& Walls() {
  static const std::vector<Block> blocks = {{{0, -10.5f}, {6, 0.5f}},
                                            {{-6.1f, 0}, {0.5f, 11}},
                                            {{6.1f, 0}, {0.5f, 11}},
                                            {{0, 10.5f}, {6, 0.5f}}};
  return blocks;
}
const Block kCapybara{{-2.5f, -9}, {0.6f, 0.9f}};
const Vector2 kNest{3.4f, 6.2f};

// A level of the game's own kind: the controller with the wing frames, the walls, a capybara,
// and a nest whose `bees` bees have all been released and are flying.
class BeeLevel {
 public:
  explicit BeeLevel(int bees) {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR);
    platform::PhysicsWorld::LoadSettings(std::string(INKSHIELD_ASSETS_DIR) +
                                         "/settings/physics.json");
    rt.AddSystem(world);
    rt.AddSystem(tweens);
    platform::Scene& scene = rt.activeScene();
    engine = &scene.CreateObject("Level").AddComponent<Engine::GameEngine>();
    for (int i = 0; i < 4; ++i) {
      std::string error;
      engine->BeeNestManager.beeAnimations.push_back(platform::Assets::Load<platform::Sprite>(
          "sprites/bee/wing_" + std::to_string(i) + ".svg", error));
    }
    for (const Block& b : Walls()) {
      platform::GameObject& go = scene.CreateObject("Wall");
      go.transform().SetPosition(b.centre);
      go.AddComponent<platform::BoxCollider>().size = b.half * 2.0f;
    }
    platform::GameObject& capybara = scene.CreateObject("Capybara");
    capybara.transform().SetPosition(kCapybara.centre);
    capybara.AddComponent<platform::BoxCollider>().size = kCapybara.half * 2.0f;
    engine->capybaras.emplace_back(&capybara.AddComponent<Characters::Capybara>());

    rt.BeginCreationBatch();
    platform::GameObject& nestObject = scene.CreateObject("BeeNest");
    nestObject.transform().SetPosition(kNest);
    auto& nest = nestObject.AddComponent<Characters::Bee::BeeNest>();
    std::string error;
    nest.beePrefab = platform::Assets::Load<platform::Template>("templates/Bee.json", error);
    nest.beeCount = bees;
    nest.delayToSpawn = 0.001f;
    rt.EndCreationBatch();
    rt.Frame(kStep);
    nest.Activate();
    // Every bee out, set up, and past its first attack delay.
    for (int i = 0; i < bees + 100; ++i) rt.Frame(kStep);
  }
  ~BeeLevel() {
    rt.DestroyAllObjects();
    rt.RemoveSystem(tweens);
    rt.RemoveSystem(world);
  }

  platform::Runtime rt;
  platform::PhysicsWorld world;
  platform::TweenSystem tweens{rt};
  Engine::GameEngine* engine = nullptr;
};

// One frame of 0.02 s: one physics step with its contacts, every bee's frame, routines and tweens.
void BM_LevelStepWithBees(benchmark::State& state) {
  BeeLevel level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.rt.Frame(kStep);
  state.counters["bees"] = static_cast<double>(level.engine->BeeNestManager.bees.size());
}
BENCHMARK(BM_LevelStepWithBees)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

b2Body* StaticBox(b2World& world, const Block& b) {
  b2BodyDef def;
  def.position = {b.centre.x, b.centre.y};
  b2PolygonShape shape;
  shape.SetAsBox(b.half.x, b.half.y);
  b2Body* body = world.CreateBody(&def);
  body->CreateFixture(&shape, 0.0f);
  return body;
}

// The same world in bare Box2D, its circles starting where the level's bees are when its
// measurement begins.
void BM_Box2DStepWithBees(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Vector2> starts;
  {
    BeeLevel level(count);
    for (const auto& bee : level.engine->BeeNestManager.bees) {
      starts.push_back(bee->transform().position().xy());
    }
  }
  b2World world({0, -9.81f});
  for (const Block& b : Walls()) StaticBox(world, b);
  StaticBox(world, kCapybara);
  std::vector<b2Body*> bees;
  for (const Vector2 p : starts) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.gravityScale = 0;
    def.fixedRotation = true;
    b2CircleShape shape;
    shape.m_radius = kBeeRadius;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&shape, kBeeMass / (b2_pi * kBeeRadius * kBeeRadius));
    bees.push_back(body);
  }
  const b2Vec2 target{kCapybara.centre.x, kCapybara.centre.y};
  for (auto _ : state) {
    for (b2Body* bee : bees) {
      b2Vec2 d = target - bee->GetPosition();
      d.Normalize();
      bee->SetLinearVelocity(kBeeSpeed * d);
    }
    world.Step(kStep, platform::PhysicsWorld::kVelocityIterations,
               platform::PhysicsWorld::kPositionIterations);
  }
  state.counters["bees"] = static_cast<double>(bees.size());
}
BENCHMARK(BM_Box2DStepWithBees)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
