#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PolygonCollider.h"

namespace UI {

// Thins every path of the polygon collider on its own object with Douglas-Peucker, on request.
// The paths are cached at the first Optimize and every later call starts again from that cache,
// so tolerances never compound and a tolerance of 0 or less puts the first shape back.
class ManualColliderOptimizer : public platform::Component {
 public:
  // A point no farther than this from the chord of its range is dropped.
  double tolerance = 0;

  static void Reflect(platform::TypeBuilder<ManualColliderOptimizer>& t);

  // The object must carry a polygon collider; one is added when it has none.
  void OnCreate() override;
  void Optimize();

 private:
  platform::Ref<platform::PolygonCollider> coll;
  std::vector<std::vector<platform::Vector2>> originalPaths;
};

}  // namespace UI
