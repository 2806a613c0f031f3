#pragma once

#include <functional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/TweenState.h"

namespace platform {

// A tween of one value read and written through a getter and a setter: float, Vector3 or Color.
// It moves from the value the getter gives when it begins to `to`, and ends on `to` exactly.
template <typename V>
class ValueTween final : public TweenState {
 public:
  ValueTween(std::function<V()> get, std::function<void(V)> set, V to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void Begin() override { from_ = get_(); }
  void Update(float progress, int64_t) override { set_(Lerp(from_, to_, progress)); }
  void Finish() override { set_(to_); }

 private:
  static float Lerp(float a, float b, float t) { return math::Lerp(a, b, t); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
  static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

  std::function<V()> get_;
  std::function<void(V)> set_;
  V from_{};
  V to_;
};

}  // namespace platform
