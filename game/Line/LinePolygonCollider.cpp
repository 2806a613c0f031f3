/*
 * Builds the finished line's collider from the band its renderer draws. MakeCollisions bakes the
 * band, finds its boundary edges, chains them into loops, writes each loop as a path and thins the
 * result when it has many points. Both it and Convert depend on BakeDrawnBand, which also makes
 * sure the collider reference is set before either uses it.
 */
#include "game/Line/LinePolygonCollider.h"

#include <algorithm>
#include <cstddef>

#include "game/Engine/GameEngine.h"
#include "game/Line/OutlineBuilder.h"
#include "game/Line/OutlineThinningRule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

namespace Line {

using platform::Vector2;
using platform::Vector3;

void LinePolygonCollider::Reflect(platform::TypeBuilder<LinePolygonCollider>& t) {
  t.Field("optimizer", &LinePolygonCollider::optimizer);
  t.Method("MakeCollisions", &LinePolygonCollider::MakeCollisions);
}

void LinePolygonCollider::OnSceneStart() {
  polygonCollider2D = gameObject().GetComponent<platform::PolygonCollider>();
}

bool LinePolygonCollider::BakeDrawnBand(platform::Mesh& mesh) {
  // Looked up again because a build can be requested before OnSceneStart has run.
  if (!polygonCollider2D)
    polygonCollider2D = gameObject().GetComponent<platform::PolygonCollider>();
  auto* renderer = gameObject().GetComponent<platform::LineRenderer>();
  if (!polygonCollider2D || !renderer) {
    platform::log::Error("LinePolygonCollider on {0}: needs a line renderer and a polygon collider",
                         gameObject().name());
    return false;
  }
  renderer->BakeMesh(mesh, platform::Camera::main(), true);
  return true;
}

void LinePolygonCollider::MakeCollisions() {
  platform::Mesh mesh;
  if (!BakeDrawnBand(mesh)) return;
  mesh.Optimize();
  // Copied after Optimize, which may reorder vertices: the triangle indices used below refer to
  // this order.
  VerticiesCollide = mesh.vertices;

  // Vertices at the same position share one weld id, so an edge between two triangles cancels even
  // when each triangle has its own copies of the corners.
  const PositionWeld weld(VerticiesCollide);
  const std::vector<Edge> boundary =
      OutlineBuilder::FindBoundary(OutlineBuilder::GetEdges(mesh.triangles), weld);
  std::vector<std::vector<Vector2>> loops = OutlineBuilder::Loops(boundary, weld);
  if (loops.size() > 1) {
    // A stroke that closes on itself leaves a hole (or pieces); every outline is kept, so no
    // part of the drawn line is left without a collider.
    platform::log::Info("Line outline has {0} loops; each becomes a collider path", loops.size());
  }
  // One empty path still overwrites path 0, so no earlier shape is left when no outline was found.
  if (loops.empty()) loops.emplace_back();

  // The collider's paths are in the object's own frame, so that the shape stays under the drawn
  // band wherever the object is placed, turned or scaled.
  const platform::Transform& frame = transform();
  int n = 0;
  for (auto& loop : loops) {
    for (Vector2& p : loop) p = frame.InverseTransformPoint(Vector3(p.x, p.y, 0)).xy();
    // Counts the points of all loops together: an outer loop of 40 and a hole of 12 give n = 52.
    n += static_cast<int>(loop.size());
  }
  polygonCollider2D->SetPathCount(static_cast<int>(loops.size()));
  for (std::size_t i = 0; i < loops.size(); ++i) {
    polygonCollider2D->SetPath(static_cast<int>(i), loops[i]);
  }
  platform::log::Info("before 2: {0}", n);
  if (n < OutlineThinningRule::kThinFrom) return;

  if (!optimizer) {
    platform::log::Error("LinePolygonCollider on {0}: no optimizer; the outline stays unthinned",
                         gameObject().name());
  } else {
    // The tolerance has to be set before Optimize runs and comes from the count before thinning.
    optimizer->tolerance = OutlineThinningRule::ToleranceFor(n);
    optimizer->Optimize();
    platform::log::Info("after 2: {0}", polygonCollider2D->GetPath(0).size());
  }
  // Also judged by the unthinned count, and reached even without an optimizer.
  if (OutlineThinningRule::StopsScan(n)) {
    if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->shouldScan = false;
  }
}

void LinePolygonCollider::Convert() {
  platform::Mesh mesh;
  if (!BakeDrawnBand(mesh)) return;
  const platform::Transform& frame = transform();
  std::vector<Vector2> points;
  points.reserve(mesh.vertices.size());
  // Takes each vertex as it is, so copies at one position, which MakeCollisions would weld, stay
  // separate points.
  for (const Vector3& v : mesh.vertices) points.push_back(frame.InverseTransformPoint(v).xy());
  polygonCollider2D->SetPath(0, points);
}

}  // namespace Line
