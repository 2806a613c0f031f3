/*
 * Keeps a polyline's points and turns them into a coloured band each time it is drawn. Draw goes
 * through BakeMesh, which hands points and style to LineMeshBuilder, then maps the vertices to the
 * screen and submits them with the triangle list. No mesh is kept between draws, so a changed
 * position or width shows in the next one without any invalidation.
 */
#include "platform/render/LineRenderer.h"

#include <cassert>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/render/LineMeshBuilder.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Field("positions", &LineRenderer::positions_);
  t.Field("startWidth", &LineRenderer::startWidth);
  t.Field("endWidth", &LineRenderer::endWidth);
  t.Field("colorGradient", &LineRenderer::colorGradient);
  t.Field("numCornerVertices", &LineRenderer::numCornerVertices);
  t.Field("numCapVertices", &LineRenderer::numCapVertices);
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  assert(index >= 0 && index < positionCount());
  // With NDEBUG the assert is gone, and this test alone keeps a bad index out of the vector: the
  // write is dropped.
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount());
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  positions_ = positions;
}

int LineRenderer::GetPositions(std::vector<Vector3>& out) const {
  out = positions_;
  return positionCount();
}

void LineRenderer::BakeMesh(Mesh& mesh, bool useTransform) const {
  const LineStyle style{startWidth, endWidth, colorGradient, numCornerVertices, numCapVertices};
  // World-space positions need no transform even when useTransform is set; applying it would
  // displace them.
  if (!useTransform || useWorldSpace) {
    LineMeshBuilder::Build(positions_, style, mesh);
    return;
  }
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (const Vector3& p : positions_) world.push_back(transform().TransformPoint(p));
  LineMeshBuilder::Build(world, style, mesh);
}

void LineRenderer::BakeMesh(Mesh& mesh, const Camera* /*camera*/, bool useTransform) const {
  BakeMesh(mesh, useTransform);
}

void LineRenderer::Draw(Renderer& renderer) {
  // Points that nearly coincide pass this test but still bake to an empty mesh.
  if (positions_.size() < 2) return;
  Mesh mesh;
  BakeMesh(mesh, true);
  std::vector<ScreenVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Indexing colors by i holds because the builder adds one colour with every vertex.
    vertices.push_back({renderer.WorldToScreen(mesh.vertices[i]), mesh.colors[i], {}});
  }
  renderer.DrawGeometry(nullptr, vertices, mesh.triangles);
}

}  // namespace platform
