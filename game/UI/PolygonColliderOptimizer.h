#pragma once

#include "game/UI/ManualColliderOptimizer.h"

namespace UI {

// A ManualColliderOptimizer meant to re-thin whenever a scene editor changes one of its values.
// There is no scene editor at run time, so it behaves exactly like its base.
class PolygonColliderOptimizer : public ManualColliderOptimizer {
 public:
  static void Reflect(platform::TypeBuilder<PolygonColliderOptimizer>& t) {
    t.Inherit<ManualColliderOptimizer>();
  }
};

}  // namespace UI
