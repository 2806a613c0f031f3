#pragma once

#include <vector>

#include "game/Line/Edge.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Mesh.h"

namespace Line {

// Gives the finished line a collider that matches what the player sees: the line renderer's
// band (width, corners, caps) is baked into a triangle mesh, its outline edges are chained into
// closed paths in the line object's own frame, and a long outline is thinned with a tolerance
// that grows with its point count. A very long outline also switches the path-grid re-scan off.
class LinePolygonCollider : public platform::Component {
 public:
  using Edge = ::Line::Edge;

  // Thins the collider's paths; expected on the same object.
  platform::Ref<UI::ManualColliderOptimizer> optimizer;

  static void Reflect(platform::TypeBuilder<LinePolygonCollider>& t);

  void OnSceneStart() override;
  // The whole build, once, when the line is finished.
  void MakeCollisions();
  // A simpler variant that nothing in the drawing calls: path 0 becomes every vertex of the baked
  // band, in the bake's order and in this object's own frame, with no outline search; the other
  // paths stay.
  void Convert();

 private:
  // Bakes the rendered band as drawn (world units, the object's transform applied) into `mesh`;
  // false, with an error line, when the object lacks its line renderer or polygon collider.
  bool BakeDrawnBand(platform::Mesh& mesh);

  platform::Ref<platform::PolygonCollider> polygonCollider2D;
  // The vertices of the mesh baked by the last MakeCollisions, in the bake's frame.
  std::vector<platform::Vector3> VerticiesCollide;
};

}  // namespace Line
