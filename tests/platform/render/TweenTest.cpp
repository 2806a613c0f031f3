/*
 * Steps a runtime by sixtieths of a second and checks, at chosen frame counts, what tweens have
 * written to transforms and colours, what their handles report and how often their callbacks have
 * run. The shared fixture owns the runtime and a tween system built on it; the free functions in
 * the tween namespace start tweens without being handed either. A tween advances only while frames
 * are run, apart from calls such as Complete, Kill and KillAll, which take effect at once. Many
 * tests stop one frame short of an end and then run that frame, so a tween that is early or late
 * by a single frame fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::Component;
using platform::Ease;
using platform::GameObject;
using platform::Runtime;
using platform::Time;
using platform::Transform;
using platform::Tween;
using platform::TweenSystem;
using platform::Vector3;
namespace tween = platform::tween;

namespace {

// A duration in seconds times 60 gives the frame it ends on: 0.5 s is frame 30, 0.25 s is frame
// 15.
constexpr double kFrame = 1.0 / 60;

// The two ways a drawable exposes its colour: a field, or an accessor pair.
class Tinted : public Component {
 public:
  // Opaque at first, while the accessor variant below starts at alpha 0, so one fade test covers
  // both directions. The unequal channels make any unwanted change to red, green or blue visible.
  Color color{1, 0.5f, 0.25f, 1};
};
class TintedByAccessor : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

 private:
  Color color_{0.2f, 0.4f, 0.6f, 0};
};

class Tweening : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  Transform& MakeTransform(const char* name = "T") {
    return rt.activeScene().CreateObject(name).transform();
  }

  // Declared before the tween system, which takes it by reference, so it is built first and
  // destroyed last.
  Runtime rt;
  TweenSystem tweens{rt};
};

TEST_F(Tweening, HalfASecondEndsOnTheThirtiethFrameOnTheExactValue) {
  Transform& t = MakeTransform();
  int completions = 0;
  Tween move = tween::LocalMove(t, {0.7f, -0.3f, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  Frames(15);
  // 15 of 30 frames on a linear ease is half the way: 0.7 / 2 = 0.35.
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.35f);
  Frames(14);
  EXPECT_TRUE(move.IsPlaying());
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(move.IsActive());
  // Compared exactly, not nearly: the last frame has to leave the end value itself, without
  // interpolation error.
  EXPECT_EQ(t.localPosition(), (Vector3{0.7f, -0.3f, 0}));
  // Another full duration shows that the completion is not repeated.
  Frames(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, DelayHoldsTheStartValueWhichIsReadWhenTheDelayEnds) {
  Transform& t = MakeTransform();
  Tween grow = tween::Scale(t, 3.f, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(10);
  EXPECT_TRUE(grow.IsPlaying());
  EXPECT_EQ(t.localScale(), (Vector3{1, 1, 1}));
  // Whatever the scale is when the delay runs out is where the tween starts from.
  t.SetLocalScale({2, 2, 2});
  // 21 frames in all is 0.35 s, so the run is 0.1 / 0.25 = 40 % done: 2 + 0.4 * (3 - 2) = 2.4. Had
  // the start been read at creation, the result would be 1 + 0.4 * 2 = 1.8.
  Frames(5 + 6);  // the rest of the delay, then 0.1 s of the run
  EXPECT_FLOAT_EQ(t.localScale().x, 2.4f);
  Frames(8);
  EXPECT_TRUE(grow.IsPlaying());
  Frames(1);
  EXPECT_EQ(t.localScale(), (Vector3{3, 3, 3}));
}

TEST_F(Tweening, EveryEaseStartsAtZeroAndEndsAtOneAndTheDefaultIsOutQuad) {
  struct Case {
    Ease ease;
    // Eased value at input 0.5, for example 1 - 0.5 * 0.5 = 0.75 for OutQuad. The InBack and
    // OutBack values lie outside 0..1, so an ease must not be clamped.
    float half;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289322f}, {Ease::OutSine, 0.70710677f},
      {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(platform::ApplyEase(c.ease, 0.f), 0.f);
    EXPECT_EQ(platform::ApplyEase(c.ease, 1.f), 1.f);
    EXPECT_NEAR(platform::ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
  }
  EXPECT_EQ(platform::kDefaultEase, Ease::OutQuad);
  Transform& t = MakeTransform();
  // No ease is set here, so half the time gives 0.75 only if new tweens really take the default; a
  // linear one would give 0.5.
  tween::LocalMoveX(t, 1.f, 0.5f);
  Frames(15);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.75f);
}

TEST_F(Tweening, CompleteRunsTheCompletionOnceAndKillRunsNone) {
  Transform& t = MakeTransform();
  // One entry per run of the completion: the length counts the runs, the value says whether the
  // handle still reported playing inside it.
  std::vector<bool> playingInside;
  Tween a = tween::LocalMoveX(t, 2.f, 1.f).SetDelay(0.5f);
  // Attached in a separate statement because the callback reads a, which must already hold the
  // handle by the time it runs.
  a.OnComplete([&] { playingInside.push_back(a.IsPlaying()); });
  Frames(3);
  // Completing during the delay still writes the end value.
  a.Complete();
  EXPECT_EQ(t.localPosition().x, 2.f);
  // What a cross-fade's stop does: complete it, then kill it; the completion has run once.
  a.Complete();
  a.Kill();
  // 1.5 s, the whole delay plus the whole duration, so a completion still pending would have shown
  // up.
  Frames(90);
  EXPECT_EQ(playingInside, std::vector<bool>{false});

  int killedCompletions = 0;
  Tween b =
      tween::LocalMoveX(t, 4.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++killedCompletions; });
  // The move starts at 2, where the first tween left x, and is halfway to 4 after 30 of its 60
  // frames. Kill leaves the value at 3 instead of finishing or undoing the move.
  Frames(30);
  b.Kill();
  Frames(60);
  EXPECT_FLOAT_EQ(t.localPosition().x, 3.f);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(killedCompletions, 0);
  // A handle to nothing is harmless.
  Tween none;
  none.Complete();
  none.Kill();
  EXPECT_FALSE(none.IsPlaying());
}

TEST_F(Tweening, ATweenDiesWithItsTarget) {
  GameObject& go = rt.activeScene().CreateObject("Sprite");
  Tinted& sprite = go.AddComponent<Tinted>();
  int completions = 0;
  const auto done = [&] { ++completions; };
  // The first three are given something on the object to work on; the delayed call is not, so
  // SetTarget ties its life to the object.
  std::vector<Tween> all = {
      tween::Fade(sprite, 0.f, 0.5f).OnComplete(done),
      tween::Scale(go.transform(), 2.f, 0.5f).OnComplete(done),
      tween::ShakePosition(go.transform(), 0.5f, 1.f).OnComplete(done),
      tween::DelayedCall(0.5f, done, false).SetTarget(go),
  };
  // 10 of 30 frames, so the tweens are all in mid-run when their target is destroyed.
  Frames(10);
  rt.Destroy(go);
  Frames(1);
  for (const Tween& t : all) EXPECT_FALSE(t.IsActive());
  Frames(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, FadesChangeOnlyAlphaAndColourTweensTheWholeColour) {
  GameObject& go = rt.activeScene().CreateObject("Sprite");
  Tinted& field = go.AddComponent<Tinted>();
  TintedByAccessor& accessor = go.AddComponent<TintedByAccessor>();
  tween::Fade(field, 0.f, 0.25f);
  tween::Fade(accessor, 1.f, 0.25f);
  // The delay outlasts the 0.25 s fade on the same field, so the two never write the colour at the
  // same time.
  tween::ColorTo(field, Color{0, 0, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(field.color, (Color{1, 0.5f, 0.25f, 0}));
  EXPECT_EQ(accessor.color(), (Color{0.2f, 0.4f, 0.6f, 1}));
  // Set during the delay, so the colour tween starts from alpha 1. At frame 45 it is 0.25 s into
  // its 0.5 s, which halves both red and alpha.
  field.color.a = 1;
  Frames(30);
  EXPECT_FLOAT_EQ(field.color.r, 0.5f);
  EXPECT_FLOAT_EQ(field.color.a, 0.5f);
  Frames(15);
  EXPECT_EQ(field.color, (Color{0, 0, 0, 0}));
}

TEST_F(Tweening, LocalMoveXLeavesTheOtherAxesFree) {
  Transform& t = MakeTransform();
  t.SetLocalPosition({0, 5, 1});
  tween::LocalMoveX(t, 1.f, 0.5f);
  Frames(10);
  // Moves the other axes in mid-run. A tween that wrote back the whole vector it started from
  // would restore 5 and 1.
  t.SetLocalPosition({t.localPosition().x, -2, 3});
  Frames(20);
  EXPECT_EQ(t.localPosition(), (Vector3{1, -2, 3}));
}

TEST_F(Tweening, TimeScaleZeroFreezesGameTimeTweensOnly) {
  Transform& scaled = MakeTransform("Scaled");
  Transform& unscaled = MakeTransform("Unscaled");
  int realCalls = 0;
  int gameCalls = 0;
  tween::LocalMoveX(scaled, 1.f, 0.5f);
  tween::LocalMoveX(unscaled, 1.f, 0.5f).SetUpdate(true);
  tween::DelayedCall(
      0.3f, [&] { ++realCalls; }, true);
  tween::DelayedCall(
      0.3f, [&] { ++gameCalls; }, false);
  // Set before the first frame, so the game-time tweens make no progress at all until the scale is
  // raised again.
  Time::SetTimeScale(0);
  // 0.3 s of real time is 18 frames, so the call is due on the next one.
  Frames(17);
  EXPECT_EQ(realCalls, 0);
  Frames(1);
  EXPECT_EQ(realCalls, 1);
  Frames(12);
  EXPECT_EQ(unscaled.localPosition().x, 1.f);
  EXPECT_EQ(scaled.localPosition().x, 0.f);
  EXPECT_EQ(gameCalls, 0);
  Time::SetTimeScale(0.5f);
  // At half speed 0.3 s of game time takes 0.6 s, or 36 frames; none of the frozen time counts
  // towards it.
  Frames(35);
  EXPECT_EQ(gameCalls, 0);
  Frames(1);
  EXPECT_EQ(gameCalls, 1);
  EXPECT_EQ(realCalls, 1);
}

TEST_F(Tweening, ATweenStartedByACompletionRunsFromTheEndOfThatFrame) {
  // A there-and-back move chained through completions, as an eye that looks aside and back:
  // the second move starts counting where the first ended, so the chain takes 0.5 s in all.
  Transform& t = MakeTransform();
  bool back = false;
  tween::LocalMoveX(t, 1.f, 0.25f).OnComplete([&] {
    tween::LocalMoveX(t, 0.f, 0.25f).OnComplete([&] { back = true; });
  });
  Frames(15);
  EXPECT_EQ(t.localPosition().x, 1.f);
  // Frame 29 of 30. If the second move lost even one frame at the handover, it would not be
  // finished on the next.
  Frames(14);
  EXPECT_FALSE(back);
  EXPECT_GT(t.localPosition().x, 0.f);
  Frames(1);
  EXPECT_TRUE(back);
  EXPECT_EQ(t.localPosition().x, 0.f);
}

TEST_F(Tweening, ShakeStaysWithinItsStrengthAndEndsExactlyWhereItStarted) {
  struct Case {
    float duration;
    float strength;
    int vibrato;
    bool snapping;
    bool fadeOut;
  };
  const Case cases[] = {
      {0.2f, 0.004f, 10, false, true},
      {1.f, 0.5f, 30, false, false},
      {0.5f, 3.f, 10, true, true},
  };
  // A fixed seed makes the shakes the same on each run.
  platform::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    Transform& t = MakeTransform();
    // The x and y are not whole numbers, so snapped positions differ from the start and an inexact
    // return shows up.
    const Vector3 start{0.1f, -7.3f, 2};
    t.SetLocalPosition(start);
    Tween shake =
        tween::ShakePosition(t, c.duration, c.strength, c.vibrato, 90, c.snapping, c.fadeOut);
    bool moved = false;
    while (shake.IsPlaying()) {
      rt.Frame(kFrame);
      const Vector3 p = t.localPosition();
      // Without this a shake that never moved would pass the distance checks.
      moved = moved || !(p == start);
      EXPECT_EQ(p.z, start.z);
      if (!c.snapping) {
        EXPECT_LE(Vector3::Distance(p, start), c.strength * 1.001f + 1e-5f);
      } else if (shake.IsPlaying()) {
        // Checked only while playing, since the final frame puts back the unrounded start. The
        // strength limit is skipped for snapping because rounding may carry a position past it.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
      }
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t.localPosition(), start);
  }
}

TEST_F(Tweening, AShakeThatRestartsItselfKeepsReturningToItsStart) {
  Transform& t = MakeTransform();
  t.SetLocalPosition({1, 1, 0});
  int cycles = 0;
  // A named std::function, because a lambda has no name by which to pass itself on as its own
  // completion.
  std::function<void()> shake = [&] {
    // Four shakes run and the fifth call only stops the chain, hence a count of 5. They take 4 *
    // 0.2 = 0.8 s, or 48 of the 60 frames. Any error in the return would add up from one shake to
    // the next.
    if (++cycles > 4) return;
    tween::ShakePosition(t, 0.2f, 0.004f).OnComplete(shake);
  };
  shake();
  Frames(60);
  EXPECT_EQ(cycles, 5);
  EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(Tweening, KillAllStopsEverythingAndCanCompleteItFirst) {
  Transform& t = MakeTransform();
  int completions = 0;
  tween::LocalMoveX(t, 1.f, 1.f).OnComplete([&] { ++completions; });
  tween::DelayedCall(1.f, [&] { ++completions; });
  tween::Sequence().Append(tween::Scale(t, 2.f, 1.f)).AppendCallback([&] { ++completions; });
  Frames(5);
  tween::KillAll();
  Frames(120);
  EXPECT_EQ(completions, 0);
  // The scale was stopped somewhere on its way, but still evenly on both axes.
  EXPECT_EQ(t.localScale().x, t.localScale().y);
  EXPECT_LT(t.localScale().x, 2.f);

  // Declared outside the callback so that the handle can be examined after KillAll returns.
  Tween next;
  tween::LocalMoveX(t, 3.f, 1.f).OnComplete([&] {
    ++completions;
    next = tween::LocalMoveX(t, 5.f, 0.5f);
  });
  tween::Sequence().Append(tween::Scale(t, 2.f, 1.f)).AppendCallback([&] { ++completions; });
  Frames(5);
  tween::KillAll(true);
  // One from the move and one from the callback at the end of the sequence. The count was still 0,
  // as the killed group above added nothing.
  EXPECT_EQ(completions, 2);
  // The completion has already started a move towards 5, but no frame has run since, so x is still
  // the completed value.
  EXPECT_EQ(t.localPosition().x, 3.f);
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  // What a completion starts is new and survives.
  EXPECT_TRUE(next.IsPlaying());
}

}  // namespace
