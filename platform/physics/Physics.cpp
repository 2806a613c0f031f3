/*
 * Answers point, circle, ray and sweep queries against the current Box2D world. Each query syncs
 * the world, collects candidate fixtures by box or ray, tests them exactly, and reduces fixtures
 * to one result per collider. The overlap and cast forms share two workers, RayHits and
 * CircleHits, and the single forms take the first entry of the full list. Bad numbers are turned
 * away before they reach Box2D, which asserts on them.
 */
#include "platform/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

bool gHitTriggers = true;

// Casts longer than this are cut; Box2D needs finite end points.
constexpr float kMaxCastDistance = 1e4f;

// The mask has one bit per layer number: layer 3 passes a mask of 8. A fixture whose collider can
// no longer be found is refused, so callers may use ColliderOf without a null check.
bool Accepts(const b2Fixture& f, uint32_t mask) {
  if (f.IsSensor() && !gHitTriggers) return false;
  if (!((mask >> PhysicsWorld::LayerOf(f)) & 1u)) return false;
  return PhysicsWorld::ColliderOf(f) != nullptr;
}

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

PhysicsWorld* SyncedWorld() {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (w) w->Sync();
  return w;
}

// Every accepted fixture whose box meets `box`, in the tree's order.
std::vector<b2Fixture*> Candidates(PhysicsWorld& world, const b2AABB& box, uint32_t mask) {
  struct Callback final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    uint32_t mask = 0;
    bool ReportFixture(b2Fixture* f) override {
      if (Accepts(*f, mask)) found.push_back(f);
      // True tells Box2D to go on with the query. Its tree keeps enlarged boxes, so what is found
      // may still miss the exact shape and callers test again.
      return true;
    }
  } cb;
  cb.mask = mask;
  world.box2d().QueryAABB(&cb, box);
  return std::move(cb.found);
}

b2AABB BoxAround(Vector2 c, float r) {
  b2AABB box;
  box.lowerBound = {c.x - r, c.y - r};
  box.upperBound = {c.x + r, c.y + r};
  return box;
}

// A proxy of the fixture's exact outline: Box2D's polygon skin is left out, so that boundaries
// are where the collider says they are.
b2DistanceProxy ExactProxy(const b2Fixture& f) {
  b2DistanceProxy proxy;
  proxy.Set(f.GetShape(), 0);
  if (f.GetShape()->GetType() != b2Shape::e_circle) proxy.m_radius = 0;
  return proxy;
}

// Distance from the fixture's exact outline to a point; 0 inside.
float DistanceTo(const b2Fixture& f, Vector2 p, b2Vec2* closest) {
  // The distance routine works on outlines, so a point within the shape is settled first. Edges
  // have no inside and go on to the measurement.
  if (f.TestPoint({p.x, p.y})) {
    *closest = {p.x, p.y};
    return 0;
  }
  b2DistanceInput in;
  in.proxyA = ExactProxy(f);
  // The point is a one-vertex proxy of radius 0, placed by transformB. It refers to its own
  // buffer, so the input is filled in place and not copied afterwards.
  in.proxyB.m_vertices = &in.proxyB.m_buffer[0];
  in.proxyB.m_buffer[0] = {0, 0};
  in.proxyB.m_count = 1;
  in.proxyB.m_radius = 0;
  in.transformA = f.GetBody()->GetTransform();
  in.transformB.Set({p.x, p.y}, 0);
  // Takes the circle's radius off the result: radius 0.5 at the origin and point (2, 0) give 1.5,
  // with (0.5, 0) as the closest point.
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  *closest = out.pointA;
  return out.distance;
}

// A collider made of several pieces can be found several times; it is listed where it was first
// met.
std::vector<Collider*> Unique(const std::vector<b2Fixture*>& fixtures) {
  std::vector<Collider*> out;
  for (const b2Fixture* f : fixtures) {
    Collider* c = PhysicsWorld::ColliderOf(*f);
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

// Keeps the nearest hit per collider and orders them by distance.
std::vector<RaycastHit> Nearest(std::vector<RaycastHit> hits) {
  // Stable, so hits with equal fractions keep their order, and a start hit pushed before the ray's
  // own stays ahead of them. All hits share one length, so fraction order is distance order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.fraction < b.fraction;
  });
  std::vector<RaycastHit> out;
  for (const RaycastHit& h : hits) {
    const bool seen = std::any_of(out.begin(), out.end(),
                                  [&](const RaycastHit& o) { return o.collider == h.collider; });
    if (!seen) out.push_back(h);
  }
  return out;
}

std::vector<RaycastHit> RayHits(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
  // Box2D's ray cast asserts on a segment that is not a number.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return {};
  PhysicsWorld* world = SyncedWorld();
  if (!world) return {};
  const Vector2 dir = direction.Normalized();
  // The default infinite distance becomes 10000 and a negative one 0.
  const float length = std::min(std::max(distance, 0.0f), kMaxCastDistance);
  std::vector<RaycastHit> hits;
  // Colliders that contain the start.
  for (b2Fixture* f : Candidates(*world, BoxAround(origin, 0), mask)) {
    // Box2D's ray cast does not report a polygon or circle that the ray starts in, so these are
    // found by a separate point test.
    if (f->TestPoint({origin.x, origin.y})) {
      hits.push_back({PhysicsWorld::ColliderOf(*f), origin, -dir, 0, 0});
    }
  }
  if (dir.SqrMagnitude() > 0 && length > 0) {
    struct Callback final : b2RayCastCallback {
      std::vector<RaycastHit>* hits = nullptr;
      uint32_t mask = 0;
      float length = 0;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        // Returning -1 skips this fixture and leaves the ray's length as it is.
        if (!Accepts(*f, mask)) return -1;
        hits->push_back({PhysicsWorld::ColliderOf(*f),
                         {point.x, point.y},
                         {normal.x, normal.y},
                         fraction * length,
                         fraction});
        return 1;  // keep going: every hit is wanted
      }
    } cb;
    cb.hits = &hits;
    cb.mask = mask;
    cb.length = length;
    const Vector2 end = origin + dir * length;
    // Far from the origin a short step can vanish in rounding; Box2D asserts on a zero segment.
    if ((end - origin).SqrMagnitude() > 0) {
      world->box2d().RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
    }
  }
  return Nearest(std::move(hits));
}

std::vector<RaycastHit> CircleHits(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t mask) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || !std::isfinite(radius) ||
      radius < 0) {
    return {};
  }
  PhysicsWorld* world = SyncedWorld();
  if (!world) return {};
  const Vector2 dir = direction.Normalized();
  const float length =
      dir.SqrMagnitude() > 0 ? std::min(std::max(distance, 0.0f), kMaxCastDistance) : 0.0f;
  const Vector2 end = origin + dir * length;
  b2AABB box;
  // The box covers the circle at both ends of the sweep and so everything between them.
  box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
  box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
  std::vector<RaycastHit> hits;
  for (b2Fixture* f : Candidates(*world, box, mask)) {
    Collider* c = PhysicsWorld::ColliderOf(*f);
    b2Vec2 closest;
    const float d0 = DistanceTo(*f, origin, &closest);
    // Overlap at the start counts as a hit at 0, touching included. With the centre inside the
    // shape, closest equals origin and gives no direction, so the normal falls back to the reverse
    // of the sweep.
    if (d0 <= radius) {
      const Vector2 away = Vector2{origin.x - closest.x, origin.y - closest.y}.Normalized();
      hits.push_back({c, {closest.x, closest.y}, away.SqrMagnitude() > 0 ? away : -dir, 0, 0});
      continue;
    }
    if (length <= 0) continue;
    b2ShapeCastInput in;
    in.proxyA = ExactProxy(*f);
    in.proxyB.m_vertices = &in.proxyB.m_buffer[0];
    in.proxyB.m_buffer[0] = {0, 0};
    in.proxyB.m_count = 1;
    in.proxyB.m_radius = radius;
    in.transformA = f->GetBody()->GetTransform();
    in.transformB.Set({origin.x, origin.y}, 0);
    // lambda is the share of this translation covered at contact. A circle of radius 0.5 swept 10
    // to the right toward a wall at x = 4 stops near 3.5, so lambda is about 0.35.
    in.translationB = {end.x - origin.x, end.y - origin.y};
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in) || out.lambda > 1) continue;
    // The point and normal are measured again at the centre where the cast stopped, which holds
    // whatever conventions the cast's own output follows.
    const Vector2 at = origin + (end - origin) * out.lambda;
    DistanceTo(*f, at, &closest);
    const Vector2 away = Vector2{at.x - closest.x, at.y - closest.y}.Normalized();
    hits.push_back({c,
                    {closest.x, closest.y},
                    away.SqrMagnitude() > 0 ? away : -dir,
                    out.lambda * length,
                    out.lambda});
  }
  return Nearest(std::move(hits));
}

}  // namespace

bool Physics::queriesHitTriggers() {
  return gHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  gHitTriggers = hit;
}

std::vector<Collider*> Physics::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  if (!Finite(point)) return {};
  PhysicsWorld* world = SyncedWorld();
  if (!world) return {};
  std::vector<b2Fixture*> inside;
  for (b2Fixture* f : Candidates(*world, BoxAround(point, 0), layerMask)) {
    if (f->TestPoint({point.x, point.y})) inside.push_back(f);
  }
  return Unique(inside);
}

Collider* Physics::OverlapPoint(Vector2 point, uint32_t layerMask) {
  const auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
  std::vector<Collider*> out;
  // An overlap is a sweep of length zero: everything within the radius is hit at distance 0, in
  // the order of Box2D's tree. Unlike a point query, this finds edges too.
  for (const RaycastHit& h : CircleHits(center, radius, {}, 0, layerMask))
    out.push_back(h.collider);
  return out;
}

Collider* Physics::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
  const auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit Physics::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
  const auto hits = RayHits(origin, direction, distance, mask);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                            uint32_t mask) {
  return RayHits(origin, direction, distance, mask);
}

RaycastHit Physics::Linecast(Vector2 start, Vector2 end, uint32_t mask) {
  // From (1, 1) to (4, 5) the direction is (3, 4) and the distance 5. Equal ends test the start
  // alone.
  return Raycast(start, end - start, (end - start).Magnitude(), mask);
}

std::vector<RaycastHit> Physics::LinecastAll(Vector2 start, Vector2 end, uint32_t mask) {
  return RayHits(start, end - start, (end - start).Magnitude(), mask);
}

RaycastHit Physics::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                               uint32_t mask) {
  const auto hits = CircleHits(origin, radius, direction, distance, mask);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                               float distance, uint32_t mask) {
  return CircleHits(origin, radius, direction, distance, mask);
}

}  // namespace platform
