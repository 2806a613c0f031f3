/*
 * Steps a runtime by hand in sixtieths of a second and checks delayed calls, coroutines and the
 * game and real clocks against frame counts. Each test starts with one object R that carries a
 * Recorder, whose calls end up in a shared journal, while routines write into vectors or counters
 * owned by the test. Time moves only when a test runs frames, so an assertion placed between two
 * steps sees a settled state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tests/platform/core/Recorder.h"

using coretest::Recorder;
using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::Runtime;
using platform::Time;
using platform::WaitSeconds;
using platform::WaitSecondsRealtime;
using ::testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 60;

class Scheduling : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Register();
    Recorder::Journal().clear();
    go = &rt.activeScene().CreateObject("R");
    rec = &go->AddComponent<Recorder>();
    // Cleared again, because adding the component may itself write entries.
    Recorder::Journal().clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  Runtime rt;
  GameObject* go = nullptr;
  Recorder* rec = nullptr;
};

TEST_F(Scheduling, ThirtyFramesOfASixtiethMakeExactlyHalfASecond) {
  Frames(30);
  // Equality is exact on purpose: adding 1.0 / 60 thirty times in floating point can miss 0.5 by a
  // rounding error, and the clock must not.
  EXPECT_EQ(Time::time(), 0.5);
  EXPECT_EQ(Time::realtimeSinceStartup(), 0.5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame));
  EXPECT_EQ(Time::FrameCount(), 30);
}

TEST_F(Scheduling, RepeatedCallFiresAtTwoThreeAndFourSeconds) {
  rec->InvokeRepeating("Ping", 2.f, 1.f);
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  // 270 frames are 4.5 seconds: past the call at 4 s and short of the next one at 5 s.
  Frames(4 * 60 + 30);
  std::vector<std::string> pings;
  for (const std::string& e : Recorder::Journal()) {
    if (e.starts_with("R.ping")) pings.push_back(e);
  }
  EXPECT_THAT(pings, ElementsAre("R.ping@2.000000", "R.ping@3.000000", "R.ping@4.000000"));
  rec->CancelInvoke("Ping");
  // Two more seconds would cover the calls due at 5 s and 6 s, so a count still at 3 shows that
  // the cancel took hold.
  Frames(120);
  EXPECT_EQ(rec->pings, 3);
}

TEST_F(Scheduling, UnknownMethodNameIsALoggedErrorNotACrash) {
  platform::log::Capture capture;
  rec->Invoke("NoSuchMethod", 0.1f);
  // No frame has run yet, so the error has to come from Invoke itself, and nothing may stay
  // scheduled under that name.
  EXPECT_TRUE(capture.Contains("No method NoSuchMethod to invoke on R"));
  EXPECT_FALSE(rec->IsInvoking("NoSuchMethod"));
}

// The log is held by reference across the waits, so the caller's vector has to outlive the
// routine.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("next frame @" + std::to_string(Time::FrameCount()));
  co_await WaitSeconds{0.5f};
  log.push_back("game 0.5 @" + std::to_string(Time::FrameCount()));
  co_await WaitSecondsRealtime{0.25f};
  log.push_back("real 0.25 @" + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>& log) {
  log.push_back("outer begins");
  // The awaited routine runs at once up to its first wait, and this one resumes in the same frame
  // in which it ends; hence both last entries say 46.
  co_await Steps(log);
  log.push_back("outer ends @" + std::to_string(Time::FrameCount()));
}

TEST_F(Scheduling, RoutineRunsItsFirstStepAtOnceThenWaits) {
  std::vector<std::string> log;
  rec->StartCoroutine(Outer(log));
  EXPECT_THAT(log, ElementsAre("outer begins", "first"));
  // Frame 1 ends the NextFrame wait, 0.5 s is 30 more frames (31), and 0.25 s of real time is
  // another 15 (46).
  Frames(1);
  Frames(30);
  Frames(15);
  EXPECT_THAT(log, ElementsAre("outer begins", "first", "next frame @1", "game 0.5 @31",
                               "real 0.25 @46", "outer ends @46"));
  EXPECT_EQ(rt.pendingRoutineCount(), 0u);
}

TEST_F(Scheduling, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  std::vector<std::string> game;
  std::vector<std::string> real;
  // The vector comes in as a parameter, not a capture: parameters are kept with the coroutine,
  // while captures would live in the temporary lambda, which is gone after this statement.
  rec->StartCoroutine([](std::vector<std::string>& out) -> Routine {
    co_await WaitSeconds{0.1f};
    out.push_back("game");
  }(game));
  rec->StartCoroutine([](std::vector<std::string>& out) -> Routine {
    co_await WaitSecondsRealtime{0.1f};
    out.push_back("real");
  }(real));
  bool scheduledReal = false;
  bool scheduledGame = false;
  // The flag picks the clock: true counts real time, false game time.
  rt.Schedule(go, 0.1f, true, [&] { scheduledReal = true; });
  rt.Schedule(go, 0.1f, false, [&] { scheduledGame = true; });
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_TRUE(game.empty());
  EXPECT_FALSE(scheduledGame);
  EXPECT_EQ(real.size(), 1u);
  EXPECT_TRUE(scheduledReal);
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::deltaTime(), 0.f);
  Time::SetTimeScale(1);
  // 0.1 s is six frames, so the frozen waits still have their whole length to run.
  Frames(6);
  EXPECT_EQ(game.size(), 1u);
  EXPECT_TRUE(scheduledGame);
}

TEST_F(Scheduling, RoutinesEndWhenTheirObjectIsDeactivatedOrStopped) {
  int ticks = 0;
  auto counter = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  };
  rec->StartCoroutine(counter(ticks));
  Frames(3);
  // One step from StartCoroutine itself, then one for each of the three frames.
  EXPECT_EQ(ticks, 4);
  go->SetActive(false);
  // Switched back on before any frame runs, so the routine has to end at the deactivation and not
  // at a later check.
  go->SetActive(true);
  Frames(3);
  EXPECT_EQ(ticks, 4) << "deactivation ends the routine for good";
  rec->StartCoroutine(counter(ticks));
  rec->StopAllCoroutines();
  Frames(2);
  // The second routine took only its immediate first step before it was stopped: 4 + 1.
  EXPECT_EQ(ticks, 5);
}

TEST_F(Scheduling, DeadTargetsAreSkippedByEveryKindOfHandle) {
  int eventCalls = 0;
  int scheduled = 0;
  int routineSteps = 0;
  platform::Action action;
  action.Add(*rec, [&] { ++eventCalls; });
  rt.Schedule(rec, 0.1f, false, [&] { ++scheduled; });
  rec->InvokeRepeating("Ping", 0.1f, 0.1f);
  rec->StartCoroutine([](int& n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  }(routineSteps));
  platform::Ref<Recorder> ref = rec;

  // The object lives on until the flush in the next frame, so the routine still gets one step
  // there. The delayed calls need 0.1 s, about six frames, and come due only after the object is
  // gone.
  rt.Destroy(*go);
  rt.Frame(kFrame);
  action.Invoke();
  Frames(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(eventCalls, 0);
  EXPECT_EQ(scheduled, 0);
  EXPECT_EQ(routineSteps, 1) << "the step of the destroying frame ran before the flush";
  EXPECT_EQ(rt.pendingRoutineCount(), 0u);
}

}  // namespace
