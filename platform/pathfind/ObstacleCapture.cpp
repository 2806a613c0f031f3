/*
 * Collects the shapes of obstacle colliders from the active and the persistent scene as
 * world-space copies. Capture syncs the physics world, turns the layer names into a bit mask and
 * runs both scenes through the same steps: filter the objects, filter their colliders, convert
 * each fixture. Everything is appended to one list, which stays empty without a physics world or a
 * runtime.
 */
#include "platform/pathfind/ObstacleCapture.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// One match is enough: the layer's bit in the mask, or a name containing one of the parts, case
// included. The range test comes first because shifting by a negative or too large layer is
// undefined. Empty parts are skipped, since find would match them in every name.
bool Blocks(const GameObject& go, uint32_t layerMask, const std::vector<std::string>& names) {
  if (go.layer() >= 0 && go.layer() < Layers::kCount && (layerMask >> go.layer()) & 1u) {
    return true;
  }
  for (const std::string& part : names) {
    if (!part.empty() && go.name().find(part) != std::string::npos) return true;
  }
  return false;
}

Vector2 World(const b2Transform& xf, const b2Vec2& v) {
  const b2Vec2 w = b2Mul(xf, v);
  return {w.x, w.y};
}

void AddFixture(const b2Fixture& f, std::vector<ColliderShape>& out) {
  const b2Transform& xf = f.GetBody()->GetTransform();
  const b2Shape* shape = f.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      ColliderShape s;
      s.kind = ColliderShape::Kind::Circle;
      s.center = World(xf, c->m_p);
      // A b2Transform only rotates and translates, so the radius needs no conversion.
      s.radius = c->m_radius;
      out.push_back(std::move(s));
      break;
    }
    case b2Shape::e_polygon: {
      const auto* p = static_cast<const b2PolygonShape*>(shape);
      ColliderShape s;
      s.kind = ColliderShape::Kind::Polygon;
      // Box2D stores polygon vertices counter-clockwise, and rotating and moving them keeps that
      // order, which Rasterize expects.
      for (int i = 0; i < p->m_count; ++i) s.points.push_back(World(xf, p->m_vertices[i]));
      out.push_back(std::move(s));
      break;
    }
    case b2Shape::e_edge: {
      const auto* e = static_cast<const b2EdgeShape*>(shape);
      ColliderShape s;
      s.kind = ColliderShape::Kind::Edges;
      s.points = {World(xf, e->m_vertex1), World(xf, e->m_vertex2)};
      out.push_back(std::move(s));
      break;
    }
    case b2Shape::e_chain: {
      const auto* c = static_cast<const b2ChainShape*>(shape);
      ColliderShape s;
      s.kind = ColliderShape::Kind::Edges;
      // A Box2D loop repeats its first vertex at the end, so the open chain copied here still
      // closes it.
      for (int i = 0; i < c->m_count; ++i) s.points.push_back(World(xf, c->m_vertices[i]));
      out.push_back(std::move(s));
      break;
    }
    default:
      break;
  }
}

void CaptureScene(const Scene& scene, PhysicsWorld& world, uint32_t layerMask,
                  const std::vector<std::string>& names, std::vector<ColliderShape>& out) {
  for (const auto& go : scene.objects()) {
    if (go->isDestroyed() || !go->activeInHierarchy() || !Blocks(*go, layerMask, names)) continue;
    for (const Collider* c : go->GetComponents<Collider>()) {
      if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
      const auto* fixtures = world.FixturesOf(*c);
      if (!fixtures) continue;
      for (const b2Fixture* f : *fixtures) AddFixture(*f, out);
    }
  }
}

}  // namespace

std::vector<ColliderShape> ObstacleCapture::Capture(const GridGraphSettings& settings) {
  std::vector<ColliderShape> out;
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world || !Runtime::HasCurrent()) return out;
  world->Sync();
  uint32_t mask = 0;
  for (const std::string& layer : settings.obstacleLayers) {
    const int index = Layers::NameToLayer(layer);
    // Layer index 3 sets bit 3, adding 8 to the mask. A name that yields a negative index adds
    // nothing.
    if (index >= 0) mask |= 1u << index;
  }
  Runtime& rt = Runtime::Current();
  CaptureScene(rt.activeScene(), *world, mask, settings.obstacleNames, out);
  CaptureScene(rt.persistentScene(), *world, mask, settings.obstacleNames, out);
  return out;
}

}  // namespace platform
