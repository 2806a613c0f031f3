/*
 * Forwards clock queries and settings to the clock of the running Runtime and keeps no time state
 * of its own.
 */
#include "platform/core/Time.h"

#include <cmath>

#include "platform/core/Runtime.h"

namespace platform {

int64_t Time::SecondsToTicks(double seconds) {
  // Rounds to the nearest tick, since truncating would lose one: 0.02f is slightly below 0.02, yet
  // gives 144,000 and not 143,999.
  return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
}

float Time::deltaTime() {
  return Runtime::Current().clock().deltaTime();
}
int64_t Time::GameTicks() {
  return Runtime::Current().clock().gameTicks;
}
float Time::unscaledDeltaTime() {
  return Runtime::Current().clock().unscaledDeltaTime();
}
int64_t Time::RealTicks() {
  return Runtime::Current().clock().realTicks;
}
float Time::timeScale() {
  return Runtime::Current().clock().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0.
  Runtime::Current().clock().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::FrameCount() {
  return Runtime::Current().clock().frame;
}
int Time::targetFrameRate() {
  return Runtime::Current().clock().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  Runtime::Current().clock().targetFrameRate = fps;
}

}  // namespace platform
