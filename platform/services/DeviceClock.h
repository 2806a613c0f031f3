#pragma once

namespace platform {

// The device's clock, in seconds on a monotonic scale: for what the game times in wall-clock
// seconds rather than in frames (the drawn line's spacing of points in time).
//
// A run that steps its frames by a fixed time (headless, or a fixed number of frames) makes it
// follow the current Runtime's real-time clock instead, so that the run plays the same however
// fast the machine goes through its frames.
class DeviceClock {
 public:
  DeviceClock() = delete;

  static double Seconds();
  // With `follow`, Seconds() is the current Runtime's real time since its start (and the
  // monotonic clock while no Runtime is current).
  static void FollowRuntime(bool follow);
  static bool followsRuntime();
};

}  // namespace platform
