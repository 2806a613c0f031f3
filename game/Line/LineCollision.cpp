/*
 * Turns the line renderer's positions into one rectangular collider path per segment. Add reads
 * the positions, has CalculateColliderPoints place four corners around each neighbouring pair, and
 * stores them in the object's own frame. It relies on OnCreate having found both components and
 * does nothing when one is missing.
 */
#include "game/Line/LineCollision.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace Line {

void LineCollision::Reflect(platform::TypeBuilder<LineCollision>& t) {
  t.Field("power", &LineCollision::power);
  t.Method("Add", &LineCollision::Add);
}

void LineCollision::OnCreate() {
  lineRenderer = gameObject().GetComponent<platform::LineRenderer>();
  polygonCollider = gameObject().GetComponent<platform::PolygonCollider>();
}

std::vector<platform::Vector2> LineCollision::CalculateColliderPoints(
    const std::vector<platform::Vector2>& positions) const {
  const platform::Vector2 p0 = positions[0];
  const platform::Vector2 p1 = positions[1];
  const float w = lineRenderer->startWidth;
  float dx = 0;
  float dy = 0;
  if (p0 == p1) return {};  // no direction: the slope is 0/0
  if (p1.x == p0.x) {
    // An infinite slope: the rectangle the formula tends to with the default power, half the
    // width to either side along the horizontal normal.
    dx = (w / 2) * (p1.y > p0.y ? 1.f : -1.f);
    dy = 0;
  } else {
    // With the default power d is sqrt(m * m + 1), which makes the offset w / 2 long and
    // perpendicular to the segment: w = 0.2 and m = 0.75 give d = 1.25, dx = 0.06, dy = 0.08.
    const float m = (p1.y - p0.y) / (p1.x - p0.x);
    const float d = std::pow(m * m + 1, power);
    dx = (w / 2) * (m / d);
    dy = (w / 2) * (1 / d);
  }
  const platform::Vector2 o0{-dx, dy};
  const platform::Vector2 o1{dx, -dy};
  return {p0 + o0, p1 + o0, p1 + o1, p0 + o1};
}

void LineCollision::Add() {
  if (!lineRenderer || !polygonCollider) return;
  const std::vector<platform::Vector3> positions = lineRenderer->GetPositions();
  if (positions.size() < 2) {
    polygonCollider->SetPathCount(0);
    return;
  }
  // The count comes first so that the indices written below exist: three positions give paths 0
  // and 1.
  polygonCollider->SetPathCount(static_cast<int>(positions.size()) - 1);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    std::vector<platform::Vector2> corners =
        CalculateColliderPoints({positions[i].xy(), positions[i + 1].xy()});
    for (platform::Vector2& c : corners) c = transform().InverseTransformPoint({c.x, c.y, 0}).xy();
    polygonCollider->SetPath(static_cast<int>(i), corners);
  }
}

}  // namespace Line
