/*
 * Reads seconds from one of two clocks, picked on each call by a process-wide flag that
 * FollowRuntime sets.
 */
#include "platform/services/DeviceClock.h"

#include <chrono>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

bool g_followRuntime = false;

}  // namespace

double DeviceClock::Seconds() {
  if (g_followRuntime && Runtime::HasCurrent()) return Time::realtimeSinceStartup();
  using namespace std::chrono;
  // The epoch is unspecified, so only differences between readings carry meaning.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DeviceClock::FollowRuntime(bool follow) {
  g_followRuntime = follow;
}

bool DeviceClock::followsRuntime() {
  return g_followRuntime;
}

}  // namespace platform
