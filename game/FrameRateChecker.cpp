/*
 * Adds up frames and unscaled time until more than a second has passed, then folds that window's
 * rate into the statistics.
 */
#include "game/FrameRateChecker.h"

#include <algorithm>

#include "platform/core/Time.h"

void FrameRateChecker::Reflect(platform::TypeBuilder<FrameRateChecker>& t) {
  t.Field("fps", &FrameRateChecker::fps);
  t.Field("fpsAvg", &FrameRateChecker::fpsAvg);
  t.Field("fpsMin", &FrameRateChecker::fpsMin);
  t.Field("fpsMax", &FrameRateChecker::fpsMax);
  t.Method("Reset", &FrameRateChecker::Reset);
}

void FrameRateChecker::OnFrame() {
  Count(platform::Time::unscaledDeltaTime());
}

void FrameRateChecker::Count(float deltaTime) {
  frameCount += 1;
  elapsedTime += deltaTime;
  if (!(elapsedTime > 1.0f)) return;
  fps = frameCount / elapsedTime;
  frameCount = 0;
  elapsedTime = 0;
  // The first window seeds all three values; otherwise the minimum would stay at 0.
  if (!isInitialized) {
    fpsAvg = fpsMin = fpsMax = fps;
    isInitialized = true;
    return;
  }
  // Window rates of 60, 30 and 30 give averages of 60, 45 and 37.5.
  fpsAvg = (fps + fpsAvg) * 0.5f;
  fpsMin = std::min(fpsMin, fps);
  fpsMax = std::max(fpsMax, fps);
}

void FrameRateChecker::Reset() {
  frameCount = elapsedTime = fps = fpsAvg = fpsMin = fpsMax = 0;
  isInitialized = false;
}
