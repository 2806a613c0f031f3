// Cost of the physics layer beside bare Box2D doing the same work: turning a drawn stroke's
// outline into shapes, and stepping a level with the stroke, 40 force-driven small bodies and a
// static frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/Band.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/PolygonDecomposer.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::Vector2;

// Shared by BM_LayerStep and BM_Box2DStep, which both take their start places from SmallBodyStart
// and their forces from Push. A change to the count, the places or the pushes therefore reaches
// both worlds, and the two step times stay comparable.
constexpr int kSmallBodies = 40;

// 400 points: a wavy stroke of 200 points, 0.1 m wide, about 6 m long.
std::vector<Vector2> BandOutline() {
  std::vector<Vector2> centre;
  for (int i = 0; i < 200; ++i) {
    // Dividing by 199 rather than 200 puts the last point exactly at the far end: i = 0 gives x =
    // -3 and i = 199 gives x = 3.
    const float x = -3.0f + 6.0f * static_cast<float>(i) / 199.0f;
    centre.push_back({x, 1.0f + 0.4f * std::sin(x * 2.0f)});
  }
  // The width passed here is half the band's: 0.05 to either side gives 0.1 m. Two outline points
  // for every centre point give the 400.
  return Band(centre, 0.05f);
}

// The static frame of a level: floor, walls, ceiling and two ledges (centre, half size).
struct Block {
  Vector2 centre;
  // Half extents, as b2PolygonShape::SetAsBox takes them. The layer's BoxCollider takes full
  // sizes, so BM_LayerStep doubles this: the floor's {5, 0.5} becomes a 10 x 1 box.
  Vector2 half;
};
const std::vector<Block>& Level() {
  // The outer four blocks leave a room of 9 x 9 inside: the floor's centre at y = -5 plus its half
  // height of 0.5 puts its top at -4.5. The stroke starts between the heights of the two ledges.
  static const std::vector<Block> blocks = {{{0, -5}, {5, 0.5f}}, {{-5, 0}, {0.5f, 5}},
                                            {{5, 0}, {0.5f, 5}},  {{0, 5}, {5, 0.5f}},
                                            {{-2, 2}, {1, 0.1f}}, {{2, -1}, {1, 0.1f}}};
  return blocks;
}

// Five descending heights, repeated along x, so 40 bodies fit under the ceiling: i = 7 starts at
// {-2.6, 3.3}, and i = 39 at {3.8, 3.1}. Neighbours on one descent are about 0.224 apart, less
// than the 0.24 diameter of the circles, so the first step already has contacts to solve.
Vector2 SmallBodyStart(int i) {
  return {-4.0f + 0.2f * static_cast<float>(i), 3.5f - 0.1f * static_cast<float>(i % 5)};
}

// A fixed sequence of pushes, the same for both worlds.
Vector2 Push(int body, int64_t step) {
  // Hashing the body and step numbers, with unsigned arithmetic that wraps, needs no generator
  // state, so the order of calls can't change a push.
  uint32_t h = static_cast<uint32_t>(body) * 2654435761u ^ static_cast<uint32_t>(step) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The remainder is 0 to 6282, so the angle covers almost one full turn in steps of 0.001 radian.
  // The push is 3 in that direction plus 1.5 upward: body 0 at step 0 hashes to 0 and gets {3,
  // 1.5}.
  const float angle = static_cast<float>(h % 6283u) * 0.001f;
  return {3.0f * std::cos(angle), 3.0f * std::sin(angle) + 1.5f};
}

void BM_DecomposeBandOutline(benchmark::State& state) {
  // Built outside the loop, so the time is that of the decomposition and not of the sines and the
  // band.
  const std::vector<Vector2> outline = BandOutline();
  for (auto _ : state) {
    auto pieces = platform::PolygonDecomposer::Decompose({outline});
    benchmark::DoNotOptimize(pieces.data());
  }
}
BENCHMARK(BM_DecomposeBandOutline)->Unit(benchmark::kMicrosecond);

// The layer's whole road for a new stroke: decomposition, validation and the body's fixtures.
void BM_LayerBandCollider(benchmark::State& state) {
  platform::log::SetQuiet(true);
  platform::Runtime rt;
  platform::PhysicsWorld world;
  const std::vector<Vector2> outline = BandOutline();
  for (auto _ : state) {
    platform::GameObject& line = rt.activeScene().CreateObject("DrawingLine");
    line.AddComponent<platform::PolygonCollider>().SetPath(0, outline);
    line.AddComponent<platform::Rigidbody>();
    // Still inside the timed part, because the shapes handed to the components above are brought
    // into the Box2D world here. The removal below runs while the timer is paused.
    world.Sync();
    state.PauseTiming();
    // A step empties Box2D's buffer of moved proxies, which otherwise grows with every
    // iteration and makes each removal slower.
    world.box2d().Step(0, 1, 1);
    rt.Destroy(line);
    rt.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LayerBandCollider)->Unit(benchmark::kMicrosecond);

// Bare Box2D given the same convex pieces ready made: only the fixtures and the mass.
void BM_Box2DBandFixtures(benchmark::State& state) {
  // Decomposed once before the loop, which leaves that cost out of the figure to set beside
  // BM_LayerBandCollider.
  const auto pieces = platform::PolygonDecomposer::Decompose({BandOutline()});
  b2World world({0, -9.81f});
  for (auto _ : state) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    for (const auto& piece : pieces) {
      std::vector<b2Vec2> vs;
      for (Vector2 p : piece) vs.push_back({p.x, p.y});
      b2PolygonShape shape;
      shape.Set(vs.data(), static_cast<int32>(vs.size()));
      // With density 0, CreateFixture doesn't recompute the body's mass. The real density is set
      // afterwards and the mass worked out once for all pieces, instead of once per added piece.
      body->CreateFixture(&shape, 0.0f);
    }
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(1);
    // SetDensity doesn't touch the body's mass by itself, so this call is what makes the new
    // densities count.
    body->ResetMassData();
    state.PauseTiming();
    // The same untimed emptying of the moved-proxy buffer as in BM_LayerBandCollider. DestroyBody
    // then takes the fixtures with it, so the next iteration starts with an empty world.
    world.Step(0, 1, 1);
    world.DestroyBody(body);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Box2DBandFixtures)->Unit(benchmark::kMicrosecond);

void BM_LayerStep(benchmark::State& state) {
  platform::log::SetQuiet(true);
  platform::Runtime rt;
  platform::PhysicsWorld world;
  platform::Scene& scene = rt.activeScene();
  for (const Block& b : Level()) {
    platform::GameObject& go = scene.CreateObject("wall");
    go.transform().SetPosition(b.centre);
    go.AddComponent<platform::BoxCollider>().size = b.half * 2.0f;
  }
  platform::GameObject& line = scene.CreateObject("DrawingLine");
  line.AddComponent<platform::PolygonCollider>().SetPath(0, BandOutline());
  line.AddComponent<platform::Rigidbody>();
  std::vector<platform::Rigidbody*> bodies;
  for (int i = 0; i < kSmallBodies; ++i) {
    platform::GameObject& go = scene.CreateObject("Bee ");
    go.transform().SetPosition(SmallBodyStart(i));
    go.AddComponent<platform::CircleCollider>().radius = 0.12f;
    auto& rb = go.AddComponent<platform::Rigidbody>();
    // No gravity and no turning, matched by gravityScale and fixedRotation in BM_Box2DStep. The
    // pushes and contacts alone move these bodies.
    rb.gravityScale = 0;
    rb.SetFreezeRotation(true);
    bodies.push_back(&rb);
  }
  int64_t step = 0;
  for (auto _ : state) {
    // The forces are applied again before every step, since Box2D clears them once a step is done.
    for (int i = 0; i < kSmallBodies; ++i) bodies[i]->AddForce(Push(i, step));
    world.PhysicsStep(0.02f);
    ++step;
  }
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond);

void BM_Box2DStep(benchmark::State& state) {
  b2World world({0, -9.81f});
  for (const Block& b : Level()) {
    b2BodyDef def;
    def.position = {b.centre.x, b.centre.y};
    b2PolygonShape shape;
    shape.SetAsBox(b.half.x, b.half.y);
    // A default b2BodyDef is static, so these blocks need no density.
    world.CreateBody(&def)->CreateFixture(&shape, 0.0f);
  }
  {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* line = world.CreateBody(&def);
    for (const auto& piece : platform::PolygonDecomposer::Decompose({BandOutline()})) {
      std::vector<b2Vec2> vs;
      for (Vector2 p : piece) vs.push_back({p.x, p.y});
      b2PolygonShape shape;
      shape.Set(vs.data(), static_cast<int32>(vs.size()));
      line->CreateFixture(&shape, 1.0f);
    }
  }
  std::vector<b2Body*> bodies;
  for (int i = 0; i < kSmallBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const Vector2 p = SmallBodyStart(i);
    def.position = {p.x, p.y};
    def.gravityScale = 0;
    def.fixedRotation = true;
    b2CircleShape shape;
    shape.m_radius = 0.12f;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&shape, 1.0f);
    bodies.push_back(body);
  }
  int64_t step = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSmallBodies; ++i) {
      const Vector2 f = Push(i, step);
      bodies[i]->ApplyForceToCenter({f.x, f.y}, true);
    }
    // The time step matches the layer's 0.02 s, with 8 velocity and 3 position iterations. The
    // iteration counts affect both cost and result, so they must agree with the layer's for a fair
    // comparison.
    world.Step(0.02f, 8, 3);
    ++step;
  }
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
