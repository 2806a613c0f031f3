#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// Queries of the current PhysicsWorld; with no world they find nothing. Each query first brings
// the world in line with the scene (PhysicsWorld::Sync), so colliders added or moved since the
// last step are found where they are now. Triggers are hit unless SetQueriesHitTriggers(false).
// Boundaries count as inside. Results of the "All" forms are ordered by distance, one per
// collider.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static Collider* OverlapPoint(Vector2 point, uint32_t layerMask = Layers::kAll);
  static std::vector<Collider*> OverlapPointAll(Vector2 point, uint32_t layerMask = Layers::kAll);
  static Collider* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = Layers::kAll);
  static std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius,
                                                 uint32_t layerMask = Layers::kAll);

  // A ray from `origin` along `direction` for `distance`. A collider that contains the origin is
  // hit at distance 0, with the normal against the direction. A zero direction or distance tests
  // the origin alone.
  static RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                            uint32_t layerMask = Layers::kAll);
  static std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction,
                                            float distance = kInfinity,
                                            uint32_t layerMask = Layers::kAll);
  static RaycastHit Linecast(Vector2 start, Vector2 end, uint32_t layerMask = Layers::kAll);
  static std::vector<RaycastHit> LinecastAll(Vector2 start, Vector2 end,
                                             uint32_t layerMask = Layers::kAll);

  // A circle swept from `origin` along `direction` for `distance`. A collider that the circle
  // overlaps at its start is hit at distance 0. `point` is where the circle touches the collider;
  // `normal` points from the collider toward the circle.
  static RaycastHit CircleCast(Vector2 origin, float radius, Vector2 direction,
                               float distance = kInfinity, uint32_t layerMask = Layers::kAll);
  static std::vector<RaycastHit> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                               float distance = kInfinity,
                                               uint32_t layerMask = Layers::kAll);
};

}  // namespace platform
