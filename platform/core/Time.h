#pragma once

#include <cstdint>

namespace platform {

// The engine's clocks. Time is counted in integer ticks (7,200,000 per second, which divides
// every common frame rate and the fixed step exactly), so that 30 frames of 1/60 s make exactly
// 0.5 s and waits compare without drift. Read through the running Runtime.
class Time {
 public:
  static constexpr int64_t kTicksPerSecond = 7'200'000;
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr int64_t kFixedStepTicks = kTicksPerSecond / 50;

  static int64_t SecondsToTicks(double seconds);
  static double TicksToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
  }

  // Game time: advances by the frame's real time multiplied by the time scale.
  static double time() { return TicksToSeconds(GameTicks()); }
  static float deltaTime();
  static int64_t GameTicks();
  // Real time since start-up, unaffected by the time scale.
  static double realtimeSinceStartup() { return TicksToSeconds(RealTicks()); }
  static float unscaledDeltaTime();
  static int64_t RealTicks();
  // Inside OnPhysicsStep, deltaTime reads the fixed step.
  static float fixedDeltaTime() { return kFixedDeltaTime; }

  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace platform
