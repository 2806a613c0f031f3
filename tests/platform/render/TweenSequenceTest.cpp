/*
 * Drives tween sequences through a real runtime in fixed steps of a sixtieth of a second and
 * checks what has happened after an exact number of frames. The tests read two things: the
 * animated values on the panel and its children, and a journal of strings that the completion
 * callbacks append to, which shows their order and that none runs twice. Most of the tests play
 * the same opening animation and then pause, complete, kill or disturb it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::Component;
using platform::Ease;
using platform::GameObject;
using platform::Runtime;
using platform::Sequence;
using platform::Transform;
using platform::Tween;
using platform::TweenSystem;
using platform::Vector3;
using ::testing::ElementsAre;
namespace tween = platform::tween;

namespace {

// At this step 0.3 s is 18 frames and 0.4 s is 24, so the whole opening takes 42.
constexpr double kFrame = 1.0 / 60;

class Panel : public Component {
 public:
  // Starts with zero alpha, so that the fade to 1 has a visible course.
  Color color{1, 1, 1, 0};
};

// A panel whose own image fades in over 0.3 s, then whose two children grow together from 0 to 1
// over 0.4 s: the way the game's win and game-over panels open.
class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& go = rt.activeScene().CreateObject("Panel");
    panel = &go.AddComponent<Panel>();
    for (const char* name : {"A", "B"}) {
      Transform& c = rt.activeScene().CreateObject(name, &go.transform()).transform();
      c.SetLocalScale({0, 0, 0});
      children.push_back(&c);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  // Pausing first and playing last keeps the sequence from advancing while it is put together. The
  // second Scale is joined, so it shares the first one's start and the total stays 0.7 s instead
  // of 1.1 s.
  Sequence Opening() {
    Sequence s = tween::Sequence();
    s.Pause();
    s.OnComplete([this] { journal.push_back("opened"); });
    s.Append(tween::Fade(*panel, 1.f, 0.3f).OnComplete([this] { journal.push_back("faded"); }));
    s.Append(tween::Scale(*children[0], 1.f, 0.4f).SetEase(Ease::Linear));
    s.Join(tween::Scale(*children[1], 1.f, 0.4f).SetEase(Ease::Linear));
    s.Play();
    return s;
  }

  Runtime rt;
  // Must stay below rt: members are built in order of declaration, and this one takes the runtime
  // in its constructor.
  TweenSystem tweens{rt};
  Panel* panel = nullptr;
  std::vector<Transform*> children;
  std::vector<std::string> journal;
};

TEST_F(Sequences, AppendedPartsFollowEachOtherAndJoinedPartsRunTogether) {
  Sequence s = Opening();
  Frames(18);
  EXPECT_EQ(panel->color.a, 1.f);
  EXPECT_THAT(journal, ElementsAre("faded"));
  EXPECT_EQ(children[0]->localScale(), (Vector3{0, 0, 0}));
  Frames(12);
  // 12 of the 24 frames with linear easing give exactly half the scale.
  EXPECT_FLOAT_EQ(children[0]->localScale().x, 0.5f);
  EXPECT_EQ(children[0]->localScale(), children[1]->localScale());
  // Frame 41 of 42, the last one on which the sequence still plays.
  Frames(11);
  EXPECT_TRUE(s.IsPlaying());
  Frames(1);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(children[1]->localScale(), (Vector3{1, 1, 1}));
  Frames(30);
  EXPECT_THAT(journal, ElementsAre("faded", "opened"));
}

TEST_F(Sequences, APausedSequenceWaitsUntilPlayed) {
  Sequence s = Opening();
  s.Pause();
  // A full second, longer than the whole opening, yet nothing may move.
  Frames(60);
  EXPECT_EQ(panel->color.a, 0.f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  Frames(42);
  EXPECT_THAT(journal, ElementsAre("faded", "opened"));
}

TEST_F(Sequences, CompleteFinishesEveryPartInOrderAndKillFinishesNone) {
  Sequence s = Opening();
  Frames(5);
  s.Complete();
  EXPECT_THAT(journal, ElementsAre("faded", "opened"));
  EXPECT_EQ(children[0]->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(children[1]->localScale(), (Vector3{1, 1, 1}));

  journal.clear();
  // Complete left the scale and alpha at their end values, so both go back to zero before the
  // second run.
  children[0]->SetLocalScale({0, 0, 0});
  panel->color.a = 0;
  Sequence again = Opening();
  // 18 frames of fade and 6 of growth: "faded" is already in the journal, and the children stand
  // at about a quarter of their size when the kill comes.
  Frames(24);
  again.Kill();
  const Vector3 grown = children[0]->localScale();
  Frames(60);
  EXPECT_EQ(children[0]->localScale(), grown);
  EXPECT_THAT(journal, ElementsAre("faded"));
}

TEST_F(Sequences, IntervalsAndCallbacksTakeTheirPlaceOnTheTimeline) {
  Transform& t = *children[0];
  // Never told to play: it starts by itself, as the callback on the first frame shows.
  Sequence s = tween::Sequence();
  s.AppendCallback([&] { journal.push_back("first"); });
  s.Append(tween::LocalMoveX(t, 1.f, 0.25f).OnComplete([&] { journal.push_back("moved"); }));
  s.AppendInterval(0.25f);
  s.AppendCallback([&] { journal.push_back("after the pause"); });
  // The delay holds this move back, so x is still 1 at frame 30, when the callback before it
  // fires.
  s.Join(tween::LocalMoveX(t, 0.f, 0.25f).SetDelay(0.25f));
  s.OnComplete([&] { journal.push_back("done"); });
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("first"));
  Frames(14);
  EXPECT_THAT(journal, ElementsAre("first", "moved"));
  // Frame 29, one short of the 0.5 s at which the interval ends.
  Frames(14);
  EXPECT_THAT(journal, ElementsAre("first", "moved"));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("first", "moved", "after the pause"));
  EXPECT_EQ(t.localPosition().x, 1.f);
  Frames(30);
  EXPECT_THAT(journal, ElementsAre("first", "moved", "after the pause", "done"));
  EXPECT_EQ(t.localPosition().x, 0.f);
}

TEST_F(Sequences, APartWhoseTargetDiesDropsOutAndTheSequenceGoesOn) {
  Sequence s = Opening();
  // Two frames into the growth, so the child goes while its own tween is running.
  Frames(20);
  rt.Destroy(children[0]->gameObject());
  Frames(30);
  EXPECT_THAT(journal, ElementsAre("faded", "opened"));
  EXPECT_EQ(children[1]->localScale(), (Vector3{1, 1, 1}));
}

}  // namespace
