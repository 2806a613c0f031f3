/*
 * Moves a transform along straight lines between random offsets that Begin draws once; At finds
 * the position for a progress value, and Place writes it.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace platform {

ShakeTween::ShakeTween(Transform& target, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut)
    : target_(&target),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(math::Clamp(randomness, 0.f, 180.f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {
  SetTarget(target.Id());
  ease = Ease::Linear;
}

void ShakeTween::Begin() {
  start_ = target_->localPosition();
  const double seconds = Time::TicksToSeconds(durationTicks);
  // A vibrato of 10 over 0.25 s gives 2.5, rounded to 3 points: two random ones and the closing
  // zero. At least one point is needed, as At indexes points_.size() - 1.
  const int count = std::max(1, static_cast<int>(std::lround(vibrato_ * seconds)));
  points_.clear();
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i + 1 < count; ++i) {
    const float fade = fadeOut_ ? static_cast<float>(count - i) / static_cast<float>(count) : 1.f;
    points_.push_back(math::Rotate(Vector2{strength_ * fade, 0}, angle));
    angle += 180.f + Random::Range(-randomness_, randomness_);
  }
  points_.push_back(Vector2{});
}

Vector3 ShakeTween::At(float progress) const {
  const float segments = static_cast<float>(points_.size());
  const float s = math::Clamp(progress, 0.f, 1.f) * segments;
  // With 4 points, progress 0.6 gives s = 2.4: 0.4 of the way from points_[1] to points_[2]. At
  // progress 1 the cap keeps the index on the last point.
  const std::size_t i = std::min(points_.size() - 1, static_cast<std::size_t>(s));
  const Vector2 from = i == 0 ? Vector2{} : points_[i - 1];
  const Vector2 offset = Vector2::Lerp(from, points_[i], s - static_cast<float>(i));
  return {start_.x + offset.x, start_.y + offset.y, start_.z};
}

void ShakeTween::Place(Vector3 position) {
  if (Transform* t = target_.Get()) t->SetLocalPosition(position);
}

void ShakeTween::Update(float progress, int64_t) {
  Vector3 p = At(progress);
  // The whole position is rounded, not the offset; Finish still restores the unrounded start.
  if (snapping_) p = {math::Round(p.x), math::Round(p.y), p.z};
  Place(p);
}

void ShakeTween::Finish() {
  Place(start_);
}

}  // namespace platform
