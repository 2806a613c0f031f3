/*
 * Steps particle bursts through the runtime at 60 frames a second and checks their motion,
 * repeatability and fading. Lifetimes are chosen so that whole numbers of frames land on the half
 * and the end of a particle's life. AddBurst places the system, and the render scene supplies the
 * runtime and the pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/RenderTestScene.h"

namespace {

using platform::ParticleSystem;

class RenderParticleTest : public rendertest::RenderScene {
 protected:
  ParticleSystem& AddBurst(platform::Vector3 at) {
    platform::GameObject& go = rt.activeScene().CreateObject("burst");
    go.transform().SetPosition(at);
    return go.AddComponent<ParticleSystem>();
  }
};

TEST_F(RenderParticleTest, BurstFliesOutFallsAndIsGoneAfterItsLifetime) {
  ParticleSystem& p = AddBurst({1, 2, 0});
  p.burstCount = 12;
  p.startSpeed = 4;
  p.startLifetime = 0.5f;
  // The scene gets a frame to start, which by default must not set off the burst.
  rt.Frame(1.0 / 60);
  EXPECT_FALSE(p.isPlaying());
  p.Play();
  ASSERT_EQ(p.particles().size(), 12u);
  std::vector<platform::Vector2> start;
  for (const auto& q : p.particles()) {
    EXPECT_EQ(q.position, (platform::Vector3{1, 2, 0}));
    // Speeds spread from half of startSpeed up to all of it, here 2 to 4.
    const float speed = q.velocity.Magnitude();
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 4 + 1e-4f);
    start.push_back(q.velocity);
  }
  // 15 frames are 0.25 s, half the lifetime, so gravity has acted for 0.25 s on y alone.
  for (int i = 0; i < 15; ++i) rt.Frame(1.0 / 60);
  ASSERT_TRUE(p.isPlaying());
  for (std::size_t i = 0; i < start.size(); ++i) {
    const auto& q = p.particles()[i];
    EXPECT_FLOAT_EQ(q.velocity.x, start[i].x);
    EXPECT_NEAR(q.velocity.y, start[i].y - ParticleSystem::kGravity * 0.25f, 1e-4f);
  }
  for (int i = 0; i < 15; ++i) rt.Frame(1.0 / 60);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(RenderParticleTest, SeededBurstsRepeat) {
  ParticleSystem& p = AddBurst({});
  platform::Random::Seed(7);
  p.Play();
  // A copy, so that the second burst cannot overwrite it.
  const auto first = p.particles();
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  platform::Random::Seed(7);
  p.Play();
  ASSERT_EQ(p.particles().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(p.particles()[i].velocity, first[i].velocity);
  }
}

TEST_F(RenderParticleTest, ParticlesFadeOutOnScreen) {
  ParticleSystem& p = AddBurst({-1, -1, 0});
  p.burstCount = 1;
  p.startSpeed = 0;
  p.gravityModifier = 0;
  // Size 1 reaches from -1.5 to -0.5, so the probe at -0.4 misses; scaled by 1.4 the edge moves to
  // -0.3 and covers it.
  p.startSize = 1;
  p.startLifetime = 1;
  p.playOnAwake = true;
  rt.Frame(1.0 / 60);  // the scene start plays it, then it ages one frame
  Draw();
  EXPECT_GE(At(-1, -1).r, 250);
  EXPECT_EQ(At(-0.4f, -1).r, 0);
  p.transform().SetLocalScale({1.4f, 1.4f, 1});
  Draw();
  EXPECT_GE(At(-0.4f, -1).r, 250);
  p.transform().SetLocalScale({1, 1, 1});
  // With the first frame this makes 30, or 0.5 s of a 1 s life: half of 255 is about 128.
  for (int i = 0; i < 29; ++i) rt.Frame(1.0 / 60);
  Draw();
  EXPECT_NEAR(At(-1, -1).r, 128, 2);
  for (int i = 0; i < 30; ++i) rt.Frame(1.0 / 60);
  Draw();
  EXPECT_EQ(At(-1, -1).r, 0);
}

}  // namespace
