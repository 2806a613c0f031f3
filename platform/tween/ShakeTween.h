#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenState.h"

namespace platform {

// Shakes a transform's local position around where it stood when the shake began, in x and y
// (the world is flat; z is left alone), and puts it back there exactly at the end.
//
// The shake visits `vibrato` points per second, each `strength` away from the start in a
// direction that turns about half a circle from the previous one, give or take `randomness`
// degrees; with fadeOut the distance shrinks linearly to nothing. The points are drawn from the
// game's Random when the shake begins. Its default ease is Linear, so the vibrations are evenly
// spaced.
class ShakeTween final : public TweenState {
 public:
  ShakeTween(Transform& target, float strength, int vibrato, float randomness, bool snapping,
             bool fadeOut);

 protected:
  void Begin() override;
  void Update(float progress, int64_t localTicks) override;
  void Finish() override;

 private:
  Vector3 At(float progress) const;
  void Place(Vector3 position);

  Ref<Transform> target_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  bool fadeOut_;
  Vector3 start_;
  // Offsets from the start; the last one is zero.
  std::vector<Vector2> points_;
};

}  // namespace platform
