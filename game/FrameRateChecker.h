#pragma once

#include "platform/core/Reflect.h"

// Measures the frame rate over windows of a little more than one second of unscaled time (a
// paused game still draws frames): the last window's rate, a running average with weight one
// half on the newest window, and the lowest and highest window rates seen.
class FrameRateChecker : public platform::Component {
 public:
  float Fps() const { return fps; }
  float FpsAvg() const { return fpsAvg; }
  float FpsMin() const { return fpsMin; }
  float FpsMax() const { return fpsMax; }

  virtual void Reset();
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<FrameRateChecker>& t);

 protected:
  // One frame of `deltaTime` seconds.
  virtual void Count(float deltaTime);

  float frameCount = 0;
  float elapsedTime = 0;

 private:
  float fps = 0;
  float fpsAvg = 0;
  float fpsMin = 0;
  float fpsMax = 0;
  bool isInitialized = false;
};
