#include "game/Characters/Bee/BeeAnimator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using Characters::Bee::Bee;
using Characters::Bee::BeeAnimator;
using platform::SpriteRenderer;
using SpriteRef = std::shared_ptr<const platform::Sprite>;

SpriteRef Frame(int i) {
  std::string error;
  auto s = platform::Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="56"/>)",
      "frame " + std::to_string(i), error);
  EXPECT_TRUE(s) << error;
  return s;
}

class BeeAnimatorTest : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    Build();
    for (int i = 0; i < 4; ++i) frames.push_back(Frame(i));
    initial = Frame(9);
  }
  // A bee with its own renderer and, when asked, a fader on a child; the level's wing frames are
  // the first `count` of the four.
  void Make(std::size_t count, float toChangeFrame, float toFadeFrame, bool withFader) {
    auto& m = engine->BeeNestManager;
    m.beeAnimations.assign(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count));
    m.toChangeFrame = toChangeFrame;
    m.toFadeFrame = toFadeFrame;
    platform::GameObject& go = Child("Bee 1");
    own = &go.AddComponent<SpriteRenderer>();
    own->sprite = initial;
    Bee& bee = go.AddComponent<Bee>();
    bee.spriteRenderer = own;
    animator = &go.AddComponent<BeeAnimator>();
    if (withFader) {
      fader = &Child("Fader", &go).AddComponent<SpriteRenderer>();
      fader->color = {1, 1, 1, 0};
      animator->_fader = fader;
    }
  }
  // The frame index a renderer shows; -1 for the picture it started with.
  int Shown(const SpriteRenderer& r) const {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (r.sprite == frames[i]) return static_cast<int>(i);
    }
    return -1;
  }
  // Runs `n` frames, noting each change of what the bee's own renderer shows.
  std::vector<int> Watch(int n) {
    std::vector<int> seen;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      const int s = Shown(*own);
      if (seen.empty() ? s != -1 : s != seen.back()) seen.push_back(s);
    }
    return seen;
  }

  platform::TweenSystem tweens{rt};
  std::vector<SpriteRef> frames;
  SpriteRef initial;
  SpriteRenderer* own = nullptr;
  SpriteRenderer* fader = nullptr;
  BeeAnimator* animator = nullptr;
};

struct CycleCase {
  const char* name;
  std::size_t count;
  float toChangeFrame;
  int frames;
  std::vector<int> seen;  // consecutive changes of the shown frame
};

class WingCycle : public BeeAnimatorTest, public ::testing::WithParamInterface<CycleCase> {};

// Without a fader the picture switches at each change; the first change shows frame 1.
TEST_P(WingCycle, ShowsTheFramesInTurn) {
  const CycleCase& c = GetParam();
  Make(c.count, c.toChangeFrame, 0.2f, false);
  EXPECT_EQ(Watch(c.frames), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, WingCycle,
                         ::testing::Values(
                             // A change every 0.2 s: about 5 changes in 66 frames (1.1 s).
                             CycleCase{"FourFrames", 4, 0.2f, 66, {1, 2, 3, 0, 1}},
                             CycleCase{"OneFrame", 1, 0.2f, 66, {0}},
                             // With toChangeFrame 0 the frame changes every frame.
                             CycleCase{"EveryFrame", 4, 0, 6, {1, 2, 3, 0, 1, 2}},
                             CycleCase{"EveryFrameBelowZero", 3, -1, 4, {1, 2, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeeAnimatorTest, EveryFrameWithOneFrameShowsThatFrame) {
  Make(1, 0, 0.2f, false);
  Frames(5);
  EXPECT_EQ(Shown(*own), 0);
}

// With a fader the next frame fades in on the fader; when the fade is over the bee's own renderer
// shows it and the fader is transparent white again.
TEST_F(BeeAnimatorTest, CrossFadesThroughTheFader) {
  Make(4, 0.2f, 0.1f, true);
  own->flipX = true;
  while (Shown(*fader) != 1) Frames(1);
  EXPECT_EQ(Shown(*own), -1);
  EXPECT_LT(fader->color.a, 1.f);
  EXPECT_TRUE(fader->flipX) << "the fader shows the frame the way the bee shows itself";
  Frames(7);  // past the 0.1 s fade
  EXPECT_EQ(Shown(*own), 1);
  EXPECT_EQ(fader->color, (platform::Color{1, 1, 1, 0}));
}

// A change that comes while a fade still plays stops it: only the newest fade completes.
TEST_F(BeeAnimatorTest, ANewFrameStopsTheFadeInProgress) {
  Make(4, 0.1f, 0.3f, true);
  while (Shown(*fader) != 2) Frames(1);
  engine->BeeNestManager.toChangeFrame = 100;  // no further change
  const std::vector<int> seen = Watch(30);
  EXPECT_EQ(seen, (std::vector<int>{2})) << "frame 1's fade never completed";
}

TEST_F(BeeAnimatorTest, EmptyWingFramesSkipTheChange) {
  Make(0, 0.05f, 0.05f, true);
  Frames(30);
  EXPECT_EQ(own->sprite, initial);
  EXPECT_EQ(fader->sprite, nullptr);
}

// A fade whose fader or bee picture is gone touches neither: it dies with the fader, and its
// completion reaches the bee's renderer only while it exists.
TEST_F(BeeAnimatorTest, FadesNeverTouchARendererThatIsGone) {
  Make(4, 0.2f, 0.3f, true);
  while (Shown(*fader) != 1) Frames(1);
  rt.Destroy(fader->gameObject());
  // Frame 1's fade died with its fader; without one the later frames switch at once.
  EXPECT_EQ(Watch(30), (std::vector<int>{2, 3}));

  Make(4, 0.2f, 0.3f, true);
  while (Shown(*fader) != 1) Frames(1);
  rt.Destroy(*own);
  Frames(30);
  EXPECT_EQ(animator->gameObject().name(), "Bee 1");
}

}  // namespace
}  // namespace leveltest
