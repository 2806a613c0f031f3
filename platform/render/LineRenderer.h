#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Drawable.h"
#include "platform/render/Gradient.h"

namespace platform {

class Camera;
class Mesh;

// Draws a polyline as a band (see LineMeshBuilder for its shape): positions in the object's own
// frame, or in the world with useWorldSpace; width blended from startWidth to endWidth and colour
// from colorGradient along the line's length; corner and end vertices round it. The band is
// built in world units when drawn, so widths are world units whatever the object's scale.
class LineRenderer : public Component, public Drawable {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;
  int numCornerVertices = 0;
  int numCapVertices = 0;
  bool useWorldSpace = false;
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<LineRenderer>& t);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin, or drops the last points.
  void SetPositionCount(int count);
  // `index` must be below positionCount().
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Replaces every position; the count becomes the list's length.
  void SetPositions(const std::vector<Vector3>& positions);
  std::vector<Vector3> GetPositions() const { return positions_; }
  // Writes the positions into `out` (resized) and returns their count.
  int GetPositions(std::vector<Vector3>& out) const;

  // Fills `mesh` with the band as drawn: in the positions' own frame, or with useTransform in
  // the world (the object's transform applied to local positions). The view always looks down
  // the z axis, so the camera of the second form changes nothing; it is there for callers that
  // bake what a given camera sees.
  void BakeMesh(Mesh& mesh, bool useTransform = false) const;
  void BakeMesh(Mesh& mesh, const Camera* camera, bool useTransform) const;

  int drawOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;

  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace platform
