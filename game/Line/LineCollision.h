#pragma once

#include <vector>

#include "platform/core/Reflect.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/LineRenderer.h"

namespace Line {

// Gives a line renderer a polygon collider of one rectangle per segment, the line's start width
// wide. Its object carries the line renderer and the polygon collider.
class LineCollision : public platform::Component {
 public:
  float power = 0.5f;

  void OnCreate() override;
  // Rebuilds the collider from the line renderer's current positions.
  void Add();

  static void Reflect(platform::TypeBuilder<LineCollision>& t);

 private:
  // The four corners of the segment positions[0] -> positions[1], in world space. A vertical
  // segment gets the rectangle the slope formula tends to (offsets along the horizontal), a
  // zero-length one no corners at all (an empty path), so no NaN reaches the physics.
  std::vector<platform::Vector2> CalculateColliderPoints(
      const std::vector<platform::Vector2>& positions) const;

  platform::Ref<platform::LineRenderer> lineRenderer;
  platform::Ref<platform::PolygonCollider> polygonCollider;
};

}  // namespace Line
