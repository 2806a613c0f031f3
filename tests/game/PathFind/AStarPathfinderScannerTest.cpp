/*
 * Checks when a scanner rescans the path grid after a line has been drawn: at once, after 2
 * seconds, then every 4 seconds of real time. ScanTimes fires the end-of-drawing event, steps
 * frames and notes when the version of the grid changes, and ExpectTimes compares those moments
 * with the expected marks. Changes to the engine's state or to the scanner's object are made
 * through a callback between frames.
 */
#include "game/PathFind/AStarPathfinderScanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Time.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

class ScannerTest : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    rt.AddSystem(world);
    rt.AddSystem(tweens);
    Build();
    platform::GameObject& grid = rt.activeScene().CreateObject("Grid");
    finder = &grid.AddComponent<platform::PathFinder>();
    // A scan at the start would raise the grid's version before the line is finished and be
    // reported as a scan at 0.
    finder->scanOnStart = false;
    platform::GridGraph graph;
    graph.width = 4;
    graph.depth = 4;
    finder->graphs = {graph};
    drawer->gameObject().AddComponent<PathFind::AStarPathfinderScanner>();
    engine->shouldScan = true;
    Frames(1);
  }
  void TearDown() override {
    // The time scale is global, so the zero set by one test would otherwise reach the next.
    platform::Time::SetTimeScale(1);
    LevelRig::TearDown();
  }

  // Finishes the line and runs `seconds` of real time, calling `at` before each frame with the
  // seconds since the line was finished; returns those times of the frames that scanned.
  std::vector<double> ScanTimes(double seconds, const std::function<void(double)>& at = {}) {
    std::vector<double> times;
    const double start = platform::Time::realtimeSinceStartup();
    // Called before the event fires, so a case can already suppress the scan at 0.
    if (at) at(0);
    drawer->OnEndedDrawing.Invoke();
    // Counting starts from version 0, so a grid that was scanned earlier is reported at time 0.
    // The case below that expects no scan at 0 therefore has to run first.
    uint64_t seen = 0;
    for (;;) {
      const double t = platform::Time::realtimeSinceStartup() - start;
      if (finder->gridGraph()->version() != seen) {
        seen = finder->gridGraph()->version();
        times.push_back(std::round(t * 60) / 60);
      }
      if (t > seconds) break;
      if (at) at(t);
      Frames(1);
    }
    return times;
  }

  platform::PhysicsWorld world;
  platform::TweenSystem tweens{rt};
  platform::PathFinder* finder = nullptr;
};

// The scans land in the frame that passes each mark; at 60 frames a second that is within 1/60 s.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  // The tolerance of 1.5 / 60, or 0.025 s, covers the frame that passes the mark plus half a frame
  // of rounding.
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.5 / 60) << i;
}

TEST_F(ScannerTest, ScansWhenTheLineIsFinishedThenAfter2AndEvery4SecondsOfRealTime) {
  platform::log::Capture log;
  ExpectTimes(ScanTimes(14.5), {0, 2, 6, 10, 14});
  // Five scans leave a single message, so the log does not count the scans.
  EXPECT_EQ(log.Count("Scanning"), 1);
}

TEST_F(ScannerTest, AtATimeScaleOfZeroTheChainKeepsRealTime) {
  platform::Time::SetTimeScale(0);
  platform::log::Capture log;
  ExpectTimes(ScanTimes(10.5), {0, 2, 6, 10});
  EXPECT_EQ(log.Count("Scanning"), 1);
}

TEST_F(ScannerTest, TheChainRunsOnWhileScansAreOffAndEndsWithItsObject) {
  struct Case {
    const char* what;
    std::function<void(double)> at;
    std::vector<double> scans;
  };
  // Marks stay at 0, 2, 6 and 10 whatever the flags say. With scanning off until 3 s the first two
  // are skipped and 6 and 10 still scan; with the end at 7 s only 10 is lost.
  const std::vector<Case> cases = {
      {"shouldScan clear until 3 s: the chain kept running",
       [this](double t) { engine->shouldScan = t >= 3; },
       {6, 10}},
      {"the level ends at 7 s", [this](double t) { engine->end = t >= 7; }, {0, 2, 6}},
      {"the scanner's object is gone at 3 s",
       [this](double t) {
         if (t >= 3 && drawer) {
           rt.Destroy(drawer->gameObject());
           // Clearing the pointer keeps the object from being destroyed again, both in later
           // frames and in the cleanup after the case.
           drawer = nullptr;
         }
       },
       {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->shouldScan = true;
    engine->end = false;
    ExpectTimes(ScanTimes(10.5, c.at), c.scans);
    // A fresh scanner for the next case.
    platform::tween::KillAll();
    if (drawer) rt.Destroy(drawer->gameObject());
    Frames(1);
    drawer = &rt.activeScene().CreateObject("Drawer").AddComponent<Line::LineDrawer>();
    drawer->gameObject().AddComponent<PathFind::AStarPathfinderScanner>();
    engine->drawer = drawer;
    // The new components get a frame to start before the next case finishes its line.
    Frames(1);
  }
}

}  // namespace
}  // namespace leveltest
