#pragma once

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/tween/TweenState.h"

namespace platform {

// Drives every tween that is not inside a sequence, once per frame after the components and
// routines (the LateFrame hook), by the frame's scaled time, or its real time for tweens that
// ignore the time scale. A tween made before or during a frame's tween pass is first advanced in
// that frame's pass, or, when made inside the pass (by a completion), in the next frame's.
//
// One system is current at a time, like the Runtime it joins; the tween functions add to it.
class TweenSystem final : public RuntimeSystem {
 public:
  explicit TweenSystem(Runtime& runtime);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Current();
  static bool HasCurrent();

  void Add(std::shared_ptr<TweenState> tween);
  // Kills every tween (completing each first with `complete`). Tweens that completions start
  // survive.
  void KillAll(bool complete);

  void LateFrame() override;

 private:
  void Sweep();

  Runtime& runtime_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  TweenSystem* previous_;
};

}  // namespace platform
