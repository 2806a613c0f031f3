// Cost of one level step with live bees (their behaviour, their bodies and their wing animation)
// beside bare Box2D stepping the same world: the same walls, the same capybara block and the same
// circles, each driven straight at the capybara as the bees steer themselves.
//
// The physics step alone is also measured beside bare Box2D stepping a copy of the level's own
// world (every body, fixture and layer filter as the level made them), both driven the same way,
// so that the two have the same contacts and the difference is the layer's own work: keeping
// Box2D in line with the components, writing poses back, tracking and telling contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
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
#include "platform/physics/CollisionMatrix.h"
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
const std::vector<Vector2> kNests = {{3.4f, 6.2f}, {-3.4f, 6.2f}, {0, 7.5f}};
constexpr int kBeesPerNest = 256;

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

    // A nest holds at most kBeesPerNest bees; more bees come from more nests along the top.
    rt.BeginCreationBatch();
    std::vector<Characters::Bee::BeeNest*> nests;
    for (int left = bees, i = 0; left > 0; left -= kBeesPerNest, ++i) {
      platform::GameObject& nestObject = scene.CreateObject("BeeNest");
      nestObject.transform().SetPosition(kNests[i % kNests.size()]);
      auto& nest = nestObject.AddComponent<Characters::Bee::BeeNest>();
      std::string error;
      nest.beePrefab = platform::Assets::Load<platform::Template>("templates/Bee.json", error);
      nest.beeCount = std::min(left, kBeesPerNest);
      nest.delayToSpawn = 0.001f;
      nests.push_back(&nest);
    }
    rt.EndCreationBatch();
    rt.Frame(kStep);
    for (auto* nest : nests) nest->Activate();
    // Every bee out, set up, and past its first attack delay.
    for (int i = 0; i < std::min(bees, kBeesPerNest) + 100; ++i) rt.Frame(kStep);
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
BENCHMARK(BM_LevelStepWithBees)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_Box2DStepWithBees)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Unit(benchmark::kMicrosecond);

// Every bee flies straight at the capybara, in both worlds alike.
b2Vec2 FlightFrom(b2Vec2 position) {
  b2Vec2 d = b2Vec2{kCapybara.centre.x, kCapybara.centre.y} - position;
  d.Normalize();
  return kBeeSpeed * d;
}

// The level's physics step only: the bees' behaviour is replaced by the straight flight above, so
// that a bare copy of the world can do exactly the same.
void BM_LevelPhysicsStep(benchmark::State& state) {
  BeeLevel level(static_cast<int>(state.range(0)));
  std::vector<platform::Rigidbody*> bees;
  for (const auto& bee : level.engine->BeeNestManager.bees) {
    bees.push_back(bee->gameObject().GetComponent<platform::Rigidbody>());
  }
  for (auto _ : state) {
    for (platform::Rigidbody* rb : bees) {
      const Vector2 p = rb->position();
      const b2Vec2 v = FlightFrom({p.x, p.y});
      rb->SetVelocity({v.x, v.y});
    }
    level.world.PhysicsStep(kStep);
  }
  state.counters["bees"] = static_cast<double>(bees.size());
  state.counters["contacts"] = static_cast<double>(level.world.box2d().GetContactCount());
}

// Steps a bare world's bees (its dynamic bodies) in straight flight, one step per iteration.
void StepBare(benchmark::State& state, b2World& world) {
  std::vector<b2Body*> bees;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody) bees.push_back(b);
  }
  for (auto _ : state) {
    for (b2Body* bee : bees) bee->SetLinearVelocity(FlightFrom(bee->GetPosition()));
    world.Step(kStep, platform::PhysicsWorld::kVelocityIterations,
               platform::PhysicsWorld::kPositionIterations);
  }
  state.counters["bees"] = static_cast<double>(bees.size());
  state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

// Bare Box2D stepping the level's own world: the same bodies, fixtures, filter and contacts, with
// the same history behind them, so that the difference is only the layer's work around the step.
// The layer's contact listener is taken off; Box2D alone is left.
void BM_Box2DStepOfLevel(benchmark::State& state) {
  BeeLevel level(static_cast<int>(state.range(0)));
  b2World& world = level.world.box2d();
  world.SetContactListener(nullptr);
  StepBare(state, world);
}

// A bare Box2D world made from the level's: bodies and fixtures in the order the level made them,
// with the layers turned into Box2D's own category and mask bits.
void CopyWorld(b2World& from, b2World& to) {
  std::vector<b2Body*> bodies;
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    b2Body* src = *it;
    b2BodyDef def;
    def.type = src->GetType();
    def.position = src->GetPosition();
    def.angle = src->GetAngle();
    def.linearVelocity = src->GetLinearVelocity();
    def.angularVelocity = src->GetAngularVelocity();
    def.linearDamping = src->GetLinearDamping();
    def.angularDamping = src->GetAngularDamping();
    def.fixedRotation = src->IsFixedRotation();
    def.bullet = src->IsBullet();
    def.awake = src->IsAwake();
    def.enabled = src->IsEnabled();
    def.gravityScale = src->GetGravityScale();
    b2Body* body = to.CreateBody(&def);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = src->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
      b2FixtureDef fd;
      fd.shape = (*f)->GetShape();
      fd.friction = (*f)->GetFriction();
      fd.restitution = (*f)->GetRestitution();
      fd.density = (*f)->GetDensity();
      fd.isSensor = (*f)->IsSensor();
      const int layer = (*f)->GetFilterData().categoryBits;
      fd.filter.categoryBits = static_cast<uint16>(1u << layer);
      fd.filter.maskBits = static_cast<uint16>(platform::CollisionMatrix::MaskOf(layer));
      body->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData md;
      src->GetMassData(&md);
      body->SetMassData(&md);
    }
  }
}

// The same world copied into a fresh Box2D world: the level's world is slower to step than this
// copy of itself (its contacts and proxies lie scattered after the swarm's arrival), so this
// shows what Box2D's own history costs, apart from the layer.
void BM_Box2DStepOfFreshCopy(benchmark::State& state) {
  b2World world({0, -9.81f});
  {
    BeeLevel level(static_cast<int>(state.range(0)));
    CopyWorld(level.world.box2d(), world);
  }
  StepBare(state, world);
}

// Both run the same number of steps from the same start, so that they pass through the same
// states: the swarm gathers on the capybara within it.
constexpr int kMeasuredSteps = 300;
BENCHMARK(BM_LevelPhysicsStep)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStepOfLevel)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStepOfFreshCopy)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
